#include "layouts/cost_history_layout.hpp"

namespace qaru::layouts {

// The history lines by group, then the concept summary.
report::ReportLayout qaru058(const CostHistoryLine& line) {
  return costHistoryLayout(line,
                           {.subtitle = "DETALLE Y RESUMEN", .reference = "Ref - Zebo:RptHCCAmb"});
}

}  // namespace qaru::layouts
