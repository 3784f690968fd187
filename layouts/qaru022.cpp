#include "layouts/report_controls.hpp"
#include "layouts/year_range_bands.hpp"

namespace qaru::layouts {

// The summary presentation: the employee lines print nothing and only feed
// the count at the foot of the page; the ranges print one row each.
report::ReportLayout qaru022(const YearRangeLine& line) {
  using namespace year_ranges;
  report::ReportLayout l;
  l.paper = report::letterPaper();
  l.area = {219, 1021, 7750, 9031};
  l.font = report::Font{};
  l.pageHeader =
      pageHeader({219, 219, 7750, 792}, line, {"@s100", false, "Ref - Zebo:RptRanAnosRes", {"RESUMEN"}});
  report::Band footer;
  footer.name = "RPT:PAGEFOOTER";
  footer.at = {219, 10073, 7750, 250};
  footer.controls.push_back(fixedText(2300, 42, "Nro de Empleados en General", 1900));
  footer.controls.push_back(
      lineCount(4300, 42, line.nro, kYearRangeEmployee, "@n-3").resetOn(report::TotalReset::Report));
  l.pageFooter = std::move(footer);
  l.details.push_back(employeeLine(line, 260, false));
  l.details.push_back(summaryHeading(true));
  l.details.push_back(summaryRow(true));
  return l;
}

}  // namespace qaru::layouts
