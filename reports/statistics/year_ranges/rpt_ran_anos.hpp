#pragma once
// The three presentations of the employees by ranges of years, as the
// year-range window calls them: ZEBO:RPTRANANOS, complete (the lines by
// classification and range, then the summary of the ranges, when anyone
// was counted); ZEBO:RPTRANANOSDET, the lines alone; ZEBO:RPTRANANOSRES, the
// summary alone, also when nobody was counted.
#include "reports/statistics/year_ranges/year_range_report.hpp"

namespace qaru::statistics {

class RptRanAnos : public YearRangeReport {
 public:
  RptRanAnos();
};
class RptRanAnosDet : public YearRangeReport {
 public:
  RptRanAnosDet();
};
class RptRanAnosRes : public YearRangeReport {
 public:
  RptRanAnosRes();
};

void zeboRptRanAnos();
void zeboRptRanAnosDet();
void zeboRptRanAnosRes();

}  // namespace qaru::statistics
