/*
 * Assembles the layout of a salary listing from a page header, a classification group, a detail
 * line and a page footer. The bands hold getters rather than values: they read the globals, the
 * current records or the caller's line at the moment they run. The caller must therefore keep the
 * line passed to qaru084 alive as long as the layout, and fill it before a detail is printed.
 */
#include "layouts/qaru084.hpp"

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

// Starts at 250 and is 1150 high, so it ends at 1400, just above the body that qaru084 starts at
// 1417. The column titles at 980 end at 1147, so a further row needs a taller band and a lower
// body.
Band pageHeader() {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {240, 250, 8000, 1150};
  std::vector<Control>& c = b.controls;
  c.push_back(imageAt(40, 20, 573, 729, "KELDOR.JPG").named("logo"));
  c.push_back(shownValue(2200, 10, [&g] { return Value(g.empresa.str()); }, "@s40", 3600, Align::Center));
  c.push_back(pageNumberAt(6800, 10, "pPagina <<<#p").sized(1100, kReportLine));
  c.push_back(fixedText(800, 210, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(2200, 210, "INFORME SALARIAL", 3600).aligned(Align::Center));
  c.push_back(fixedText(5900, 210, "Fecha :", 650).aligned(Align::Right));
  c.push_back(shownValue(6600, 210, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(800, 380, "Ref - Zebo:RptPer15", 1400));
  c.push_back(shownValue(2200, 380, [&g] { return Value(g.string99.str()); }, "@s20", 3600, Align::Center));
  c.push_back(fixedText(5900, 380, "Hora :", 650).aligned(Align::Right));
  c.push_back(shownValue(6600, 380, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(shownValue(800, 550, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(fixedText(5000, 800, "Salario", 2300).aligned(Align::Center));
  c.push_back(lineAt(5050, 970, 7300, 970));
  c.push_back(fixedText(0, 980, "Nro.", 450).aligned(Align::Right));
  c.push_back(fixedText(600, 980, "Empleado", 1100));
  c.push_back(fixedText(1800, 980, "Apellidos          Nombres", 3000));
  c.push_back(fixedText(5000, 980, "Ciclo", 1050).aligned(Align::Right));
  c.push_back(fixedText(6200, 980, "Mensual", 1100).aligned(Align::Right));
  return b;
}

Band detail(const SalaryReportLine& l) {
  const ModuleGlobals& m = glo();
  Band b;
  // The counts in both footers tally by this band name, so the band and the counts have to share
  // the constant.
  b.name = kSalaryReportDetail;
  b.at.height = 208;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(0, 21, [&l] { return Value(l.csc); }, "@n-5", 450, Align::Right));
  c.push_back(shownValue(600, 21, [] { return Value(dict::emp().empleado.str()); }, "@s12", 1100));
  c.push_back(shownValue(1800, 21, [&m] { return Value(m.apenmb.str()); }, "@s35", 3000));
  c.push_back(shownValue(5000, 21, [] { return Value(dict::hsl().salario); }, "@n11", 1050, Align::Right));
  // @n15.2 where the form has @n12.2: ten million a month or more would print as "#".
  c.push_back(shownValue(6200, 21, [&l] { return Value(l.salario); }, "@n15.2", 1100, Align::Right));
  // Not printed; the head counts read l.nro through getters of their own, not through this
  // control.
  c.push_back(shownValue(7800, 21, [&l] { return Value(l.nro); }, "@n-2", 150).hide());
  return b;
}

Band groupFooter(const SalaryReportLine& l) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPFOOTER";
  b.at.height = 229;
  b.controls.push_back(fixedText(1800, 21, "NUMERO DE EMPLEADOS POR", 1900));
  b.controls.push_back(shownValue(3750, 21, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  // Adds l.nro for each detail line: groups of 3 and 2 employees show 3 and 2 here, while the page
  // footer, which resets per report, reaches 5.
  b.controls.push_back(lineCount(5200, 21, l.nro, kSalaryReportDetail, "@n-5", 600));
  return b;
}

Band pageFooter(const SalaryReportLine& l) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  // The body ends at 1417 + 8854 = 10271, which leaves 10 before this band.
  b.at = {240, 10281, 8000, 219};
  b.controls.push_back(fixedText(1800, 31, "Total de Empleados en General:", 2400));
  b.controls.push_back(lineCount(4300, 31, l.nro, kSalaryReportDetail, "@n-4", 600).resetOn(TotalReset::Report));
  return b;
}

}  // namespace

ReportLayout qaru084(const SalaryReportLine& line) {
  ReportLayout l;
  l.paper = userPaper(8500, 11000);
  l.area = {240, 1417, 8000, 8854};
  l.font = Font{};
  l.pageHeader = pageHeader();
  l.pageFooter = pageFooter(line);
  // The header's texts use the default position, from 31 to 198, inside the height of 229.
  l.breaks.push_back(classificationBreak(kSalaryReportGroup, classificationGroupHeader(229), groupFooter(line)));
  l.details.push_back(detail(line));
  return l;
}

}  // namespace qaru::layouts
