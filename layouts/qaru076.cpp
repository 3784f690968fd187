/*
 * Describes a selection dialog as constant data: a list inside a tab inside a sheet, with two
 * buttons below.
 */
#include "layouts/headcount_layouts.hpp"

namespace qaru::layouts {

// The .in calls name the parent, so renaming the sheet or tab must be repeated there. The list
// format declares two columns, 50 and 80 wide.
const WindowLayout& qaru076() {
  static const WindowLayout layout{
      .caption = "Seleccione Campo",
      .at = {0, 0, 170, 160},
      .font = {"Arial", 8},
      .controls = {
          ctl::sheet("?SHEET1", {4, 4, 162, 130}),
          ctl::tab("?TAB1", "Indicar forma de Clasificación").in("?SHEET1"),
          ctl::list("?LIST1", "50L(2)|M~Clasificación~L(3)@s20@80L(2)|M~Campo~L(3)@s40@",
                    {10, 22, 150, 106})
              .in("?TAB1"),
          ctl::button("?CLOSE", "&Seleccionar", {25, 140, 56, 16}).withIcon("select.ico"),
          ctl::button("?CANCEL", "Cancelar", {95, 140, 56, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
