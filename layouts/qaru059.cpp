#include "layouts/cost_history_layout.hpp"

namespace qaru::layouts {

// The history lines by group, without the concept summary.
report::ReportLayout qaru059(const CostHistoryLine& line) {
  return costHistoryLayout(
      line, {.subtitle = "DETALLE", .reference = "Ref - Zebo:RptHCCDet", .summary = false});
}

}  // namespace qaru::layouts
