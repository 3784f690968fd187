/*
 * Builds the pension projection report: a page header that repeats the run's parameters, a
 * classification group, a two-row detail band and counts in the group and page footers. Each value
 * control holds a getter that reads the globals, the current employee and salary records or the
 * caller's ProjectionLine when it is called. The caller therefore refreshes those sources before
 * each line, while the layout itself stays unchanged.
 */
#include "layouts/qaru053.hpp"

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

// Two sources feed this header: the module globals `m` give the run's parameters (dates and
// percentages), the dictionary globals `g` the company, user, hour and classification word.
Band pageHeader() {
  const dict::Globals& g = dict::glo();
  const ModuleGlobals& m = glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {229, 260, 8010, 1469};
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(615, 21, [&g] { return Value(g.empresa.str()); }, "@s100", 4500));
  c.push_back(fixedText(2719, 188, "PROYECCION DE LAS PENSIONES DE LOS JUBILADOS", 3000));
  c.push_back(fixedText(604, 208, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(5542, 198, "Fecha :", 700).aligned(Align::Right));
  // This date is the module's fec, while the hour shown below it comes from the dictionary
  // globals.
  c.push_back(shownValue(6323, 198, [&m] { return Value(m.fec); }, "@d6.", 900));
  c.push_back(shownValue(1625, 365, [&g] { return Value(g.usuario.str()); }, "@s12", 800));
  c.push_back(fixedText(5542, 365, "Hora :", 700).aligned(Align::Right));
  c.push_back(shownValue(6323, 365, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(fixedText(604, 375, "Ref - Zebo:RptProy", 1000));
  c.push_back(fixedText(2427, 375, "GRUPO DE JUBILADOS", 1200));
  c.push_back(fixedText(3656, 375, "DESDE", 380));
  c.push_back(shownValue(4042, 375, [&m] { return Value(m.f_d); }, "@d6.", 650));
  c.push_back(fixedText(4698, 375, "HASTA", 400));
  c.push_back(shownValue(5115, 375, [&m] { return Value(m.f_h); }, "@d6.", 650));
  c.push_back(fixedText(2094, 552, "INCREMENTO PROXIMO AÑO: ", 1500));
  c.push_back(shownValue(3625, 552, [&m] { return Value(m.porc_increm); }, "@n3", 250));
  c.push_back(fixedText(3875, 552, "%", 100));
  c.push_back(fixedText(4125, 552, "INCREMENTO DE PROYECCION:", 1600));
  c.push_back(shownValue(5760, 552, [&m] { return Value(m.por_proy); }, "@n3", 250));
  c.push_back(fixedText(6010, 552, "%", 100));
  c.push_back(shownValue(3531, 719, [&g] { return Value(g.string99.str()); }, "@s20", 1094, Align::Center));
  c.push_back(pageNumberAt(6000, 10, "pPagina <<<#p").sized(1000, kReportLine));
  c.push_back(imageAt(83, 73, 438, 906, "KELDOR.JPG").named("logo"));
  c.push_back(fixedText(198, 1052, "Empleado", 800));
  c.push_back(fixedText(1250, 1052, "Apellidos          Nombres", 2000));
  c.push_back(fixedText(3708, 1052, "F. Jubilado", 900));
  c.push_back(fixedText(4698, 1052, "Salario", 900));
  c.push_back(fixedText(5792, 1052, "Nuevo Sal.", 900));
  c.push_back(fixedText(6896, 1052, "Años Serv.", 900));
  c.push_back(fixedText(3708, 1208, "V. Retroactivo", 900));
  c.push_back(fixedText(4698, 1208, "Proy. 1er", 900));
  c.push_back(fixedText(5792, 1208, "Proy. 2do", 900));
  c.push_back(fixedText(6896, 1208, "Proy. 3er", 900));
  return b;
}

// The three fields must not run into each other: 802 + 1250 = 2052 stops before 2073, 2073 + 1400
// = 3473 before 3531, and the description ends at 7031, inside the 8000 wide body.
Band groupHeader() {
  return classificationGroupHeader(
      229, {.y = 10, .fieldsX = 802, .valueX = 2073, .descriptionX = 3531,
            .fieldsWidth = 1250, .valueWidth = 1400, .descriptionWidth = 3500});
}

// The employee number, name, salary, new salary and years stand on the row at y 31; the
// retroactive and projected amounts stand below them, near y 198. The band's height of 469 has to
// hold both rows and is repeated in kProjectionGeometry.
Band detail(const ProjectionLine& l) {
  const ModuleGlobals& m = glo();
  Band b;
  b.name = kProjectionDetail;
  b.at.height = 469;
  std::vector<Control>& c = b.controls;
  // Gives the amount columns one picture, width and alignment. It holds `c` by reference, which is
  // fine only because it is not kept beyond this function.
  auto amount = [&c](int x, int y, Getter g) {
    c.push_back(shownValue(x, y, std::move(g), "@n-13.2", 1000, Align::Right));
  };
  c.push_back(shownValue(188, 31, [] { return Value(dict::emp().empleado.str()); }, "@s12", 1000));
  c.push_back(shownValue(1240, 31, [&m] { return Value(m.apenmb.str()); }, "@s35", 2188));
  // The current salary comes from the salary record; the new one next to it is a computed value in
  // the ProjectionLine.
  c.push_back(shownValue(4719, 31, [] { return Value(dict::hsl().salario); }, "@n11", 800, Align::Right));
  amount(5781, 31, [&l] { return Value(l.n_salario); });
  c.push_back(shownValue(6885, 31, [&l] { return Value(l.a_serv); }, "@N6.2", 600, Align::Right));
  // Hidden, and placed at x 9500, past the 8000 wide body, so it takes no room from the visible
  // columns.
  c.push_back(shownValue(9500, 31, [&l] { return Value(l.nro); }, "@n-2", 200).hide());
  amount(3677, 198, [&l] { return Value(l.v_retroactivo); });
  amount(4688, 198, [&l] { return Value(l.p_1a); });
  amount(5750, 198, [&l] { return Value(l.p_2a); });
  amount(6885, 188, [&l] { return Value(l.p_3a); });
  return b;
}

Band groupFooter(const ProjectionLine& l) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPFOOTER";
  b.at.height = 219;
  b.controls.push_back(fixedText(2333, 31, "TOTAL DE EMPLEADOS POR", 1500));
  b.controls.push_back(shownValue(3833, 31, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  // The count is tied to the detail band by name, so kProjectionDetail must stay the name that
  // detail() sets.
  b.controls.push_back(lineCount(5260, 31, l.nro, kProjectionDetail, "@n-5"));
  return b;
}

Band pageFooter(const ProjectionLine& l) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {240, 10240, 8000, 260};
  b.controls.push_back(fixedText(3271, 42, "Total de Empleados en General:", 1650));
  // Set to reset only with the report, so this count carries on over page and group ends.
  b.controls.push_back(lineCount(4948, 42, l.nro, kProjectionDetail, "@n-4").resetOn(TotalReset::Report));
  return b;
}

}  // namespace

// `line` is captured by reference in the detail getters, so it has to outlive the returned layout.
ReportLayout qaru053(const ProjectionLine& line) {
  ReportLayout l;
  l.paper = letterPaper();
  // The areas meet with no slack: the header ends at 260 + 1469 = 1729, where the body starts, and
  // the body ends at 1729 + 8510 = 10239, one unit above the page footer at 10240.
  l.area = {240, 1729, 8000, 8510};
  l.font = Font{};
  l.pageHeader = pageHeader();
  l.pageFooter = pageFooter(line);
  l.breaks.push_back(classificationBreak(kProjectionGroup, groupHeader(), groupFooter(line)));
  l.details.push_back(detail(line));
  return l;
}

}  // namespace qaru::layouts
