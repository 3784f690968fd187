#pragma once
// ZEBO:WINTOPESAL, "Seleccionar Topes Salariales": the parameter window of
// the salary-caps lists. The user says whether retired employees are
// included, which salary cap applies and which list: "Definida", grouped by
// a classification picked in the chooser (ZEBO:RPTTOPESAL), or "Salario",
// every employee sorted by monthly salary (ZEBO:RPTTOPESALND). The window
// stays open until "Cancelar".
#include "frame/parameter_window.hpp"

namespace qaru::salary {

class WinTopeSal : public ParameterWindow {
 public:
  WinTopeSal();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  // The cap entries the rule asks for, and the page break or the sort
  // direction the chosen list offers.
  void boundLayout();
  Level report();
};

void zeboWinTopeSal();

}  // namespace qaru::salary
