#pragma once
// ZEBO:WINBCO, "Información Bancaria": the parameter window of the bank
// reports. The user says whether retired employees are included, the report
// kind ("Cuentas" or "Relación Cheques") and a payroll with a range of its
// periods (the payroll and period block); "Informe" runs the bank chooser,
// builds the filter (the cheque period first for the cheque list) and the
// order, and runs the report of the kind, with or without classification.
// The window stays open until "Cancelar".
#include "frame/parameter_window.hpp"
#include "reports/accumulations/payroll_period_block.hpp"

namespace qaru::benefits {

// The cheque list's payroll and periods. A period is its year, month and
// number joined, each at its full width, so that a range across a year end
// or across months covers every period between its ends.
inline constexpr const char* kChequePeriodFilter =
    "glo:tipo_nom = chq:tipo and glo:clase_nom = chq:clase and "
    "chq:ano & chq:mes & chq:periodo >= glo:ano_d & glo:mes_d & glo:prd_d and "
    "chq:ano & chq:mes & chq:periodo <= glo:ano_h & glo:mes_h & glo:Prd_h";

inline constexpr const char* kAccountsKind = "Cuentas";
inline constexpr const char* kChequesKind = "Relación Cheques";

class WinBco : public ParameterWindow {
 public:
  WinBco();

 protected:
  void askDefaults() override;
  void setUp() override;
  Level takeAccepted(Level level) override;

 private:
  Level report();
  bool chequesReady();

  accumulations::PayrollPeriodBlock block_;
};

void zeboWinBco();

}  // namespace qaru::benefits
