/*
 * Tests the employee record and the run's settings held in shared globals, and writes the name
 * line and the sort order back to them. The employee must be in its buffer before the rules on it
 * are called; the tests change nothing, while employeeNameLine() and
 * orderByNameAfterClassification() overwrite what they set.
 */
#include "reports/common/selection_rules.hpp"

#include "frame/globals.hpp"
#include "framework/runtime/text.hpp"
#include "framework/runtime/value.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::reports {

namespace {
std::string bound(double v) {
  return clip(textFromNumber(v));
}
}  // namespace

bool employeeRetired() {
  return !dict::emp().estado.empty();
}

bool retiredEmployeeRule() {
  return !employeeRetired() || glo().retirados != 0;
}

void employeeNameLine() {
  const dict::Emp& e = dict::emp();
  // Both parts are clipped before joining, so the padding of the surname does not widen the gap
  // between them.
  glo().apenmb = e.apellido.clipped() + " " + e.nombre.clipped();
}

// With order "Emp:area" and own "Emp:apellido" the result is "Emp:area,Emp:apellido"; a blank
// order leaves no leading comma.
std::string afterClassification(const std::string& order, const std::string& own) {
  const std::string chosen = clip(order);
  return chosen.empty() ? own : chosen + "," + own;
}

void orderByNameAfterClassification(bool classified) {
  constexpr const char* kNameOrder = "Emp:apellido,emp:nombre";
  dict::Globals& d = dict::glo();
  d.orden = classified ? afterClassification(d.orden.str(), kNameOrder) : kNameOrder;
}

bool salaryCapRule(double s) {
  return salaryCapRule(s, glo().tope.str());
}

bool salaryCapRule(double s, std::string_view rule) {
  const ModuleGlobals& g = glo();
  const std::string kind = upper(clip(rule));
  if (kind == "T") return g.tope_minimo <= s;
  if (kind == "M") return s <= g.tope_maximo;
  // With bounds 1000 and 5000, a salary of 5000 passes and 5000.01 does not.
  if (kind == "A") return g.tope_minimo <= s && s <= g.tope_maximo;
  return true;
}

std::string_view capRuleOfKind(std::string_view kind) {
  if (kind == "Tope Minimo") return "T";
  if (kind == "Tope Maximo") return "M";
  if (kind == "Ambos") return "A";
  return "N";
}

std::string salaryCapCaption(std::size_t width) {
  const ModuleGlobals& g = glo();
  const std::string& kind = g.tope.str();
  std::string caption = "Sin Topes Salariales";
  if (kind == "T")
    caption = "Mayor e Igual que " + bound(g.tope_minimo);
  else if (kind == "M")
    caption = "Menor e Igual que " + bound(g.tope_maximo);
  else if (kind == "A")
    caption = "Desde " + bound(g.tope_minimo) + " Hasta " + bound(g.tope_maximo);
  return leftChars(caption, width);
}

}  // namespace qaru::reports
