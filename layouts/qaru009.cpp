/*
 * Assembles two budget reports from bands of controls: one breaks on the classification and closes
 * each group with figures, the other runs as a single list. Both share the header top, the name
 * and hourly salary columns, and the count and average pair. Lambdas read the dictionary records,
 * the globals and the caller's BudgetLine when they run, not while the layout is built, so that
 * data must be current for the row being printed. Bands are filled first and then moved into the
 * layout.
 */
#include "layouts/qaru009.hpp"

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

// The top of both page headers: company, system, reference, user, title,
// caption, page number, date and time.
Band pageHeader(At at, const char* reference, const char* title) {
  // The lambdas capture this reference, which names the dictionary's global object and not a
  // local, so they stay usable after the function returns. A local copy captured the same way
  // would dangle.
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = at;
  std::vector<Control>& c = b.controls;
  c.push_back(imageAt(52, 21, 500, 600, "KELDOR.JPG").named("logo"));
  c.push_back(shownValue(740, 21, [&g] { return Value(g.empresa.str()); }, "@s100", 4500));
  c.push_back(fixedText(740, 198, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(740, 365, reference, 1500));
  c.push_back(shownValue(2300, 365, [&g] { return Value(g.usuario.str()); }, "@s12", 800));
  c.push_back(fixedText(3000, 198, title, 3000).aligned(Align::Center));
  c.push_back(shownValue(3500, 365, [&g] { return Value(g.string99.str()); }, "@s20", 2000, Align::Center));
  c.push_back(pageNumberAt(6500, 21, "pPagina <<<#p").sized(1000, kReportLine));
  addRunDateAndTime(c, {.labelX = 6000, .valueX = 6700, .dateY = 198, .timeY = 365, .labelWidth = 650});
  return b;
}

// The name comes from the module globals, not from the employee record, so it must be composed
// there before the line prints.
Control nameOf(int x, int y) {
  return shownValue(x, y, [] { return Value(glo().apenmb.str()); }, "@s35", 2300);
}

// Captures the caller's line by reference and reads the salary afresh on each run. The amount is
// held in whole units, so the two decimals of the picture print as zeros.
Control hourly(int x, int y, const BudgetLine& l) {
  return shownValue(x, y, [&l] { return Value(static_cast<double>(l.sala_hor)); }, "@n-12.2", 900,
                    Align::Right);
}

// The count (the sum of LOC:NRO) and the average hourly salary.
void figures(Band& b, const BudgetLine& l, int y, int countX, int averageX, const char* picture,
             TotalReset reset) {
  Control count = lineCount(countX, y, l.nro, kBudgetDetail, "@n-5", 400).resetOn(reset);
  Control average =
      averageAt(averageX, y, [&l] { return Value(static_cast<double>(l.sala_hor)); }, picture);
  // The setters change the control in place, so they must run before it is moved into the band.
  // Tallying names the detail band whose lines feed the average, the same band the count uses.
  average.sized(1000, kReportLine).aligned(Align::Right).tallying({kBudgetDetail}).resetOn(reset);
  b.controls.push_back(std::move(count));
  b.controls.push_back(std::move(average));
}

}  // namespace

// The layout keeps references to the line, so the caller's object must outlive it and be updated
// in place; a temporary would leave the lambdas dangling.
ReportLayout qaru009(const BudgetLine& line) {
  const dict::Globals& g = dict::glo();
  ReportLayout l;
  l.paper = userPaper(9000, 11000);
  // kBudgetGeometry repeats this area, the paper size and the detail height of 198 as text, so a
  // change here needs the same change there.
  l.area = {229, 896, 8260, 9365};
  l.font = Font{};
  l.pageHeader = pageHeader({229, 229, 8260, 688}, "Ref - Zebo:RptPres",
                            "ARCHIVO DE PRESUPUESTO DEL PERSONAL");
  Band header;
  header.name = "RPT:GROUPHEADER";
  // The column titles sit at 240 in this band, below the classification texts at 21, so they print
  // again with each group.
  header.at.height = 438;
  std::vector<Control>& h = header.controls;
  addClassificationGroupTexts(
      h, {.y = 21, .fieldsX = 100, .valueX = 1600, .descriptionX = 3100,
          .fieldsWidth = 1400, .valueWidth = 1400, .descriptionWidth = 3500});
  h.push_back(fixedText(100, 240, "Empleado", 800));
  h.push_back(fixedText(1000, 240, "Apellidos          Nombres", 2000));
  h.push_back(fixedText(3400, 240, "Contrato de Trabajo", 1500));
  h.push_back(fixedText(5300, 240, "Regimen Laboral", 1300));
  h.push_back(fixedText(7100, 240, "Sal. Bás/Hora", 1000));
  Band detail;
  detail.name = kBudgetDetail;
  detail.at.height = 198;
  std::vector<Control>& d = detail.controls;
  d.push_back(shownValue(100, 10, [] { return Value(dict::emp().empleado.str()); }, "@s12", 850));
  d.push_back(nameOf(1000, 10));
  d.push_back(shownValue(3400, 10, [] { return Value(dict::ctb().descripcion.str()); }, "@s30", 1850));
  d.push_back(shownValue(5300, 10, [] { return Value(dict::rel().descripcion.str()); }, "@s25", 1750));
  d.push_back(hourly(7150, 10, line));
  d.push_back(shownValue(8100, 10, [&line] { return Value(line.nro); }, "@n-3", 150).hide());
  Band footer;
  footer.name = kBudgetFooter;
  footer.at.height = 167;
  footer.controls.push_back(fixedText(1000, 0, "Nro de Empleados:", 1150));
  footer.controls.push_back(fixedText(2700, 0, "Prom. Sal. Básico/Hora:", 1400));
  footer.controls.push_back(fixedText(5200, 0, "Por", 250));
  footer.controls.push_back(shownValue(5500, 0, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  // These figures belong to one group, while the page footer's carry on through the report. With
  // nro at 1, groups with salaries 10, 20 and then 60 give counts 2 and 1 and averages 15 and 60;
  // the page footer ends at 3 and 30, an average over lines and not over groups.
  figures(footer, line, 0, 2200, 4100, "@n-13.2", TotalReset::Auto);
  Band page;
  page.name = "RPT:PAGEFOOTER";
  page.at = {229, 10260, 8260, 240};
  page.controls.push_back(fixedText(800, 31, "Total de Empleados:", 1300));
  page.controls.push_back(fixedText(2700, 31, "Prom. Sal. Básico/Hora:", 1400));
  page.controls.push_back(fixedText(5200, 31, "En General", 800));
  figures(page, line, 31, 2200, 4100, "@n-12.2", TotalReset::Report);
  l.pageFooter = std::move(page);
  // Header and footer are handed over here, so h and the two bands must not be used afterwards.
  l.breaks.push_back(classificationBreak("GLO:RPMTO", std::move(header), std::move(footer)));
  l.details.push_back(std::move(detail));
  return l;
}

ReportLayout qaru012(const BudgetLine& line) {
  ReportLayout l;
  l.paper = userPaper(11000, 11000);
  l.area = {240, 1292, 8740, 8990};
  l.font = Font{};
  // Without groups the column titles belong to the page header. They are added at 850, which is
  // why this header is 1063 high and the grouped report's is 688.
  Band header = pageHeader({229, 219, 8740, 1063}, "Ref - Zebo:RptPresND",
                           "ARCHIVO PRESUPUESTO DEL PERSONAL");
  std::vector<Control>& h = header.controls;
  h.push_back(fixedText(100, 850, "Empleado", 800));
  h.push_back(fixedText(1000, 850, "Apellidos          Nombres", 2000));
  h.push_back(fixedText(3400, 850, "Tipo de Contrato", 1300));
  h.push_back(fixedText(5300, 850, "F. Antiguedad", 900));
  h.push_back(fixedText(6300, 850, "Sal. Bás/Hora", 1000));
  h.push_back(fixedText(7400, 850, "Regimen", 800));
  l.pageHeader = std::move(header);
  Band detail;
  detail.name = kBudgetDetail;
  detail.at.height = 188;
  std::vector<Control>& d = detail.controls;
  d.push_back(shownValue(100, 10, [] { return Value(dict::emp().empleado.str()); }, "@s12", 850));
  d.push_back(nameOf(1000, 10));
  d.push_back(shownValue(3400, 10, [] { return Value(dict::ctb().descripcion.str()); }, "@s30", 1850));
  d.push_back(shownValue(5300, 10, [] { return Value(dict::emp().f_antiguedad); }, "@d6.", 800, Align::Right));
  d.push_back(hourly(6300, 10, line));
  d.push_back(shownValue(7400, 10, [] { return Value(dict::rel().descripcion.str()); }, "@s20", 1300));
  d.push_back(shownValue(8600, 10, [&line] { return Value(line.nro); }, "@n-3", 100).hide());
  d.push_back(shownValue(8700, 10, [&line] { return Value(line.nro); }, "@n-3", 100).hide());
  Band page;
  page.name = "RPT:PAGEFOOTER";
  page.at = {229, 10260, 8740, 240};
  page.controls.push_back(fixedText(800, 31, "TOTAL DE EMPLEADOS:", 1350));
  page.controls.push_back(fixedText(2700, 31, "PROM. SAL. BASICO/HORA:", 1500));
  page.controls.push_back(fixedText(5200, 31, "EN GENERAL", 800));
  figures(page, line, 31, 2200, 4100, "@n-12.2", TotalReset::Report);
  l.pageFooter = std::move(page);
  l.details.push_back(std::move(detail));
  return l;
}

}  // namespace qaru::layouts
