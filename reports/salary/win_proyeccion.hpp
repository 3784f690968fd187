#pragma once
// ZEBO:WINPROYECCION: the parameter window of the pension projection. The
// user gives the projection and increase percentages, the cut-off date, the
// days per year and the two switches; "Aceptar" runs the classification
// chooser, builds the filter and the order, and runs ZEBO:RPTPROY. The
// window stays open until "Cancelar".
#include "frame/parameter_window.hpp"

namespace qaru::salary {

class WinProyeccion : public ParameterWindow {
 public:
  WinProyeccion();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  void hints();
  Level report();
};

void zeboWinProyeccion();

}  // namespace qaru::salary
