/*
 * Lays out a salary listing whose group and page footers carry a line count and a salary sum.
 * qaru085 joins the bands; the detail shows the caller's line and the employee record, and the
 * footers add up the same line's nro and salario as detail bands print. The getters hold
 * references, so the line must outlive the layout and be current before a detail is printed.
 */
#include "layouts/qaru085.hpp"

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

// Draws on two sets of globals: the dictionary's for company, user and run time, the module's for
// the date range. The band ends at 250 + 1300 = 1550, above the body's start at 1573.
Band pageHeader() {
  const dict::Globals& d = dict::glo();
  const ModuleGlobals& g = glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {219, 250, 7760, 1300};
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(2200, 10, [&d] { return Value(d.empresa.str()); }, "@s40", 3400, Align::Center));
  c.push_back(pageNumberAt(6600, 10, "pPagina <<<#p").sized(1100, kReportLine));
  c.push_back(imageAt(40, 20, 573, 729, "KELDOR.JPG").named("logo"));
  c.push_back(fixedText(2200, 210, "ARCHIVO COMFAMA", 3400).aligned(Align::Center));
  c.push_back(fixedText(750, 210, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(5650, 210, "Fecha :", 650).aligned(Align::Right));
  c.push_back(shownValue(6350, 210, [&d] { return Value(d.fecha); }, "@d6.", 900));
  c.push_back(fixedText(750, 380, "Ref - Zebo:RptSaldoCes", 1450));
  c.push_back(fixedText(5650, 380, "Hora :", 650).aligned(Align::Right));
  c.push_back(shownValue(6350, 380, [&d] { return Value(d.hora); }, "@t4.", 900));
  c.push_back(shownValue(750, 550, [&d] { return Value(d.usuario.str()); }, "@s12", 1000));
  c.push_back(fixedText(2500, 550, "DESDE:", 550));
  c.push_back(shownValue(3050, 550, [&g] { return Value(g.fec_d); }, "@d6.", 800));
  c.push_back(fixedText(4000, 550, "HASTA:", 550));
  c.push_back(shownValue(4550, 550, [&g] { return Value(g.fec_h); }, "@d6.", 800));
  c.push_back(lineAt(0, 1060, 7760, 1060));
  c.push_back(fixedText(0, 1090, "Nro.", 450).aligned(Align::Right));
  c.push_back(fixedText(600, 1090, "Empleado", 1100));
  c.push_back(fixedText(1800, 1090, "Apellidos         Nombres", 3000));
  c.push_back(fixedText(4900, 1090, "Jornada", 700));
  c.push_back(fixedText(5900, 1090, "Salario", 1500).aligned(Align::Right));
  return b;
}

Control salaryTotal(const CompensationFundLine& l, int x, int y) {
  Control sum = sumAt(x, y, [&l] { return Value(l.salario); }, "@n17.2");
  // Tallying is limited to the detail band, so printing a header or footer adds nothing. The reset
  // stays at its default here so that a footer can choose its own.
  sum.sized(1500, kReportLine).aligned(Align::Right).tallying({kCompensationFundDetail});
  return sum;
}

Band detail(const CompensationFundLine& l) {
  const ModuleGlobals& m = glo();
  Band b;
  b.name = kCompensationFundDetail;
  b.at.height = 271;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(0, 52, [&l] { return Value(l.csc); }, "@n4", 450, Align::Right));
  c.push_back(shownValue(600, 52, [] { return Value(dict::emp().empleado.str()); }, "@s12", 1100));
  c.push_back(shownValue(1800, 52, [&m] { return Value(m.apenmb.str()); }, "@s35", 3000));
  c.push_back(shownValue(5100, 52, [] { return Value(dict::emp().jornada.str()); }, "@s1", 200));
  // Same x, width and picture as salaryTotal, so amounts and totals share the right edge at 7400.
  c.push_back(shownValue(5900, 52, [&l] { return Value(l.salario); }, "@n17.2", 1500, Align::Right));
  // Hidden from print; lineCount takes l.nro directly.
  c.push_back(shownValue(7600, 52, [&l] { return Value(l.nro); }, "@n-2", 150).hide());
  return b;
}

Band groupFooter(const CompensationFundLine& l) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPFOOTER";
  b.at.height = 292;
  b.controls.push_back(fixedText(600, 63, "TOTAL DE EMPLEADOS POR:  ", 1900));
  b.controls.push_back(shownValue(2500, 63, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  b.controls.push_back(lineCount(3900, 63, l.nro, kCompensationFundDetail, "@n-5", 600));
  b.controls.push_back(fixedText(4700, 63, "TOTAL SALARIO", 1150));
  // Restarts with the group: two lines with salaries of 1000.00 and 1500.00 give a count of 2 and
  // a total of 2500.00.
  b.controls.push_back(salaryTotal(l, 5900, 63));
  return b;
}

Band pageFooter(const CompensationFundLine& l) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  // The body ends at 1573 + 6719 = 8292, so a gap of 28 remains; enlarging the body by more than
  // that would run into this band.
  b.at = {219, 8320, 7760, 300};
  b.controls.push_back(fixedText(600, 63, "TOTAL DE EMPLEADOS EN GENERAL", 2400));
  b.controls.push_back(lineCount(3900, 63, l.nro, kCompensationFundDetail, "@n-4", 600).resetOn(TotalReset::Report));
  b.controls.push_back(fixedText(4700, 63, "TOTAL SALARIO", 1150));
  // Resetting per report carries the sum across groups and pages, so the last page shows the total
  // of the whole listing.
  b.controls.push_back(salaryTotal(l, 5900, 63).resetOn(TotalReset::Report));
  return b;
}

}  // namespace

ReportLayout qaru085(const CompensationFundLine& line) {
  ReportLayout l;
  l.paper = letterPaper();
  l.area = {219, 1573, 7760, 6719};
  l.font = Font{};
  l.pageHeader = pageHeader();
  l.pageFooter = pageFooter(line);
  l.breaks.push_back(classificationBreak(kCompensationFundGroup, classificationGroupHeader(302), groupFooter(line)));
  l.details.push_back(detail(line));
  return l;
}

}  // namespace qaru::layouts
