#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

// The bank chooser: its list shows the whole field each row classifies by.
const WindowLayout& qaru049() {
  static const WindowLayout layout = fieldListChooser(
      "Clasificacion", "@s40",
      {ctl::button("?Close", "Continuar", {160, 178, 80, 16}),
       ctl::button("?Cancel", "Cancelar", {270, 178, 80, 16}).withIcon("cancelar.ico"),
       ctl::button("?Button3", "Indicar Clasificación", {40, 178, 90, 16})});
  return layout;
}

}  // namespace qaru::layouts
