// ZEBO:RPTCHEQUES, "RELACION  DE CHEQUES DE LOS EMPLEADOS": the cheques of the
// bank window's payroll and periods, with their number, value and bank.
#include "framework/runtime/procedure_table.hpp"
#include "reports/benefits/bank_report.hpp"

namespace qaru::benefits {

void zeboRptCheques() {
  BankReport r(BankKind::Cheques);
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTCHEQUES", zeboRptCheques);

}  // namespace qaru::benefits
