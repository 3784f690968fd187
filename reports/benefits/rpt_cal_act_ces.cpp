// ZEBO:RPTCALACTCES, "INFORME CALCULO ACTUARIAL CESANTIAS": each chosen
// liquidation with its real payments beside its balance.
#include "framework/runtime/procedure_table.hpp"
#include "reports/benefits/severance_report.hpp"

namespace qaru::benefits {

void zeboRptCalActCes() {
  SeveranceReport r(SeveranceKind::Actuarial);
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTCALACTCES", zeboRptCalActCes);

}  // namespace qaru::benefits
