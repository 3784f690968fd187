#pragma once
// ZEBO:WINNROEMPLEADOS, "Seleccione Campo de Clasificación": the headcount's
// parameter window. The user picks whether retired employees count, whether
// the count is classified, the field to count by (in ZEBO:WINCLASE) and, for
// the two date fields, the days per year; "Informe" builds the order and the
// filter and runs the chosen report. The window stays open until "Cancelar".
#include "frame/parameter_window.hpp"

namespace qaru::statistics {

class WinNroEmpleados : public ParameterWindow {
 public:
  WinNroEmpleados();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  void daysPerYearVisibility();
  void chooseField();
  Level report();
};

// Appends the column of GLO:CAMPO's catalogue row to GLO:ORDEN.
void listedFieldOrder();

void zeboWinNroEmpleados();

}  // namespace qaru::statistics
