#pragma once
// ZEBO:WINLABEL, "Label de Empleados": the parameter window of the address
// labels. "Definida" runs the classification chooser and the classified
// labels, "Sin Clasificación" the labels without classification at once;
// the retired switch counts for both. The window stays open until
// "Cancelar".
#include "frame/parameter_window.hpp"

namespace qaru::personnel {

class WinLabel : public ParameterWindow {
 public:
  WinLabel();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;
};

void zeboWinLabel();

}  // namespace qaru::personnel
