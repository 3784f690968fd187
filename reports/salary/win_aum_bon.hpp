#pragma once
// ZEBO:WINAUMBON: the parameter window of the increases and bonuses reports.
// The user picks the kind ("Aumento" or "Bonificacion"), the retired and
// page-break switches and, for the bonus, the cut-off date and the days per
// year; "Informe" runs the classification chooser, builds the filter and the
// order, and runs the chosen report. The window stays open until "Cancelar".
#include "frame/parameter_window.hpp"

namespace qaru::salary {

class WinAumBon : public ParameterWindow {
 public:
  WinAumBon();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  void kindControls();
  Level report();
};

void zeboWinAumBon();

}  // namespace qaru::salary
