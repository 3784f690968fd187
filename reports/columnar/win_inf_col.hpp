#pragma once
// ZEBO:WININFCOL: the parameter window of the columnar reports. The user
// picks a definition, the kind of average, the days per year and a range of
// employees; "Clasificación" runs the classification chooser, builds the
// filter and order, and runs ZEBO:RPTINFCOLANT. The window stays open until
// "Cancelar".
#include <functional>

#include "frame/parameter_window.hpp"

namespace qaru::columnar {

// The procedures the window calls (the lookups of the consultation library by
// their exported names, found when called), unless replaced: tests put stand-ins in.
struct WinInfColCalls {
  std::function<void()> definitionsLookup;  // RB5:SLCLGJCOL
  std::function<void()> employeeLookup;     // RB5:SLCEMP
  std::function<void()> chooser;            // ZEBO:WINCLA
  std::function<void()> report;             // ZEBO:RPTINFCOLANT
};
WinInfColCalls& winInfColCalls();

class WinInfCol : public ParameterWindow {
 public:
  WinInfCol();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  void daysPerYearVisibility();
  Level classify();
};

void zeboWinInfCol();

}  // namespace qaru::columnar
