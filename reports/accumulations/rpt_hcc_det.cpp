// ZEBO:RPTHCCDET, "DETALLE": the history lines by group, each with its
// ".kwt" line, read through the view over HCC with CCO and CPT joined.
#include "framework/runtime/procedure_table.hpp"
#include "reports/accumulations/cost_history_report.hpp"

namespace qaru::accumulations {

void zeboRptHccDet() {
  CostHistoryReport r({.procedureName = "Zebo:RptHCCDet",
                       .layout = layouts::qaru059,
                       .geometry = layouts::kCostHistoryDetailGeometry,
                       .ownStatement = false,
                       .summary = false});
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTHCCDET", zeboRptHccDet);

}  // namespace qaru::accumulations
