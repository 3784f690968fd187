#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

namespace {
std::vector<ControlDef> controls() {
  std::vector<ControlDef> c = rangeLimitControls("Límite inferior");
  c.push_back(ctl::entry("?glo:f_d", "@d6.", {8, 80, 60, 10}).msg("Desde"));
  c.push_back(ctl::entry("?glo:f_h", "@d6.", {110, 80, 60, 10}).msg("Al :"));
  c.push_back(ctl::button("?Button2", "Aceptar", {50, 104, 50, 16}).withIcon("Aceptar.ICO").defaultButton());
  c.push_back(ctl::button("?Cancel", "Cancelar", {120, 104, 50, 16}).withIcon("cancelar.ico"));
  return c;
}
}  // namespace

// The date entries lie below the limit entries; the form moves them up and
// shows them in place of the limits for a date row.
const WindowLayout& qaru002() {
  static const WindowLayout layout{
      .caption = "Asignar Clasificacion",
      .at = {0, 0, 220, 130},
      .font = {"Arial", 8},
      .controls = controls()};
  return layout;
}

}  // namespace qaru::layouts
