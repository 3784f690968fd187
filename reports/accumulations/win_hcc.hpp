#pragma once
// ZEBO:WINHCC, "Histórico de Centro de Costos": the parameter window of the
// cost-centre history. The user picks the presentation ("Detallado",
// "Resumido" or "Ambos") and, with "Seleccionar Periodos" ticked, a payroll
// and a range of its periods (the payroll and period block, hidden while the
// box is clear). "Informe" runs the cost-history chooser and, when criteria
// were chosen, the report of the presentation; the window stays open.
#include "frame/parameter_window.hpp"
#include "reports/accumulations/payroll_period_block.hpp"

namespace qaru::accumulations {

inline constexpr const char* kHccDetailed = "Detallado";
inline constexpr const char* kHccSummary = "Resumido";
inline constexpr const char* kHccBoth = "Ambos";

class WinHcc : public ParameterWindow {
 public:
  WinHcc();

 protected:
  void askDefaults() override;
  void setUp() override;
  Level takeAccepted(Level level) override;

 private:
  Level report();

  PayrollPeriodBlock block_;
};

void zeboWinHcc();

}  // namespace qaru::accumulations
