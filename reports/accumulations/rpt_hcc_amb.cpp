// ZEBO:RPTHCCAMB, "DETALLE Y RESUMEN": the history lines by group, each with
// its ".kwt" line, then the summary per concept.
#include "framework/runtime/procedure_table.hpp"
#include "reports/accumulations/cost_history_report.hpp"

namespace qaru::accumulations {

void zeboRptHccAmb() {
  CostHistoryReport r({.procedureName = "Zebo:RptHCCAmb",
                       .layout = layouts::qaru058,
                       .geometry = layouts::kCostHistoryGeometry});
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTHCCAMB", zeboRptHccAmb);

}  // namespace qaru::accumulations
