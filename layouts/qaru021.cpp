#include "layouts/year_range_bands.hpp"

namespace qaru::layouts {

// The detail presentation: the lines by classification and range, without
// the summary.
report::ReportLayout qaru021(const YearRangeLine& line) {
  using namespace year_ranges;
  report::ReportLayout l;
  l.paper = report::letterPaper();
  l.area = {219, 938, 8031, 9010};
  l.font = report::Font{};
  l.pageHeader =
      pageHeader({219, 219, 8031, 708}, line, {"@s100", false, "Ref - Zebo:RptRanAnosDet", {"DETALLE"}});
  l.pageFooter = generalFooter({219, 9990, 8031, 292}, line);
  l.breaks.push_back(classificationBreak(line, true));
  l.breaks.push_back(rangeBreak(line));
  l.details.push_back(employeeLine(line, 219));
  return l;
}

}  // namespace qaru::layouts
