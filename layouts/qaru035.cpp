/*
 * Builds the classification chooser once, by giving fieldListChooser a title, a twenty-character
 * text picture and three buttons, and returns the same object on every call.
 */
#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

const WindowLayout& qaru035() {
  static const WindowLayout layout = fieldListChooser(
      "Clasificación", "@s20",
      {ctl::button("?OkButton", "Indicar Clasificación", {40, 178, 90, 16}),
       ctl::button("?Close", "Continuar", {160, 178, 80, 16}),
       ctl::button("?Cancel", "Cancelar", {270, 178, 80, 16}).withIcon("cancelar.ico")});
  return layout;
}

}  // namespace qaru::layouts
