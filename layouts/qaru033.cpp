/*
 * Builds the overtime parameter window once, from the payroll and period controls set up with
 * overtimeBlock and two buttons of its own.
 */
#include "layouts/qaru033.hpp"

#include "layouts/payroll_period_controls.hpp"

namespace qaru::layouts {

const WindowLayout& qaru033() {
  static const WindowLayout layout = [] {
    const PayrollPeriodControls b = payrollPeriodControls(overtimeBlock());
    WindowLayout l{.caption = "Horas Extras", .at = {0, 0, 197, 118}, .font = {"Arial", 8}};
    // The controls are copied, because b ends with this lambda while the layout lives on.
    for (const ControlDef& c : b.all()) l.controls.push_back(c);
    l.controls.push_back(ctl::button("?OkButton", "Informe", {40, 90, 50, 16}).defaultButton());
    l.controls.push_back(
        ctl::button("?Close", "Cancelar", {106, 90, 50, 16}).withIcon("cancelar.ico"));
    return l;
  }();
  return layout;
}

}  // namespace qaru::layouts
