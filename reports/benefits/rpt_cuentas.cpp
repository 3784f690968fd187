// ZEBO:RPTCUENTAS, "INFORME DE CUENTAS DE LOS EMPLEADOS": each employee with
// the account type and number, identity document and bank, numbered over the
// whole report.
#include "framework/runtime/procedure_table.hpp"
#include "reports/benefits/bank_report.hpp"

namespace qaru::benefits {

void zeboRptCuentas() {
  BankReport r(BankKind::Accounts);
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTCUENTAS", zeboRptCuentas);

}  // namespace qaru::benefits
