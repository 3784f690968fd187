#pragma once
// ZEBO:WINSEGSOCIAL: the parameter window of the social-security report. The
// user says whether retired employees are included and which salary cap
// applies; "Informe" checks the caps, runs the social-security chooser,
// builds the SQL form of the criteria and runs ZEBO:RPTSEGSOCIAL. The
// window stays open until "Cancelar".
#include "frame/parameter_window.hpp"

namespace qaru::salary {

class WinSegSocial : public ParameterWindow {
 public:
  WinSegSocial();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  // Shows, places and marks the cap entries the chosen rule asks for.
  void boundLayout();
  Level report();
};

void zeboWinSegSocial();

}  // namespace qaru::salary
