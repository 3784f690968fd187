#pragma once
// ZEBO:WINCOMFAMA, "Comfama": the parameter window of the family
// compensation fund listing. The user says whether retired employees take
// part, whether each group starts a page and the range of salary-change
// dates (typed or from the calendars); "Informe" checks the range, runs the
// grouping chooser and then ZEBO:RPTCOMFAMA over the changes of that range
// in the chosen classification. The window stays open until "Cancelar".
#include "frame/parameter_window.hpp"

namespace qaru::salary {

class WinComfama : public ParameterWindow {
 public:
  WinComfama();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  Level report();
};

// The listing's filter before the chosen rows: the salary changes between
// the window's two dates, read by the report under the bound names.
inline constexpr const char* kSalaryChangeRange =
    "hsl:f_aumento >= glo:fec_d and hsl:f_aumento <= glo:fec_h";

void zeboWinComfama();

}  // namespace qaru::salary
