/*
 * Supplies the controls with which a form edits a classification's lower and upper limit, each
 * entry followed by its own "..." button.
 */
#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

// Returned by value, so each caller gets a list of its own to extend. Only the lower limit's tip
// varies; the upper one is fixed.
std::vector<ControlDef> rangeLimitControls(const std::string& lowerTip) {
  return {
      ctl::string("?STRING1", "Clasificacion :", {8, 8}),
      withPicture(ctl::string("?QCL:CLASIFICA", "", {62, 8, 90, 10}), "@s20"),
      ctl::prompt("?QCL:CNS:PROMPT", "Prioridad", {8, 22}),
      ctl::spin("?QCL:CNS", "@n3", {62, 22, 30, 10}).range(0, 999).msg("Prioridad"),
      withPicture(ctl::string("?QCL:CAMPO", "", {8, 36, 180, 10}), "@s40"),
      ctl::string("?STRING4", "Desde", {30, 50}),
      ctl::string("?STRING5", "Hasta", {130, 50}),
      ctl::entry("?QCL:DESDE", "@s20", {8, 62, 84, 10}).msg("Desde").tip(lowerTip),
      ctl::button("?Button3", "...", {94, 61, 12, 12}),
      ctl::entry("?QCL:HASTA", "@s20", {110, 62, 84, 10}).msg("Hasta").tip("Límite Superior"),
      ctl::button("?Button4", "...", {196, 61, 12, 12}),
  };
}

}  // namespace qaru::layouts
