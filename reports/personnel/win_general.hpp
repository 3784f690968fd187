#pragma once
// ZEBO:WINGENERAL: the parameter window of the general personnel sheet. The
// user picks a classified sheet ("Definida": the classification chooser,
// then ZEBO:RPTGENERAL) or one without classification ("Sin Clasificación":
// ZEBO:RPTGENERALND at once), a page per group and whether retired
// employees count. The window stays open until "Cancelar".
#include <functional>

#include "frame/parameter_window.hpp"

namespace qaru::personnel {

// The procedures the window calls, unless replaced: tests put stand-ins in.
struct WinGeneralCalls {
  std::function<void()> chooser;       // ZEBO:WINCLA
  std::function<void()> classified;    // ZEBO:RPTGENERAL
  std::function<void()> unclassified;  // ZEBO:RPTGENERALND
};
WinGeneralCalls& winGeneralCalls();

class WinGeneral : public ParameterWindow {
 public:
  WinGeneral();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;
};

void zeboWinGeneral();

}  // namespace qaru::personnel
