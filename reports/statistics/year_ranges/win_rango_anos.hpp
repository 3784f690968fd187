#pragma once
// ZEBO:WINRANGOANOS: the parameter window of the employees by ranges of
// years. The user chooses the kind (years of service, age, or service with
// its dismissal indemnity), the presentation, a cap on the monthly salary,
// the seniority class of the indemnity, the days per year and the start and
// step of the ranges; "Informe" checks them, builds the ranges, runs the
// classification chooser and the report of the presentation. The window
// stays open until "Cancelar".
#include "criteria/criteria_filter_builder.hpp"
#include "frame/parameter_window.hpp"

namespace qaru::statistics {

// The chosen classification as the reports are handed it: GLO:FILTRADO the
// statement a person reads (EMP joined to its salary history, the current
// row unless a raise date is chosen), GLO:ORDEN the classification columns.
// No report runs that text: each builds its own statement from GLO:QCL.
criteria::BuildResult yearRangeCriteriaTexts();

class WinRangoAnos : public ParameterWindow {
 public:
  WinRangoAnos();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  // Shows, places and marks the cap and class entries the options ask for.
  void capAndClassStates();
  void daysPerYearState();
  Level report();
};

void zeboWinRangoAnos();

}  // namespace qaru::statistics
