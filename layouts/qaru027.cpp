/*
 * Describes a selection window with one tab holding a three-column list of values, descriptions
 * and groupings.
 */
#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

const WindowLayout& qaru027() {
  // The tab names the sheet and the list names the tab as parent, so renaming a parent means
  // changing its child's reference too.
  static const WindowLayout layout{
      .caption = "Datos de la agrupacion de empleados",
      .at = {0, 0, 190, 150},
      .font = {"Arial", 8},
      .controls = {
          ctl::sheet("?SHEET1", {4, 4, 182, 120}),
          ctl::tab("?TAB1", "Seleccionar Dato").in("?SHEET1"),
          ctl::list("?LIST1",
                    "35L(2)|M~Dato~@s20@105L(2)|M~Descripcion~@s30@16L(2)|M~Agrupacion~@s20@",
                    {10, 22, 170, 96})
              .in("?TAB1"),
          ctl::button("?Close", "&Seleccionar", {30, 130, 56, 16}).withIcon("select.ico"),
          ctl::button("?Cancel", "Cancelar", {100, 130, 56, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
