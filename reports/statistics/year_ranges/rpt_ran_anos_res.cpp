#include "framework/runtime/procedure_table.hpp"
#include "reports/statistics/year_ranges/rpt_ran_anos.hpp"

namespace qaru::statistics {

// The lines feed only the count at the foot of the page: no indemnity is
// worked out and no seniority class is read.
RptRanAnosRes::RptRanAnosRes()
    : YearRangeReport({.procedureName = "Zebo:RptRanAnosRes",
                       .layout = layouts::qaru022,
                       .geometry = layouts::kYearRangeSummaryGeometry,
                       .summary = YearRangeVariant::Summary::Always,
                       .indemnity = false,
                       .readsSeniorityTable = false}) {}

void zeboRptRanAnosRes() {
  RptRanAnosRes r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTRANANOSRES", zeboRptRanAnosRes);

}  // namespace qaru::statistics
