#pragma once
// ZEBO:WINEMPACU18, "Seleccionar Fechas ": the window of the employees with
// their accumulated concepts. The user names a payroll and a range of its
// periods (the payroll and period block), may tick "Incluye Retirados?" and
// "Salto Página?" (both unticked at each opening), and "Informe" checks the
// payroll and the range, runs the classification chooser, turns its chosen
// rows into the report's condition and order and runs ZEBO:RPTEMPACU18; the
// window stays open for further runs.
#include "frame/parameter_window.hpp"
#include "reports/accumulations/payroll_period_block.hpp"

namespace qaru::accumulations {

class WinEmpAcu18 : public ParameterWindow {
 public:
  WinEmpAcu18();

 protected:
  void askDefaults() override;
  void setUp() override;
  Level takeAccepted(Level level) override;

 private:
  Level report();

  PayrollPeriodBlock block_;
};

void zeboWinEmpAcu18();

}  // namespace qaru::accumulations
