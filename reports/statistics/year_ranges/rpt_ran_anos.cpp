/*
 * Gives the shared year-range report the settings of the complete presentation and exports it as a
 * procedure.
 */
#include "reports/statistics/year_ranges/rpt_ran_anos.hpp"

#include "framework/runtime/procedure_table.hpp"

namespace qaru::statistics {

// Nine fields make up an employee's line, the last being a count of 1.
RptRanAnos::RptRanAnos()
    : YearRangeReport({.procedureName = "Zebo:RptRanAnos",
                       .layout = layouts::qaru020,
                       .geometry = layouts::kYearRangeGeometry,
                       .summary = YearRangeVariant::Summary::WhenCounted,
                       .employeeFields = 9,
                       .namesInProgress = true}) {}

void zeboRptRanAnos() {
  RptRanAnos r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTRANANOS", zeboRptRanAnos);

}  // namespace qaru::statistics
