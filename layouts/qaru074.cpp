#include "layouts/qaru074.hpp"

#include "frame/module_queues.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

Band detail(const SalaryCapsLine& l) {
  const QsalRecord& r = moduleQueues().qsal.buffer();
  Band b;
  b.name = kSalaryCapsDetail;
  b.at.height = 198;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(0, 10, [&l] { return Value(l.csc); }, "@n-5", 400, Align::Right));
  c.push_back(shownValue(450, 10, [] { return Value(dict::emp().docto_ident.str()); }, "@s12", 900));
  c.push_back(shownValue(1400, 10, [&r] { return Value(r.nombre.str()); }, "@s35", 2500));
  c.push_back(shownValue(3950, 10, [] { return Value(dict::emp().f_antiguedad); }, "@d6.", 700));
  c.push_back(shownValue(4650, 10, [] { return Value(dict::emp().f_nace); }, "@d6.", 700));
  c.push_back(shownValue(5350, 10, [&r] { return Value(r.aumento); }, "@d6.", 700));
  c.push_back(shownValue(6050, 10, [&r] { return Value(r.ciclo); }, "@n-13.2", 800, Align::Right));
  c.push_back(shownValue(6850, 10, [&r] { return Value(r.sal_m); }, "@n-13.2", 850, Align::Right));
  c.push_back(shownValue(7700, 10, [&l] { return Value(l.nro); }, "@n2", 60).hide());
  return b;
}

}  // namespace

ReportLayout qaru074(const SalaryCapsLine& line) {
  const QsalRecord& r = moduleQueues().qsal.buffer();
  ReportLayout l = salaryCapsLayout(line, [&r] { return Value(r.sal_m); }, "@n-13.2");
  l.details.push_back(detail(line));
  return l;
}

}  // namespace qaru::layouts
