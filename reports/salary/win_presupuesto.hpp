#pragma once
// ZEBO:WINPRESUPUESTO, "Información para el Presupuesto": the retired and
// page-break switches and the kind of break; "Aceptar" runs the classified
// budget listing through the classification chooser ("Definida") or the
// plain one at once ("No"). The window stays open until "Cancelar".
#include "frame/parameter_window.hpp"

namespace qaru::salary {

class WinPresupuesto : public ParameterWindow {
 public:
  WinPresupuesto();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;
};

void zeboWinPresupuesto();

}  // namespace qaru::salary
