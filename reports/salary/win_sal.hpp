#pragma once
// ZEBO:WINSAL, "Informe Salarial": the parameter window of the salary
// report. The user says whether the report is classified, whether each group
// starts a page, whether retired employees are included and which salary
// cap applies; "Clasificación" runs the chooser and then ZEBO:MODELO, or the
// report at once without classification. The window stays open until
// "Cancelar".
#include "frame/parameter_window.hpp"

namespace qaru::salary {

class WinSal : public ParameterWindow {
 public:
  WinSal();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  // The page break for the classified report, and the cap entries the rule asks for.
  void refresh();
  Level report();
};

void zeboWinSal();

}  // namespace qaru::salary
