#include "layouts/headcount_bands.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"

namespace qaru::layouts {

using namespace report;
using report::Band;

// The by-years headcount inside the classification groups: each group's
// own years runs, its count under the years column and its average under
// the count column.
ReportLayout qaru077(const HeadcountYearsLine& line) {
  const dict::Globals& g = dict::glo();
  ReportLayout l = qaru079(line);
  Band footer;
  footer.name = kYearsGroupFooter;
  footer.at.height = 250;
  footer.controls.push_back(fixedText(802, 42, "NRO EMPLEADOS POR", 1500));
  footer.controls.push_back(shownValue(2300, 42, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  footer.controls.push_back(headcount::yearsCount(headcount::kYearsColumn + 400, 42, line, "@n-9"));
  footer.controls.push_back(fixedText(headcount::kAverageLabel, 42, "INDICE DE EDAD:", 1000));
  footer.controls.push_back(headcount::yearsAverage(headcount::kCountColumn, 42, line, "@n-9"));
  l.breaks.insert(l.breaks.begin(), headcount::classificationBreak(std::move(footer)));
  return l;
}

}  // namespace qaru::layouts
