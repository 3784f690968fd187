/*
 * Describes the parameter window for the accumulated concepts reports as one constant layout. The
 * payroll and period controls come ready placed from a shared block, and the controls particular
 * to this window are listed around them. The function hands out a reference to that single layout.
 */
#include "layouts/accumulations_window.hpp"

#include "layouts/payroll_period_controls.hpp"

namespace qaru::layouts {

const WindowLayout& accumulationsWindow() {
  // The lambda runs once, on the first call, and the result lives until the program ends, so
  // callers may keep the reference.
  static const WindowLayout layout = [] {
    // The block's members are placed one by one in the list below, which lets this window's own
    // controls stand between them. The grouping controls and the concept range share the row at y
    // 63 to 65 and overlap, so moving one set means checking the other.
    const PayrollPeriodControls b = payrollPeriodControls(accumulationsBlock());
    return WindowLayout{
        .caption = "Por Agrupacion de Conceptos",
        .at = {0, 0, 212, 112},
        .font = {"Arial", 8},
        .resizable = true,
        .controls = {
            ctl::entry("?GLO:AGRUP_CPT_D", "@s4", {120, 64, 24, 10}).tip("Agrupación de Conceptos"),
            ctl::button("?CallLookup", "...", {146, 63, 12, 12}),
            b.payrollButton,
            ctl::prompt("?GLO:TIPO_INF:PROMPT", "Tipo de Informe :", {12, 9, 60, 10}),
            ctl::dropList("?GLO:TIPO_INF", "Por Agrupación|Por Conceptos", {80, 8, 80, 12})
                .tip("Tipo de Informe"),
            b.classEntry,
            b.typeEntry,
            b.payrollText,
            ctl::prompt("?GLO:AGRUP_CPT_D:PROMPT", "Agrupación de Conceptos :", {12, 65, 100, 10}),
            b.firstYear,
            b.firstMonth,
            b.firstPeriod,
            b.firstButton,
            b.periodText,
            ctl::button("?Button6", "Informe", {46, 88, 50, 16}).defaultButton(),
            ctl::button("?Close", "Salir", {116, 88, 50, 16}).withIcon("Exits.ico"),
            b.lastPeriod,
            b.lastButton,
            ctl::prompt("?GLO:CPT_D:PROMPT", "Concepto :", {12, 65, 44, 10}),
            ctl::entry("?GLO:CPT_D", "@s4", {60, 64, 22, 10}).tip("Concepto Desde"),
            ctl::button("?CallLookup:3", "...", {84, 63, 12, 12}),
            ctl::entry("?GLO:CPT_H", "@s4", {126, 64, 22, 10}).tip("Concepto Hasta"),
            ctl::button("?CallLookup:4", "...", {150, 63, 12, 12}),
            b.lastYear,
            b.lastMonth,
        }};
  }();
  return layout;
}

}  // namespace qaru::layouts
