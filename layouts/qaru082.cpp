/*
 * Provides a dialog for choosing a period and the report of accumulated concepts per employee. The
 * report nests an employee break inside a classification break, with one detail line per
 * accumulated record. Hours and value are summed at employee, group and report level through the
 * same getters that print the detail columns, so totals and lines draw on the same fields. Table
 * records and globals are read when a band prints and must be current by then.
 */
#include "layouts/qaru082.hpp"

#include "frame/globals.hpp"
#include "layouts/payroll_period_controls.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::layouts {

using report::Align;
using report::Band;
using report::Break;
using report::Getter;
using report::ReportLayout;
using report::TotalReset;
using RControl = report::Control;

namespace {

constexpr int kWidth = 7750;

// Adds up g once per detail band, since it tallies kEmpAcuDetail; detail lines of 8 and 4 hours
// give 12. The reset argument settles when the sum starts again: the employee and group footers
// pass Auto, the page footer passes Report to keep it running.
RControl sum(int x, int y, Getter g, std::string picture, int width, TotalReset reset) {
  RControl c = report::sumAt(x, y, std::move(g), std::move(picture));
  c.sized(width, kReportLine).aligned(Align::Right).resetOn(reset).tallying({kEmpAcuDetail});
  return c;
}

// Counts employee groups, not detail lines, so someone with three concepts adds 1 rather than 3.
// It depends on the employee break being named kEmpAcuEmployee.
RControl employees(int x, int y, TotalReset reset) {
  RControl c = report::groupCountAt(x, y, kEmpAcuEmployee, "@n-5");
  c.sized(400, kReportLine).aligned(Align::Right).resetOn(reset);
  return c;
}

Getter hours() {
  return [] { return Value(dict::acu().horas); };
}
Getter value() {
  return [] { return Value(dict::acu().valor); };
}

// The period shows its end before its start: f_h sits under HASTA at x 4458 and f_d under DESDE at
// x 5302. Swapping one pair without the other would mislabel the dates.
Band pageHeader() {
  const dict::Globals& g = dict::glo();
  const ModuleGlobals& m = glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {240, 300, kWidth, 640};
  std::vector<RControl>& c = b.controls;
  c.push_back(report::imageAt(52, 125, 500, 458, "KELDOR.JPG").named("logo"));
  c.push_back(shownValue(594, 21, [&g] { return Value(g.empresa.str()); }, "@s40", 3100));
  report::Font bold;
  bold.bold = true;
  c.push_back(fixedText(3802, 10, "INFORME DE EMPLEADOS QUE INGRESARON", 2600).inFont(bold));
  c.push_back(report::pageNumberAt(6438, 10, "pPagina <<<#p").sized(1250, kReportLine));
  c.push_back(fixedText(4458, 156, "HASTA", 700));
  c.push_back(fixedText(5302, 156, "DESDE", 600));
  c.push_back(fixedText(760, 198, "Sistema - Tornavex", 1500));
  c.push_back(fixedText(5979, 198, "Fecha :", 700));
  c.push_back(shownValue(6760, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(3792, 313, "PERIODO", 650));
  c.push_back(shownValue(4458, 313, [&m] { return Value(m.f_h); }, "@d6.", 800));
  c.push_back(shownValue(5302, 313, [&m] { return Value(m.f_d); }, "@d6.", 650));
  c.push_back(fixedText(771, 365, "Ref - Zebo:RptSal02", 1500));
  c.push_back(shownValue(2406, 365, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(fixedText(5979, 365, "Hora :", 700));
  c.push_back(shownValue(6760, 365, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(report::lineAt(0, 620, kWidth, 620));
  return b;
}

}  // namespace

const WindowLayout& qaru082Window() {
  // The lambda runs once, on the first call, because the list has to be put together in steps;
  // afterwards the finished constant layout is shared.
  static const WindowLayout layout = [] {
    const PayrollPeriodControls b = payrollPeriodControls(accumulatedConceptsBlock());
    WindowLayout l{.caption = "Seleccionar Fechas ",
                   .at = {0, 0, 160, 94},
                   .font = {"Arial", 8},
                   .controls = {
                       ctl::check("?GLO:RETIRADOS", "Incluye Retirados?", {69, 4, 80, 10})
                           .values("1", "0"),
                       ctl::check("?GLO:SALTO", "Salto Página?", {69, 15, 80, 10}).values("1", "0"),
                   }};
    // The period controls come from a shared block and go between the checks and the buttons. That
    // block takes the room from the second check, which ends at y 25, down to the buttons at y 73.
    for (const ControlDef& c : b.all()) l.controls.push_back(c);
    l.controls.push_back(ctl::button("?OkButton", "Informe", {31, 73, 45, 16}).defaultButton());
    l.controls.push_back(
        ctl::button("?Close", "Cancelar", {89, 73, 45, 16}).withIcon("cancelar.ico"));
    return l;
  }();
  return layout;
}

ReportLayout qaru082(const EmpAcuLine& line) {
  // Copied into the getter for nro in the detail band, so the line must outlive the report layout.
  const EmpAcuLine* l = &line;
  const dict::Globals& g = dict::glo();
  ReportLayout r;
  r.paper = report::userPaper(8500, 11000);
  // The vertical parts follow on closely: the header ends at 300 + 640 = 940, the area runs from
  // 969 to 10229, and the page footer starts at 10240. Changing one height means checking the
  // other two.
  r.area = {240, 969, kWidth, 9260};
  r.pageHeader = pageHeader();

  Band gh;
  gh.name = "RPT:HEADER1";
  gh.at.height = 220;
  gh.controls = {shownValue(802, 21, [&g] { return Value(g.camrpmto.str()); }, "@s20", 1250),
                 shownValue(2073, 21, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400),
                 shownValue(3531, 21, [&g] { return Value(g.descpmto.str()); }, "@s50", 4200)};
  Band gf;
  gf.name = kEmpAcuGroupFooter;
  gf.at.height = 260;
  gf.controls = {fixedText(1781, 42, "NRO DE EMPLEADOS", 1100),
                 employees(2885 - 100, 42, TotalReset::Auto),
                 fixedText(3271, 42, "TOTALES:", 600),
                 sum(3842, 42, hours(), "@n-12.2", 800, TotalReset::Auto),
                 sum(4596, 42, value(), "@n-17.2", 1050, TotalReset::Auto),
                 fixedText(5688, 42, "POR", 250),
                 shownValue(5958, 42, [&g] { return Value(g.rpmto.str()); }, "@s20", 1700)};
  // The classification goes in first as the outer level, and the employee break follows as the
  // inner one.
  r.breaks.push_back(classificationBreak(kEmpAcuGroup, std::move(gh), std::move(gf)));

  Break employee;
  employee.name = kEmpAcuEmployee;
  // A new group starts when this value changes, so records must arrive sorted by employee within
  // the classification. The order A, A, B, A would give three groups and a count of 3 for two
  // people.
  employee.key = [] { return Value(dict::acu().empleado.str()); };
  Band eh;
  eh.name = "RPT:HEADER2";
  eh.at.height = 560;
  const ModuleGlobals& m = glo();
  eh.controls = {
      fixedText(2688, 21, "CEDULA", 550),
      shownValue(3292, 21, [] { return Value(dict::emp().docto_ident.str()); }, "@s12", 950),
      fixedText(4281, 21, "FECHA DE INGRESO", 1100),
      shownValue(5396, 21, [] { return Value(dict::emp().f_ingreso); }, "@d6.", 800),
      fixedText(2979, 198, "NOMBRE", 520),
      shownValue(3521, 198, [&m] { return Value(m.apenmb.str()); }, "@s35", 2600),
      fixedText(3354, 375, "CONCEPTO", 700),
      fixedText(4271, 375, "HORAS", 600),
      fixedText(5104, 375, "VALOR", 600)};
  // Draws a double rule, 20 apart, under each of the three column headings. For CONCEPTO the lines
  // run from 3354 to 4054 at y 532 and 552, inside the band height of 560.
  for (auto [x, w] : {std::pair{3354, 700}, std::pair{4271, 520}, std::pair{5104, 520}}) {
    eh.controls.push_back(report::lineAt(x, 532, x + w, 532));
    eh.controls.push_back(report::lineAt(x, 552, x + w, 552));
  }
  employee.header = std::move(eh);
  Band ef;
  ef.name = "RPT:FOOTER2";
  ef.at.height = 240;
  // Auto is used here as in the group footer, but on the employee break, so these sums cover one
  // employee.
  ef.controls = {fixedText(2417, 42, "TOTALES POR EMPLEADO:", 1500),
                 sum(3967, 42, hours(), "@n-10.2", 800, TotalReset::Auto),
                 sum(4538, 42, value(), "@n-15", 1100, TotalReset::Auto)};
  employee.footer = std::move(ef);
  r.breaks.push_back(std::move(employee));

  Band d;
  // The sums tally this name; a band printed under another one would be left out of the totals.
  d.name = kEmpAcuDetail;
  d.at.height = 146;
  d.controls = {
      shownValue(3490, 0, [] { return Value(dict::acu().concepto.str()); }, "@s4", 400),
      shownValue(4198, 0, hours(), "@n-9.2", 600, Align::Right),
      shownValue(4969, 0, value(), "@n-11", 800, Align::Right),
      shownValue(7375, 0, [l] { return Value(l->nro); }, "@n-4", 300, Align::Right)};
  // Sets the controls to the band's own height of 146, replacing whatever shownValue gave them, so
  // the lines stay tightly packed.
  for (RControl& c : d.controls) c.height = 146;
  r.details.push_back(std::move(d));

  Band p;
  p.name = "RPT:FOOTER";
  p.at = {240, 10240, kWidth, 260};
  // The same count and sums as in the group footer, but reset by report: each page foot shows the
  // totals reached so far, and the last one the grand total.
  p.controls = {fixedText(1729, 42, "NRO DE EMPLEADOS :", 1150),
                employees(2896 - 100, 42, TotalReset::Report),
                fixedText(3281, 42, "TOTALES:", 600),
                sum(3852, 42, hours(), "@n-12.2", 800, TotalReset::Report),
                sum(4438, 42, value(), "@n-17.2", 1200, TotalReset::Report),
                fixedText(5698, 42, "EN GENERAL", 800)};
  r.pageFooter = std::move(p);
  return r;
}

}  // namespace qaru::layouts
