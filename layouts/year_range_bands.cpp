/*
 * Builds the bands and breaks from which the year-range reports are put together. Most values are
 * not copied in: controls hold closures that read the dictionary globals, the employee and salary
 * records, the range queue's buffer or the caller's YearRangeLine when they are evaluated. That
 * line must therefore outlive the layout, and the records must be loaded before a band is printed.
 * The two breaks and the general footer share one routine for counts and averages, which tallies
 * the employee band by name and differs between them in pictures and in when the totals reset.
 */
#include "layouts/year_range_bands.hpp"

#include <utility>

#include "frame/globals.hpp"
#include "frame/module_queues.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts::year_ranges {

namespace {
using report::Align;
using report::At;
using report::Band;
using report::Break;
using report::Control;
using report::Font;
using report::TotalReset;
using report::averageAt;
using report::imageAt;
using report::lineAt;
using report::pageNumberAt;
using report::sumAt;

// The columns of the employee line and of the headings above it.
constexpr int kCode = 0, kName = 830, kStart = 3150, kHired = 3850, kYears = 4580, kCycle = 5140,
              kMonthly = 5930, kIndemnity = 6900, kNumber = 7900;
// Width of the full rules. The last employee field starts at 7900 and is 100 wide, so it ends
// exactly here.
constexpr int kWide = 8000;

// The range record now in the queue's buffer. The closures call this on evaluation, so what prints
// is the record loaded at that moment, not the one present when the band was built.
const QcllRecord& range() { return moduleQueues().qcll.buffer(); }

Control line(int y) { return lineAt(0, y, kWide, y); }

// The number of lines (the sum of LOC:NRO) and the averages of the monthly
// salary and of the indemnity, with the label of the indemnity's.
void figures(std::vector<Control>& c, const YearRangeLine& l, int y, const char* countPicture,
             const char* indemnityPicture, const char* labelPicture, TotalReset reset) {
  // The row is laid out left to right and leaves the space from 6550 on free, where each caller
  // adds its own text saying what the figures cover.
  c.push_back(fixedText(150, y, "Nro de Empleados", 1100));
  c.push_back(lineCount(1300, y, l.nro, kYearRangeEmployee, countPicture, 450).resetOn(reset));
  c.push_back(fixedText(2000, y, "Sal. Promedio", 900));
  Control salary = averageAt(2950, y, [&l] { return Value(l.salario); }, "@n-13.2");
  // The average is tied to the employee band by name, so it takes in employee lines and not
  // headings or summary rows. It must be the same name that employeeLine gives its band.
  salary.sized(1000, kReportLine).aligned(Align::Right).tallying({kYearRangeEmployee}).resetOn(reset);
  c.push_back(std::move(salary));
  // The label is read from the line instead of being fixed text, because the wording of the
  // indemnity's average is set by the report.
  c.push_back(shownValue(4150, y, [&l] { return Value(l.string); }, labelPicture, 1150));
  Control indemnity = averageAt(5300, y, [&l] { return Value(l.indem); }, indemnityPicture);
  indemnity.sized(1100, kReportLine).aligned(Align::Right).tallying({kYearRangeEmployee}).resetOn(reset);
  c.push_back(std::move(indemnity));
}

}  // namespace

Band pageHeader(At at, const YearRangeLine& l, const PageHeaderText& text) {
  // As g is itself a reference, the closures below go on reaching the dictionary globals after
  // this function has returned.
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = at;
  std::vector<Control>& c = b.controls;
  // Rows a little closer than a line's height: the captions below the kind
  // must end above the report area.
  constexpr int kRow = 150;
  c.push_back(imageAt(21, 10, 600, 700, "KELDOR.JPG").named("logo"));
  // From 740 with a width of 5400 the name ends at 6140, short of the page number at 6600.
  // Centring works within that box, not across the page.
  c.push_back(shownValue(740, 10, [&g] { return Value(g.empresa.str()); }, text.companyPicture, 5400,
                         text.companyCentred ? Align::Center : Align::Left));
  c.push_back(pageNumberAt(6600, 10, "pPagina <<<#p").sized(1300, kReportLine));
  Font title;
  title.points = 10;
  title.bold = true;
  // The box runs from 2000 to 6000, so its middle is 4000, the middle of the 8000 width, and it
  // stops before the date label at 6100.
  c.push_back(fixedText(2000, 10 + kRow, "INFORME EMPLEADOS  POR RANGO DE AÑOS", 4000)
                  .aligned(Align::Center)
                  .inFont(title));
  c.push_back(fixedText(740, 10 + kRow, "Sistema - Tornavex", 1300));
  c.push_back(fixedText(6100, 10 + kRow, "Fecha :", 650).aligned(Align::Right));
  c.push_back(shownValue(6800, 10 + kRow, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(shownValue(3000, 10 + 2 * kRow, [&l] { return Value(l.string99); }, "@s20", 2000,
                         Align::Center));
  c.push_back(fixedText(740, 10 + 2 * kRow, text.reference, 1600));
  c.push_back(shownValue(2350, 10 + 2 * kRow, [&g] { return Value(g.usuario.str()); }, "@s12", 800));
  c.push_back(fixedText(6100, 10 + 2 * kRow, "Hora :", 650).aligned(Align::Right));
  c.push_back(shownValue(6800, 10 + 2 * kRow, [&g] { return Value(g.hora); }, "@t4.", 900));
  // The rows above stand at 10, 160 and 310, so captions start at 460 and go on at 610, 760 and so
  // forth. The band's height comes from the caller's position and does not grow with them.
  int y = 10 + 3 * kRow;
  for (const std::string& caption : text.captions) {
    c.push_back(fixedText(3000, y, caption, 2000).aligned(Align::Center));
    y += kRow;
  }
  return b;
}

Band employeeLine(const YearRangeLine& l, int height, bool shown) {
  // Unqualified, glo() gives the module's globals, a different object from the dictionary globals
  // that dict::glo() returns elsewhere here.
  const ModuleGlobals& m = glo();
  Band b;
  b.name = kYearRangeEmployee;
  b.at.height = height;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(kCode, 10, [] { return Value(dict::emp().empleado.str()); }, "@s12", 800));
  c.push_back(shownValue(kName, 10, [&m] { return Value(m.apenmb.str()); }, "@s35", 2300));
  c.push_back(shownValue(kStart, 10, [&l] { return Value(l.tip_fecha); }, "@d6.", 680, Align::Right));
  c.push_back(shownValue(kHired, 10, [] { return Value(dict::emp().f_ingreso); }, "@d6.", 640,
                         Align::Right));
  c.push_back(shownValue(kYears, 10, [&l] { return Value(l.t_anos); }, "@n7.2", 500, Align::Right));
  // The cycle salary comes straight from the salary record, while the monthly one beside it is the
  // figure the report has put in the line. Both must belong to the same employee when the band
  // prints.
  c.push_back(shownValue(kCycle, 10, [] { return Value(dict::hsl().salario); }, "@n11", 760,
                         Align::Right));
  c.push_back(shownValue(kMonthly, 10, [&l] { return Value(l.salario); }, "@n-13.2", 920,
                         Align::Right));
  c.push_back(shownValue(kIndemnity, 10, [&l] { return Value(l.indem); }, "@N14.2b", 960,
                         Align::Right));
  // Hidden in both modes: the 1 that each line adds to the counts is not meant to be read.
  c.push_back(shownValue(kNumber, 10, [&l] { return Value(l.nro); }, "@n-2", 100).hide());
  if (shown) {
    // The rule follows the height given: with 260 it stands at 240, with 219 at 199.
    c.push_back(line(height - 20));
  } else {
    // Runs after the last field is added, so it reaches them all. The controls stay in the band
    // instead of being left out, and the band keeps the name the totals look for.
    for (Control& control : c) control.hide();
  }
  return b;
}

Break classificationBreak(const YearRangeLine& l, bool descriptionAfterValue) {
  const dict::Globals& g = dict::glo();
  Band header;
  header.name = "RPT:GROUPHEADER";
  // One row takes 229. The other arrangement takes 396, as it puts the value on a second row at
  // 219, beneath a rule at 208.
  header.at.height = descriptionAfterValue ? 229 : 396;
  std::vector<Control>& h = header.controls;
  h.push_back(shownValue(0, 21, [&g] { return Value(g.camrpmto.str()); }, "@s20", 1400));
  if (descriptionAfterValue) {
    h.push_back(shownValue(1500, 21, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
    h.push_back(shownValue(3000, 21, [&g] { return Value(g.descpmto.str()); }, "@s50", 3500));
  } else {
    h.push_back(shownValue(1500, 21, [&g] { return Value(g.descpmto.str()); }, "@s50", 3500));
    h.push_back(line(208));
    h.push_back(shownValue(0, 219, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  }
  Band footer;
  footer.name = kYearRangeGroupFooter;
  footer.at.height = 250;
  std::vector<Control>& f = footer.controls;
  figures(f, l, 21, "@n-3", "@n15.2b", "@s20", TotalReset::Auto);
  f.push_back(fixedText(6550, 21, "Por:", 300));
  // Starts at 6870 and is 1130 wide, ending at 8000 in line with the rule below.
  f.push_back(shownValue(6870, 21, [&g] { return Value(g.rpmto.str()); }, "@s20", 1130));
  f.push_back(line(229));
  // The namespace is needed: inside year_ranges the bare name finds this very function, which
  // takes other arguments, and hides the shared helper.
  return layouts::classificationBreak("GLO:RPMTO", std::move(header), std::move(footer));
}

Break rangeBreak(const YearRangeLine& l) {
  Band header;
  header.name = "RPT:RANGEHEADER";
  header.at.height = 438;
  std::vector<Control>& h = header.controls;
  h.push_back(fixedText(150, 31, "RANGO", 450));
  // The range's number comes from the queue's buffer but its limits from the line, so both must
  // describe the same range when this header is evaluated.
  h.push_back(shownValue(620, 31, [] { return Value(range().rango); }, "@n-4", 300, Align::Right));
  h.push_back(fixedText(1100, 31, "DESDE", 450));
  h.push_back(shownValue(1570, 31, [&l] { return Value(l.lim_inf); }, "@n-4", 300, Align::Right));
  h.push_back(fixedText(2050, 31, "HASTA", 450));
  h.push_back(shownValue(2520, 31, [&l] { return Value(l.lim_sup); }, "@n-4", 300, Align::Right));
  h.push_back(fixedText(2900, 31, "AÑOS", 400));
  h.push_back(fixedText(kCode, 229, "Empleado", 800));
  h.push_back(fixedText(kName, 229, "Apellido          Nombre", 2300));
  // Starts 150 left of its column and is 850 wide, so it runs from 3000 to 3850 and ends where the
  // hire date's column begins. That gives the variable heading more room than the 680 of the date
  // beneath it.
  h.push_back(shownValue(kStart - 150, 229, [&l] { return Value(l.desc_fecha); }, "@s15", 850,
                         Align::Center));
  h.push_back(fixedText(kHired, 229, "F. Ingreso", 640).aligned(Align::Right));
  h.push_back(shownValue(kYears - 20, 229, [&l] { return Value(l.d_anos); }, "@s12", 560,
                         Align::Center));
  h.push_back(fixedText(kCycle, 229, "S. Ciclo", 760).aligned(Align::Right));
  h.push_back(fixedText(kMonthly, 229, "S. Mensual", 920).aligned(Align::Right));
  h.push_back(shownValue(kIndemnity, 229, [&l] { return Value(l.desc_indem); }, "@s15", 1000,
                         Align::Center));
  h.push_back(line(417));
  Band footer;
  footer.name = "RPT:RANGEFOOTER";
  footer.at.height = 250;
  std::vector<Control>& f = footer.controls;
  figures(f, l, 21, "@n-4", "@N-15.2b", "@s20", TotalReset::Auto);
  f.push_back(fixedText(6550, 21, "Por Rango:", 700));
  f.push_back(shownValue(7300, 21, [] { return Value(range().rango); }, "@n-4", 300, Align::Right));
  f.push_back(line(229));
  Break b;
  b.name = "GLO:POS";
  // Groups by the module's position value, not by the limits or number printed. Employees of one
  // range must therefore arrive together with the same value, or the range would be split into
  // several groups.
  b.key = [] { return Value(glo().pos); };
  b.header = std::move(header);
  b.footer = std::move(footer);
  return b;
}

// The frame is a rule above and one below, from 2000 to 6000. Texts and height are the same
// without it, so the choice does not move the headings.
Band summaryHeading(bool framed) {
  Band b;
  b.name = kYearRangeSummaryHeading;
  b.at.height = 521;
  std::vector<Control>& c = b.controls;
  if (framed) c.push_back(lineAt(2000, 21, 6000, 21));
  c.push_back(fixedText(3400, 83, "RESUMEN", 1200).aligned(Align::Center));
  // The three columns have the same starts and widths as in summaryRow, and both align right, so
  // figures end under their headings at 3000, 4000 and 5600. Change them together.
  c.push_back(fixedText(2300, 292, "Desde", 700).aligned(Align::Right));
  c.push_back(fixedText(3300, 292, "Hasta", 700).aligned(Align::Right));
  c.push_back(fixedText(4300, 292, "Nro de Personas", 1300).aligned(Align::Right));
  if (framed) c.push_back(lineAt(2000, 490, 6000, 490));
  return b;
}

// Prints the range now in the queue's buffer, so the caller has to load each record before
// printing its row.
Band summaryRow(bool framed) {
  Band b;
  b.name = kYearRangeSummaryRow;
  // The framed row is taller to make room for its lower rule at 219, which would fall outside a
  // height of 198.
  b.at.height = framed ? 240 : 198;
  std::vector<Control>& c = b.controls;
  if (framed) c.push_back(lineAt(2000, 0, 6000, 0));
  c.push_back(shownValue(2300, 21, [] { return Value(range().lim_inf); }, "@n-4", 700, Align::Right));
  c.push_back(shownValue(3300, 21, [] { return Value(range().lim_sup); }, "@n-4", 700, Align::Right));
  c.push_back(
      shownValue(4300, 21, [] { return Value(range().contador); }, "@n-4", 1300, Align::Right));
  if (framed) c.push_back(lineAt(2000, 219, 6000, 219));
  return b;
}

Band generalFooter(At at, const YearRangeLine& l) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = at;
  // Report in place of the breaks' Auto keeps these figures from starting again at each group or
  // range, so they cover the lines of the whole report so far.
  figures(b.controls, l, 42, "@n-3", "@n15.2b", "@s15", TotalReset::Report);
  b.controls.push_back(fixedText(6550, 42, "En General", 800));
  return b;
}

}  // namespace qaru::layouts::year_ranges
