/*
 * Lays out a printed listing of employees by grouping with their pay data. qaru030 hands detail's
 * row of controls, the page measures and the column heads to groupings::frame, then adds one more
 * head to the layout it gets back. The getters read the shared records and the caller's line
 * whenever they are called, so both have to be current before a row is printed.
 */
#include "frame/globals.hpp"
#include "layouts/groupings_layout.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/organisation_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"

namespace qaru::layouts {

using namespace report;

namespace {

// The getters refer to the line instead of copying it, so the GroupingLine must outlive the
// layout. The fields leave only small gaps, so widening one means moving the next: 271 + 640 =
// 911, and the name starts at 917.
std::vector<Control> detail(const GroupingLine& line) {
  const dict::Emp& e = dict::emp();
  std::vector<Control> c;
  c.push_back(shownValue(0, 21, [&line] { return Value(line.csc); }, "@n3", 250, Align::Right));
  c.push_back(shownValue(271, 21, [&e] { return Value(e.empleado.str()); }, "@s10", 640));
  c.push_back(shownValue(917, 21, [] { return Value(glo().apenmb.str()); }, "@s35", 2080));
  c.push_back(shownValue(3010, 21, [] { return Value(dict::ogr().agrupacion.str()); }, "@s20", 500));
  c.push_back(shownValue(3531, 21, [] { return Value(dict::hsl().salario); }, "@N11", 650, Align::Right));
  // @n15.2 where the form has @n12.2: ten million a month or more would print as "#".
  c.push_back(shownValue(4198, 21, [&line] { return Value(line.salario); }, "@n15.2", 850, Align::Right));
  c.push_back(shownValue(5083, 21, [&e] { return Value(e.formapago.str()); }, "@s16", 840));
  // The record keeps the date as a plain integer; the cast hands Value a Date to go with the @d6.
  // picture.
  c.push_back(shownValue(5938, 21, [&e] { return Value(static_cast<Date>(e.f_ult_salar)); }, "@d6.", 700));
  c.push_back(shownValue(6646, 21, [] { return Value(dict::tmt().motivo.str()); }, "@s23", 1230));
  return c;
}

}  // namespace

ReportLayout qaru030(const GroupingLine& line) {
  // nroX lies just past the last detail field, which ends at 6646 + 1230 = 7876. The frame has to
  // come back with a page header, because the extra head is added through it.
  ReportLayout l = groupings::frame(
      {.area = {240, 1417, 8000, 8854},
       .header = {229, 260, 8010, 1146},
       .footer = {240, 10281, 8000, 219},
       .subtitle = "CON INFORMACION SALARIAL",
       .title = "REPORTE DE AGRUPACIÓN",
       .reference = "Ref - Zebo:RptPer15",
       .heads = {{31, "Nro.", 240},
                 {281, "Empleado", 670},
                 {958, "Apellidos          Nombres", 1960},
                 {2927, "Agrupación", 760},
                 {3698, "Ciclo", 640},
                 {4344, "Mensual", 610},
                 {4958, "Forma de Pago", 960},
                 {5927, "F. Ult. Aumento", 920},
                 {6854, "Motivo", 1100}},
       .groupWidth = 20,
       .groupDescriptionX = 3531,
       .groupHeaderHeight = 229,
       .groupFooterHeight = 167,
       .nroX = 7885,
       .nroPicture = "@n1"},
      line, detail(line));
  // "Salario" stands over the two salary heads.
  l.pageHeader->controls.push_back(fixedText(3698, 740, "Salario", 1250).aligned(Align::Center));
  return l;
}

}  // namespace qaru::layouts
