#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

namespace {
std::vector<ControlDef> controls() {
  std::vector<ControlDef> c = rangeLimitControls("Límite inferior");
  c.push_back(withPicture(ctl::string("?GLO:F_D", "", {8, 76, 84, 10}), "@d6."));
  c.push_back(withPicture(ctl::string("?GLO:F_H", "", {110, 76, 84, 10}), "@d6."));
  c.push_back(ctl::button("?Button2", "Aceptar", {50, 94, 50, 16}).withIcon("Aceptar.ICO").defaultButton());
  c.push_back(ctl::button("?Cancel", "Cancelar", {120, 94, 50, 16}).withIcon("cancelar.ico"));
  return c;
}
}  // namespace

// The bank range form: the limits of the employee form with the dates of a
// date row shown under them.
const WindowLayout& qaru048() {
  static const WindowLayout layout{
      .caption = "Asignar Clasificacion",
      .at = {0, 0, 220, 118},
      .font = {"Arial", 8},
      .controls = controls()};
  return layout;
}

}  // namespace qaru::layouts
