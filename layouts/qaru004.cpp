/*
 * Describes the marital status pick list, whose "Seleccionar" button has the use name ?Close, so
 * code that handles ?Close here handles a choice.
 */
#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

const WindowLayout& qaru004() {
  static const WindowLayout layout{
      .caption = "Estado Civil",
      .at = {0, 0, 150, 110},
      .font = {"Arial", 8},
      .controls = {
          ctl::list("?List", "40L(2)|M~Estado Civil~@s2@90L(2)|M~Descripción~@s20@",
                    {6, 6, 138, 74}),
          ctl::button("?Close", "Seleccionar", {14, 86, 56, 16}).withIcon("select.ico"),
          ctl::button("?Cancel", "Cancelar", {80, 86, 56, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
