#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

namespace {
std::vector<ControlDef> controls() {
  std::vector<ControlDef> c = rangeLimitControls("Límite Inferior");
  c.push_back(ctl::button("?Button2", "Aceptar", {50, 86, 50, 16}).withIcon("Aceptar.ICO").defaultButton());
  c.push_back(ctl::button("?Cancel", "Cancelar", {120, 86, 50, 16}).withIcon("cancelar.ico"));
  return c;
}
}  // namespace

// The cost-history range form: the controls of the employee form without dates.
const WindowLayout& qaru034() {
  static const WindowLayout layout{
      .caption = "Asignar Clasificacion",
      .at = {0, 0, 220, 110},
      .font = {"Arial", 8},
      .controls = controls()};
  return layout;
}

}  // namespace qaru::layouts
