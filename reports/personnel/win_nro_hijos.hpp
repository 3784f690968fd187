#pragma once
// ZEBO:WINNROHIJOS: the parameter window of the personnel listings by number
// of children. The user picks one exact number ("Seleccionar") or a range
// ("Rango"), the classified or plain listing, the page break and the retired
// switch; "Aceptar" runs the chooser and the classified listing, or the plain
// one at once. The window keeps its own option and bounds, apart from the
// salary caps of other windows, and stays open until "Cancelar".
#include "frame/parameter_window.hpp"

namespace qaru::personnel {

class WinNroHijos : public ParameterWindow {
 public:
  WinNroHijos();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  void boundLayout();
  Level report();
};

void zeboWinNroHijos();

}  // namespace qaru::personnel
