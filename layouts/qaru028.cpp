/*
 * Describes the window listing the chosen classification fields with their priority and limits,
 * and offering to set one or continue.
 */
#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

// The grouping chooser: the list stands on the window itself, without a sheet.
const WindowLayout& qaru028() {
  // The adjacent literals join into one format string of five columns; the last has a picture but
  // no heading.
  static const WindowLayout layout{
      .caption = "Seleccion de Campos de Clasificación",
      .at = {0, 0, 380, 180},
      .font = {"Arial", 8},
      .controls = {
          ctl::list("?LIST1",
                    "34R(2)|M~Prioridad~@n3@80L(2)|M~Clasificacion~@s20@80L(2)|M~Desde~@s20@"
                    "80L(2)|M~Hasta~@s20@160L(2)|M@s40@",
                    {6, 6, 368, 144}),
          ctl::button("?Button2", "Indicar Clasificación", {40, 158, 90, 16}),
          ctl::button("?Button3", "Continuar", {150, 158, 80, 16}),
          ctl::button("?Cancel", "Cancelar", {250, 158, 80, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
