// ZEBO:RPTHCCRES, "RESUMEN": the history lines hidden (only the page
// footer's running totals show them), then the summary per concept, whose
// lines are the only ones of the ".kwt".
#include "framework/runtime/procedure_table.hpp"
#include "reports/accumulations/cost_history_report.hpp"

namespace qaru::accumulations {

void zeboRptHccRes() {
  CostHistoryReport r({.procedureName = "Zebo:RptHCCRes",
                       .layout = layouts::qaru060,
                       .geometry = layouts::kCostHistoryGeometry,
                       .linePerRow = false});
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTHCCRES", zeboRptHccRes);

}  // namespace qaru::accumulations
