#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

// The bank chooser: its list shows the field each row classifies by.
const WindowLayout& qaru049() {
  static const WindowLayout layout{
      .caption = "Clasificación",
      .at = {0, 0, 400, 200},
      .font = {"Arial", 8},
      .controls = {
          ctl::sheet("?CurrentTab", {4, 4, 392, 168}),
          ctl::tab("?Tab:1", "Clasificación").in("?CurrentTab"),
          ctl::list("?LIST1",
                    "34R(2)|M~Prioridad~@n3@80L(2)|M~Clasificacion~@s20@80L(2)|M~Desde~@s20@"
                    "80L(2)|M~Hasta~@s20@160L(2)|M~Campo a Listar~@s40@",
                    {10, 22, 380, 144})
              .in("?Tab:1"),
          ctl::button("?Close", "Continuar", {160, 178, 80, 16}),
          ctl::button("?Cancel", "Cancelar", {270, 178, 80, 16}).withIcon("cancelar.ico"),
          ctl::button("?Button3", "Indicar Clasificación", {40, 178, 90, 16}),
      }};
  return layout;
}

}  // namespace qaru::layouts
