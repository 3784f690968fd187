// ZEBO:RPTSALDOCES, "INFORME DEL SALDO DE LAS CESANTIAS": each chosen
// liquidation with its balance and interest.
#include "framework/runtime/procedure_table.hpp"
#include "reports/benefits/severance_report.hpp"

namespace qaru::benefits {

void zeboRptSaldoCes() {
  SeveranceReport r(SeveranceKind::Balance);
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTSALDOCES", zeboRptSaldoCes);

}  // namespace qaru::benefits
