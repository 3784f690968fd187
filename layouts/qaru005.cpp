#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

// The sex pick list carries the marital-status title, as users know it.
const WindowLayout& qaru005() {
  static const WindowLayout layout{
      .caption = "Estado Civil",
      .at = {0, 0, 150, 90},
      .font = {"Arial", 8},
      .controls = {
          ctl::list("?List", "30L(2)|M~SEXO~@s1@100L(2)|M~DESCRIPCION~@s20@", {6, 6, 138, 52}),
          ctl::button("?Close", "&Seleccionar", {14, 66, 56, 16}).withIcon("select.ico"),
          ctl::button("?Cancel", "Cancelar", {80, 66, 56, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
