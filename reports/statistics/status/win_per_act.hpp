#pragma once
// ZEBO:WINPERACT, "Estado del Personal": the user chooses the kind of status
// report (staff above an age, retired, joined or active staff), for active
// staff its class, for staff above an age the minimum age, and whether each
// group starts a new page. "Informe" checks the choices, runs the
// classification chooser, writes the criteria in the SQL form and runs the
// report of the kind. The window stays open until "Cancelar".
#include "frame/parameter_window.hpp"

namespace qaru::statistics {

class WinPerAct : public ParameterWindow {
 public:
  WinPerAct();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  // Shows, hides and marks the controls the chosen kind asks for, with its hint.
  void kindSetup();
  void classVisibility();
  Level report();
};

// The report the kind and class choose.
void personnelStatusDispatch();

void zeboWinPerAct();

}  // namespace qaru::statistics
