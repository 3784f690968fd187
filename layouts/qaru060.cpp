#include "layouts/cost_history_layout.hpp"

namespace qaru::layouts {

// Only the running totals of the history lines, then the concept summary.
report::ReportLayout qaru060(const CostHistoryLine& line) {
  return costHistoryLayout(
      line, {.subtitle = "RESUMEN", .reference = "Ref - Zebo:RptHCCRes", .showsDetail = false});
}

}  // namespace qaru::layouts
