#pragma once
// ZEBO:WINPACTCOLEC, "Pacto Colectivo": the parameter window of the
// collective agreement's signature sheet. The user gives the agreement's
// start and end dates (typed or through the calendars), the retired switch
// and the kind: "Definido" runs the classification chooser and the
// classified sheet (with its page-break choice), "Sin Clasificación" the
// sheet without classification at once. The window stays open until
// "Cancelar".
#include "frame/parameter_window.hpp"
#include "framework/runtime/date.hpp"

namespace qaru::personnel {

class WinPactColec : public ParameterWindow {
 public:
  WinPactColec();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  void pageBreakRule();
  Level report();
};

void zeboWinPactColec();

}  // namespace qaru::personnel
