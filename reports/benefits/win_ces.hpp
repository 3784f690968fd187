#pragma once
// ZEBO:WINCES, "Cesantías": the parameter window of the severance reports.
// The user says whether partial liquidations are included, the report kind,
// the data kind (payment status) and the range of liquidation dates;
// "Informe" checks them, runs the classification chooser, builds the filter
// (the date range first) and the order, and runs the report of the kind.
// The window stays open until "Cancelar".
#include "frame/parameter_window.hpp"

namespace qaru::benefits {

// The window's date condition over the bound range globals.
inline constexpr const char* kSeveranceDateCondition =
    " ces:f_liq >= glo:fec_d and ces:f_liq<= glo:fec_h";

class WinCes : public ParameterWindow {
 public:
  WinCes();

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  Level report();
};

void zeboWinCes();

}  // namespace qaru::benefits
