/*
 * Sets up the shared year-range report to print the employee lines alone, and exports it.
 */
#include "framework/runtime/procedure_table.hpp"
#include "reports/statistics/year_ranges/rpt_ran_anos.hpp"

namespace qaru::statistics {

// Summary is left at the variant's default; the eight fields end at the indemnity, without a
// count.
RptRanAnosDet::RptRanAnosDet()
    : YearRangeReport({.procedureName = "Zebo:RptRanAnosdet",
                       .layout = layouts::qaru021,
                       .geometry = layouts::kYearRangeDetailGeometry,
                       .employeeFields = 8,
                       .readsSeniorityTable = false}) {}

void zeboRptRanAnosDet() {
  RptRanAnosDet r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTRANANOSDET", zeboRptRanAnosDet);

}  // namespace qaru::statistics
