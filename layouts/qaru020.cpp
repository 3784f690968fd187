#include "layouts/year_range_bands.hpp"

namespace qaru::layouts {

// The complete presentation: the lines by classification and range, then
// the summary of the ranges.
report::ReportLayout qaru020(const YearRangeLine& line) {
  using namespace year_ranges;
  report::ReportLayout l;
  l.paper = report::letterPaper();
  l.area = {219, 1021, 8021, 8917};
  l.font = report::Font{};
  l.pageHeader = pageHeader({219, 219, 8021, 792}, line,
                            {"@s40", true, "Ref - Zebo:RptRangoAnos", {"COMPLETA", "DETALLE Y RESUMEN"}});
  l.pageFooter = generalFooter({219, 9990, 8021, 292}, line);
  l.breaks.push_back(classificationBreak(line, false));
  l.breaks.push_back(rangeBreak(line));
  l.details.push_back(employeeLine(line, 260));
  l.details.push_back(summaryHeading(false));
  l.details.push_back(summaryRow(false));
  return l;
}

}  // namespace qaru::layouts
