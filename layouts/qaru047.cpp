/*
 * Assembles the bank information dialog from its own report choices, a shared block of payroll
 * period controls and two closing buttons.
 */
#include "layouts/qaru047.hpp"

#include "layouts/payroll_period_controls.hpp"

namespace qaru::layouts {

const WindowLayout& qaru047() {
  // A lambda called on the spot lets the list be built in steps and still end up in a const
  // static, initialised only once.
  static const WindowLayout layout = [] {
    const PayrollPeriodControls b = payrollPeriodControls(bankInformationBlock());
    std::vector<ControlDef> c = {
        ctl::check("?GLO:RETIRADOS", "Incluye Retirados?", {12, 6, 90, 10}),
        ctl::prompt("?GLO:TIPO_INF:PROMPT", "Tipo de Informe:", {12, 23, 60, 10}),
        ctl::dropList("?GLO:TIPO_INF", "Cuentas|Relación Cheques", {76, 22, 80, 12})
            .msg("Tipo de Informe")
            .tip("Seleccione Informe"),
    };
    // The definitions are moved out of what all() returned, so that sequence must not be read
    // again after this loop.
    for (ControlDef& d : b.all()) c.push_back(std::move(d));
    c.push_back(ctl::button("?OkButton", "Informe", {50, 90, 50, 16}).defaultButton());
    c.push_back(ctl::button("?Close", "Cancelar", {120, 90, 50, 16}).withIcon("cancelar.ico"));
    return WindowLayout{.caption = "Información Bancaria",
                        .at = {0, 0, 212, 114},
                        .font = {"Arial", 8},
                        .controls = std::move(c)};
  }();
  return layout;
}

}  // namespace qaru::layouts
