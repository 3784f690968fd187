#pragma once
// ZEBO:WINASOEP, "Asociaciones de Empleados": the parameter window of the
// personnel-by-association reports. The user says whether retired
// employees are included, whether the report is classified ("Definida":
// the classification chooser, then ZEBO:RPTASODEF; "No": ZEBO:RPTASO at
// once) and, optionally, a range of association codes checked through the
// associations lookup. The window stays open until "Cancelar".
#include "frame/parameter_window.hpp"

namespace qaru::benefits {

class WinAsoEp : public ParameterWindow {
 public:
  WinAsoEp();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  // Shows the range and "Salto Página?" as the options ask.
  void visibility();
  Level report();
};

void zeboWinAsoEp();

}  // namespace qaru::benefits
