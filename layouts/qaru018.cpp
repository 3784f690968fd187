/*
 * Builds the bonus report on letter paper, one function per band, joined by qaru018 around a
 * classification break. The detail prints employee data beside the salary, years and bonus that
 * the caller puts in BonusLine before each line. One helper adds the count and average to both the
 * group and page footers, with the reset rule as the difference between them.
 */
#include "layouts/qaru018.hpp"

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

// The cut-off date comes from the module globals and the caption texts are fixed. The column
// titles at 865 line up with the detail's columns and repeat on each page, so moving a detail
// column means moving its title too.
Band pageHeader() {
  const dict::Globals& g = dict::glo();
  const ModuleGlobals& m = glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {229, 219, 8010, 1125};
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(250, 21, [&g] { return Value(g.empresa.str()); }, "@s40", 3573, Align::Center));
  c.push_back(fixedText(3177, 177, "INFORME DE BONIFICACIÓN POR CAMBIO DE REGIMEN", 3156)
                  .aligned(Align::Center));
  c.push_back(fixedText(3573, 333, "AL PERSONAL DE REGIMEN TRADICIONAL", 2281).aligned(Align::Center));
  c.push_back(fixedText(3823, 490, "CALCULADO HASTA", 1100));
  c.push_back(shownValue(4958, 490, [&m] { return Value(m.fec); }, "@d6.", 700));
  c.push_back(fixedText(771, 208, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(760, 333, "Ref - Zebo:Rptbonificacion", 1500));
  c.push_back(shownValue(2323, 365, [&g] { return Value(g.usuario.str()); }, "@s12", 800));
  c.push_back(pageNumberAt(6438, 10, "pPagina <<<#p").sized(1000, kReportLine));
  addRunDateAndTime(c);
  c.push_back(imageAt(115, 125, 563, 719, "KELDOR.JPG").named("logo"));
  c.push_back(fixedText(646, 865, "CEDULA", 700));
  c.push_back(fixedText(1813, 865, "APELLIDOS          NOMBRES", 2000));
  c.push_back(fixedText(4260, 865, "F. INGRESO", 800));
  c.push_back(fixedText(5094, 865, "SALARIO BASICO", 1000));
  c.push_back(fixedText(6271, 865, "AÑOS", 500));
  c.push_back(fixedText(6906, 865, "BONIFICACION", 1000));
  return b;
}

// Columns are spaced so they do not touch: 802 + 1250 = 2052 stops short of the value at 2073, and
// 2073 + 1400 = 3473 short of the description at 3531.
Band groupHeader() {
  return classificationGroupHeader(
      271, {.y = 10, .fieldsX = 802, .valueX = 2073, .descriptionX = 3531,
            .fieldsWidth = 1250, .valueWidth = 1400, .descriptionWidth = 3500});
}

// The identity number and entry date come from the employee record, the name from the module
// globals and the amounts from the line, so the three must describe the same employee when the
// band prints.
Band detail(const BonusLine& l) {
  const ModuleGlobals& m = glo();
  Band b;
  b.name = kBonusDetail;
  b.at.height = 208;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(646, 21, [] { return Value(dict::emp().docto_ident.str()); }, "@s12", 1100));
  c.push_back(shownValue(1813, 21, [&m] { return Value(m.apenmb.str()); }, "@s35", 2400));
  c.push_back(shownValue(4250, 21, [] { return Value(dict::emp().f_ingreso); }, "@d6.", 800));
  // @n15.2 where the form has @n12.2: ten million a month or more would print as "#".
  c.push_back(shownValue(5198, 21, [&l] { return Value(l.salario); }, "@n15.2", 800, Align::Right));
  c.push_back(shownValue(6208, 21, [&l] { return Value(l.anos); }, "@n-7.2", 500, Align::Right));
  // The bonus is a whole-unit integer, converted to double for the value and printed without
  // decimals.
  c.push_back(shownValue(6885, 21, [&l] { return Value(static_cast<double>(l.bonificacion)); },
                         "@n-13", 900, Align::Right));
  c.push_back(shownValue(7917, 21, [&l] { return Value(l.nro); }, "@n-3", 200).hide());
  return b;
}

// The count of the lines (the sum of LOC:NRO) and the average bonus.
void figures(Band& b, const BonusLine& l, int countX, int averageX, TotalReset reset) {
  Control count = lineCount(countX, 10, l.nro, kBonusDetail, "@n-5", 400).resetOn(reset);
  Control average = averageAt(averageX, 10, [&l] { return Value(static_cast<double>(l.bonificacion)); },
                              "@n-13");
  // The average draws on the lines of the named detail band. These setters act on the control
  // itself and must precede the move below.
  average.sized(900, kReportLine).aligned(Align::Right).tallying({kBonusDetail}).resetOn(reset);
  b.controls.push_back(std::move(count));
  b.controls.push_back(std::move(average));
}

Band groupFooter(const BonusLine& l) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPFOOTER";
  b.at.height = 198;
  b.controls.push_back(fixedText(1594, 10, "NRO DE EMPLEADOS:", 1300));
  b.controls.push_back(fixedText(3146, 10, "Y", 150));
  b.controls.push_back(fixedText(3302, 10, "PROM. BONIFICACIONES:", 1600));
  b.controls.push_back(fixedText(5542, 10, "POR", 250));
  b.controls.push_back(shownValue(5802, 10, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  // Starts over with the group: bonuses of 100 and 200 in one group average 150, and a single 600
  // in the next averages 600.
  figures(b, l, 2729, 4625, TotalReset::Auto);
  return b;
}

Band pageFooter(const BonusLine& l) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {240, 9854, 8010, 375};
  b.controls.push_back(fixedText(1469, 10, "TOTAL DE EMPLEADOS:", 1500));
  b.controls.push_back(fixedText(3146, 10, "Y", 150));
  b.controls.push_back(fixedText(3302, 10, "BONIFICACION PROMEDIO:", 1700));
  b.controls.push_back(fixedText(5542, 10, "EN GENERAL", 800));
  // Carries on across groups: the same three bonuses end at 300, their average by line, not the
  // 375 that averaging the two group results would give.
  figures(b, l, 2729, 4698, TotalReset::Report);
  return b;
}

}  // namespace

// The lambdas keep referring to the caller's line, so it has to live as long as the layout is in
// use.
ReportLayout qaru018(const BonusLine& line) {
  ReportLayout l;
  l.paper = letterPaper();
  // The body fits exactly between its neighbours: the header ends at 219 + 1125 = 1344, where the
  // area starts, and 1344 + 8510 = 9854 is the top of the page footer. Changing one height moves
  // the others, and kBonusGeometry repeats the area.
  l.area = {219, 1344, 8021, 8510};
  l.font = Font{};
  l.pageHeader = pageHeader();
  l.pageFooter = pageFooter(line);
  l.breaks.push_back(classificationBreak(kBonusGroup, groupHeader(), groupFooter(line)));
  l.details.push_back(detail(line));
  return l;
}

}  // namespace qaru::layouts
