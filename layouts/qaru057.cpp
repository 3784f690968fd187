/*
 * Assembles the cost-centre history window from two sources: its own presentation list, period
 * switch and buttons, and the payroll and period block that payrollPeriodControls builds. The
 * result is stored once and handed out by const reference.
 */
#include "layouts/qaru057.hpp"

#include "layouts/payroll_period_controls.hpp"

namespace qaru::layouts {

const WindowLayout& qaru057() {
  // The lambda runs once, on the first call; it is needed because the list has to grow before the
  // layout becomes const.
  static const WindowLayout layout = [] {
    const PayrollPeriodControls b = payrollPeriodControls(costHistoryBlock());
    WindowLayout l{.caption = "Histórico de Centro de Costos",
                   .at = {0, 0, 193, 98},
                   .font = {"Arial", 8},
                   .controls = {
                       ctl::prompt("?GLO:TIPO_INF:PROMPT", "Presentación:", {12, 9, 48, 10}),
                       ctl::dropList("?GLO:TIPO_INF", "Detallado|Resumido|Ambos", {60, 8, 60, 12})
                           .msg("Tipo de Informe")
                           .tip("Forma de Presentación"),
                       ctl::check("?GLO:TODOS", "Seleccionar Periodos", {124, 9, 66, 10})
                           .values("1", "0")
                           .tip("Incluir Periodos"),
                   }};
    // Places the block after the switch and before the buttons in the control list.
    for (const ControlDef& c : b.all()) l.controls.push_back(c);
    l.controls.push_back(ctl::button("?OkButton", "Informe", {40, 76, 50, 16}).defaultButton());
    l.controls.push_back(
        ctl::button("?Close", "Cancelar", {104, 76, 50, 16}).withIcon("cancelar.ico"));
    return l;
  }();
  return layout;
}

}  // namespace qaru::layouts
