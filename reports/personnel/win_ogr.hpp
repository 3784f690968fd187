#pragma once
// ZEBO:WINOGR: the parameter window of the employee-groupings listings. The
// user picks the data shown beside each assignment (personal, company or
// salary data), whether retired employees count, a page per group and, for
// salary data, a cap on the monthly salary; "Informe" runs the grouping
// chooser and the listing of that data. The window stays open until
// "Cancelar".
#include <functional>

#include "frame/parameter_window.hpp"

namespace qaru::personnel {

// The procedures the window calls, unless replaced: tests put stand-ins in.
struct WinOgrCalls {
  std::function<void()> chooser;   // ZEB:WINCLA
  std::function<void()> salary;    // ZEBO:RPTOGRSAL
  std::function<void()> personal;  // ZEBO:RPTOGRPER
  std::function<void()> company;   // ZEBO:RPTOGREMP
};
WinOgrCalls& winOgrCalls();

class WinOgr : public ParameterWindow {
 public:
  WinOgr();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  void capControls();
  Level report();
};

void zeboWinOgr();

}  // namespace qaru::personnel
