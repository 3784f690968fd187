/*
 * Builds the salary caps report with classification groups, and supplies the frame and detail line
 * that the unclassified list reuses. salaryCapsLayout sets the paper, area, page header and page
 * footer; a report then adds its own breaks and the band from salaryCapsDetail. Values are reached
 * through getters that run later, so the caller's line and the table records must be current when
 * a band prints. The counts and the average find their lines through the band name
 * kSalaryCapsDetail.
 */
#include "layouts/qaru073.hpp"

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

// Headings are placed by hand to match the x positions in salaryCapsDetail, so a column has to be
// moved in both functions.
Band pageHeader(const SalaryCapsLine& l) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {240, 240, 7750, 1104};
  std::vector<Control>& c = b.controls;
  c.push_back(imageAt(40, 20, 573, 729, "KELDOR.JPG").named("logo"));
  c.push_back(shownValue(700, 10, [&g] { return Value(g.empresa.str()); }, "@s100", 5400, Align::Center));
  c.push_back(pageNumberAt(6600, 10, "pPagina <<<#p").sized(1100, kReportLine));
  c.push_back(fixedText(700, 210, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(2200, 210, "HISTORIA SALARIAL POR TOPES", 3400).aligned(Align::Center));
  c.push_back(fixedText(5650, 210, "Fecha :", 650).aligned(Align::Right));
  c.push_back(shownValue(6350, 210, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(700, 380, "Ref - Zebo:RptTopeSal", 1450));
  c.push_back(shownValue(2200, 380, [&l] { return Value(l.string100); }, "@s20", 3400, Align::Center));
  c.push_back(fixedText(5650, 380, "Hora :", 650).aligned(Align::Right));
  c.push_back(shownValue(6350, 380, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(shownValue(700, 550, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(shownValue(2200, 550, [&l] { return Value(l.string99); }, "@s40", 3400, Align::Center));
  c.push_back(fixedText(6050, 760, "Salario", 1650).aligned(Align::Center));
  c.push_back(lineAt(6100, 930, 7700, 930));
  c.push_back(fixedText(0, 940, "Nro.", 400).aligned(Align::Right));
  c.push_back(fixedText(450, 940, "Cédula", 900));
  c.push_back(fixedText(1400, 940, "Apellidos          Nombres", 2500));
  c.push_back(fixedText(3950, 940, "F.Antiguedad", 700));
  c.push_back(fixedText(4650, 940, "F. Nacimiento", 700));
  c.push_back(fixedText(5350, 940, "Aumento", 700));
  c.push_back(fixedText(6050, 940, "Ciclo", 800).aligned(Align::Right));
  c.push_back(fixedText(6850, 940, "Mensual", 850).aligned(Align::Right));
  return b;
}

// The caller passes the averaged value and its picture because the two lists keep the monthly
// salary in different places.
Band pageFooter(const SalaryCapsLine& l, Getter average, const std::string& averagePicture) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {240, 10375, 7760, 271};
  b.controls.push_back(fixedText(300, 50, "TOTAL GENERAL EMPLEADOS", 2000));
  // TotalReset::Report keeps the count running across pages: with 40 lines on page one and 35 on
  // page two, the second foot shows 75.
  b.controls.push_back(lineCount(2300, 50, l.nro, kSalaryCapsDetail, "@n9", 700).resetOn(TotalReset::Report));
  Control mean = averageAt(5100, 50, std::move(average), averagePicture);
  // The average takes in one value per detail band, so headers and footers do not weigh in.
  // Salaries of 1000, 2000 and 6000 give 3000. Like the count beside it, it runs on over the whole
  // report.
  mean.sized(1100, kReportLine).aligned(Align::Right).tallying({kSalaryCapsDetail}).resetOn(
      TotalReset::Report);
  b.controls.push_back(fixedText(3300, 50, "Y PROMEDIO SALARIAL", 1700));
  b.controls.push_back(std::move(mean));
  return b;
}

Band groupFooter(const SalaryCapsLine& l) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPFOOTER";
  b.at.height = 219;
  b.controls.push_back(fixedText(1400, 10, "TOTAL DE EMPLEADOS POR", 1700));
  b.controls.push_back(shownValue(3150, 10, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  // Counts the same detail lines as the page footer but sets no reset of its own, so the one
  // chosen by lineCount applies.
  b.controls.push_back(lineCount(4600, 10, l.nro, kSalaryCapsDetail, "@n-5", 700));
  return b;
}

}  // namespace

// Returns a frame without breaks or details; the caller must add at least a detail band named
// kSalaryCapsDetail, or the footer has nothing to tally. The line is held by reference and must
// outlive the layout.
ReportLayout salaryCapsLayout(const SalaryCapsLine& line, Getter average,
                              const std::string& averagePicture) {
  ReportLayout l;
  l.paper = letterPaper();
  l.area = {240, 1333, 7760, 9052};
  l.font = Font{};
  l.pageHeader = pageHeader(line);
  l.pageFooter = pageFooter(line, std::move(average), averagePicture);
  return l;
}

// The identity number and the two dates before the raise come from the current employee record in
// both lists, while the columns in own come from wherever the calling report keeps them. Both
// sources must be on the same employee when the line prints.
Band salaryCapsDetail(const SalaryCapsLine& l, const SalaryCapsColumns& own) {
  Band b;
  b.name = kSalaryCapsDetail;
  b.at.height = 198;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(0, 10, [&l] { return Value(l.csc); }, "@n-5", 400, Align::Right));
  c.push_back(shownValue(450, 10, [] { return Value(dict::emp().docto_ident.str()); }, "@s12", 900));
  c.push_back(shownValue(1400, 10, own.name, "@s35", 2500));
  c.push_back(shownValue(3950, 10, [] { return Value(dict::emp().f_antiguedad); }, "@d6.", 700));
  c.push_back(shownValue(4650, 10, [] { return Value(dict::emp().f_nace); }, "@d6.", 700));
  c.push_back(shownValue(5350, 10, own.raise, "@d6.", 700));
  c.push_back(shownValue(6050, 10, own.cycle, own.cyclePicture, 800, Align::Right));
  // Starts 200 to the left of its heading to make room for long amounts, yet keeps the same right
  // edge: 6650 + 1050 = 7700, as 6850 + 850 in the header.
  c.push_back(shownValue(6650, 10, own.monthly, own.monthlyPicture, 1050, Align::Right));
  c.push_back(shownValue(7700, 10, [&l] { return Value(l.nro); }, "@n2", 60).hide());
  return b;
}

ReportLayout qaru073(const SalaryCapsLine& line) {
  // A monthly salary of ten million or more would not fit the form's @n12.2.
  ReportLayout l = salaryCapsLayout(line, [&line] { return Value(line.salario); }, "@n15.2");
  // The break opens with a header 229 high and closes with the group's head count.
  l.breaks.push_back(classificationBreak(kSalaryCapsGroup, classificationGroupHeader(229), groupFooter(line)));
  const ModuleGlobals& m = glo();
  // The raise date and cycle salary are read straight from the current salary history record, but
  // the monthly salary comes from the line. The footer averages that same line.salario, so it is
  // the mean of the figures as shown, already rounded.
  l.details.push_back(salaryCapsDetail(
      line, {.name = [&m] { return Value(m.apenmb.str()); },
             .raise = [] { return Value(dict::hsl().f_aumento); },
             .cycle = [] { return Value(dict::hsl().salario); },
             .cyclePicture = "@n11",
             .monthly = [&line] { return Value(line.salario); },
             .monthlyPicture = "@n15.2"}));
  return l;
}

}  // namespace qaru::layouts
