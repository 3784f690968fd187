/*
 * Builds the salary increases report on letter paper from small functions, one per band, which
 * qaru017 joins around a classification break. The detail mixes dictionary records, module globals
 * and the caller's IncreaseLine, read by lambdas when they run. Both footers count the same detail
 * band and differ in when the count starts over.
 */
#include "layouts/qaru017.hpp"

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

Band pageHeader() {
  const dict::Globals& g = dict::glo();
  // Two sets of globals meet here: the dictionary's hold the company, user and caption, the
  // module's hold the two dates of the range. Both are captured as references to lasting objects.
  const ModuleGlobals& m = glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {229, 219, 8021, 1104};
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(281, 21, [&g] { return Value(g.empresa.str()); }, "@s40", 3573, Align::Center));
  c.push_back(fixedText(3365, 177, "AUMENTOS Y PROMOCIONES DEL PERSONAL", 2667).aligned(Align::Center));
  c.push_back(fixedText(802, 198, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(802, 365, "Ref - Zebo:RptAumento", 1400));
  c.push_back(shownValue(2281, 365, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(fixedText(3760, 333, "ENTRE", 400));
  c.push_back(shownValue(4198, 333, [&m] { return Value(m.f_d); }, "@d6.", 650));
  c.push_back(fixedText(4875, 333, "Y", 150));
  c.push_back(shownValue(5042, 333, [&m] { return Value(m.f_h); }, "@d6.", 650));
  c.push_back(shownValue(3344, 542, [&g] { return Value(g.string99.str()); }, "@s20", 1802, Align::Center));
  c.push_back(pageNumberAt(6438, 10, "pPagina <<<#p").sized(1000, kReportLine));
  addRunDateAndTime(c);
  c.push_back(imageAt(83, 125, 573, 729, "KELDOR.JPG").named("logo"));
  c.push_back(fixedText(250, 865, "APELLIDOS          NOMBRES", 2000));
  c.push_back(fixedText(2677, 865, "DESCRIPCION DEL OFICIO", 2000));
  c.push_back(fixedText(5542, 865, "CICLO", 500));
  c.push_back(fixedText(6177, 865, "SAL. BASICO", 800));
  c.push_back(fixedText(6990, 865, "F. ULT SALARIO", 1000));
  return b;
}

// The widths leave a gap between columns: the fields end at 94 + 1950 = 2044 before the value at
// 2094, and the value ends at 4044 before the description at 4073.
Band groupHeader() {
  return classificationGroupHeader(
      281, {.y = 73, .fieldsX = 94, .valueX = 2094, .descriptionX = 4073,
            .fieldsWidth = 1950, .valueWidth = 1950, .descriptionWidth = 3900,
            .fieldsPicture = "@s30", .valuePicture = "@s30"});
}

// The band takes its name from kIncreaseDetail, which the footers pass to their counts; a
// different name here would cut the counts off from these lines.
Band detail(const IncreaseLine& l) {
  const ModuleGlobals& m = glo();
  Band b;
  b.name = kIncreaseDetail;
  b.at.height = 208;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(250, 21, [&m] { return Value(m.apenmb.str()); }, "@s35", 2400));
  c.push_back(shownValue(2677, 21, [] { return Value(dict::ofi().descripcion.str()); }, "@s40", 2650));
  c.push_back(shownValue(5354, 21, [] { return Value(dict::hsl().salario); }, "@n11", 700, Align::Right));
  // @n15.2 where the form has @n12.2: ten million a month or more would print as "#".
  c.push_back(shownValue(6167, 21, [&l] { return Value(l.salario); }, "@n15.2", 800, Align::Right));
  c.push_back(shownValue(7094, 21, [] { return Value(dict::hsl().f_aumento); }, "@d6.", 700, Align::Right));
  c.push_back(shownValue(7823, 31, [&l] { return Value(l.nro); }, "@n1", 150).hide());
  return b;
}

Band groupFooter(const IncreaseLine& l) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPFOOTER";
  b.at.height = 313;
  b.controls.push_back(fixedText(2333, 31, "TOTAL DE EMPLEADOS POR", 1500));
  b.controls.push_back(shownValue(3833, 31, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  b.controls.push_back(lineCount(5260, 31, l.nro, kIncreaseDetail, "@n-5"));
  return b;
}

// Counts through the whole report. With nro at 1, groups of 4 and 6 lines show 4 and 6 in their
// own footers, and this count reaches 10 after the second.
Band pageFooter(const IncreaseLine& l) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {229, 10260, 8010, 240};
  b.controls.push_back(fixedText(2844, 31, "TOTAL DE EMPLEADOS EN GENERAL:", 2000));
  b.controls.push_back(lineCount(4854, 31, l.nro, kIncreaseDetail, "@n-5").resetOn(TotalReset::Report));
  return b;
}

}  // namespace

// The line must outlive the returned layout, because the detail's lambdas hold a reference to it.
ReportLayout qaru017(const IncreaseLine& line) {
  ReportLayout l;
  l.paper = letterPaper();
  // The same area and the detail height of 208 are written out in kIncreaseGeometry; change them
  // together.
  l.area = {219, 1313, 8010, 8958};
  l.font = Font{};
  l.pageHeader = pageHeader();
  l.pageFooter = pageFooter(line);
  l.breaks.push_back(classificationBreak(kIncreaseGroup, groupHeader(), groupFooter(line)));
  l.details.push_back(detail(line));
  return l;
}

}  // namespace qaru::layouts
