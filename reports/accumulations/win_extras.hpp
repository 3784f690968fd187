#pragma once
// ZEBO:WINEXTRAS, "Horas Extras": the overtime window. The user names a
// payroll and a range of its periods (the payroll and period block);
// "Informe" checks them, runs the cost-history chooser and, with its
// criteria, the overtime summary ZEBO:RPTEXTRAS. The window stays open for
// further runs.
#include "frame/parameter_window.hpp"
#include "reports/accumulations/payroll_period_block.hpp"

namespace qaru::accumulations {

class WinExtras : public ParameterWindow {
 public:
  WinExtras();

 protected:
  void askDefaults() override;
  void setUp() override;
  Level takeAccepted(Level level) override;

 private:
  Level report();

  PayrollPeriodBlock block_;
};

void zeboWinExtras();

}  // namespace qaru::accumulations
