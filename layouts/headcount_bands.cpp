/*
 * Supplies the parts of two families of headcount reports, people per code and people per years,
 * for callers to put together. fieldLayout and yearsLayout set just paper, area and font; headers,
 * details, breaks and footers come from the other functions and have to be attached by the caller.
 * Totals find their lines by band name, so a detail must be added under the name its counts tally.
 * Getters keep references to the caller's line object, which must outlive the layout.
 */
#include "layouts/headcount_bands.hpp"

#include "frame/globals.hpp"
#include "framework/runtime/picture.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts::headcount {

using namespace report;
using report::Band;
using report::Break;
using report::Control;
using report::Getter;

namespace {

ReportLayout letterLayout(Area area) {
  ReportLayout l;
  l.paper = userPaper(8500, 11000);
  l.area = area;
  l.font = report::Font{};
  return l;
}

}  // namespace

// The areas follow the page bands: the field header ends at 219 + 1000 = 1219 and the body runs
// from 1229 to 10281, before the footer at 10300. For the years, the header ends at 1188, where
// the body starts, and the body ends at 10428, before the footer at 10448. Move them together.
ReportLayout fieldLayout() { return letterLayout({229, 1229, 7865, 9052}); }
ReportLayout yearsLayout() { return letterLayout({229, 1188, 7865, 9240}); }

// The caller builds subtitle with its own position and text; it is taken by value and moved into
// the band. The fixed title ends in "POR" and l.string completes it.
Band fieldPageHeader(const HeadcountLine& l, const char* reference, Control subtitle) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {229, 219, 7865, 1000};
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(802, 10, [&g] { return Value(g.empresa.str()); }, "@s100", 5000));
  c.push_back(pageNumberAt(6438, 10, "pPagina <<<#p").sized(1000, kReportLine));
  c.push_back(fixedText(802, 198, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(2400, 198, "INFORME DE NRO DE PERSONAS POR", 2300));
  c.push_back(shownValue(4550, 198, [&l] { return Value(l.string); }, "@s20", 1300));
  c.push_back(fixedText(5979, 198, "Fecha :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(802, 365, reference, 1400));
  c.push_back(shownValue(2281, 365, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(std::move(subtitle));
  c.push_back(fixedText(5979, 365, "Hora :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 365, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(imageAt(83, 125, 573, 729, "KELDOR.JPG").named("logo"));
  c.push_back(fixedText(802, 800, "CODIGO", 1000));
  c.push_back(fixedText(2400, 800, "DESCRIPCION", 2000));
  c.push_back(fixedText(5200, 800, "NUMERO DE PERSONAS", 1600));
  return b;
}

// Each field is hidden, so the band prints no text. It is needed all the same: fieldCount tallies
// nro over this band, and without it the code, group and page totals would have nothing to count.
Band fieldDetail(const HeadcountLine& l) {
  const ModuleGlobals& m = glo();
  Band b;
  b.name = kHeadcountDetail;
  b.at.height = 104;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(802, 0, [] { return Value(dict::emp().empleado.str()); }, "@s12", 800).hide());
  c.push_back(shownValue(1700, 0, [&m] { return Value(m.apenmb.str()); }, "@s35", 2400).hide());
  c.push_back(shownValue(4200, 0, [&l] { return Value(l.nro); }, "@n-9", 600).hide());
  return b;
}

// The reset is left to the caller: codeFooter uses the count as it is, fieldPageFooter changes it
// to run over the whole report.
Control fieldCount(int x, int y, const HeadcountLine& l) {
  return lineCount(x, y, l.nro, kHeadcountDetail, "@n-12", 900);
}

// The name is a parameter, so the same footer can serve under different band names. Class and
// description are read from l when the getters run.
Band codeFooter(const HeadcountLine& l, const char* name) {
  Band b;
  b.name = name;
  b.at.height = 208;
  b.controls.push_back(shownValue(802, 20, [&l] { return Value(l.clase); }, "@s20", 1500));
  b.controls.push_back(shownValue(2400, 20, [&l] { return Value(l.descripcion); }, "@s30", 2700));
  b.controls.push_back(fieldCount(5400, 20, l));
  return b;
}

// Sets just the name and the key. A caller that wants a total per code has to attach a footer,
// such as the one from codeFooter.
Break codeBreak(const HeadcountLine& l) {
  Break code;
  code.name = "LOC:CLASE";
  code.key = [&l] { return Value(l.clase); };
  return code;
}

Band fieldPageFooter(const HeadcountLine& l, const char* label) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {229, 10300, 7865, 240};
  b.controls.push_back(fixedText(2400, 31, label, 2300));
  b.controls.push_back(fieldCount(5400, 31, l).resetOn(TotalReset::Report));
  return b;
}

// Hides the function of the same name in the enclosing namespace. The call below needs its
// layouts:: qualifier, because an unqualified one would find this one-argument version and not
// compile.
Break classificationBreak(Band footer) {
  Band header = classificationGroupHeader(
      229, {.y = 31, .fieldsX = 94, .valueX = 1600, .descriptionX = 3100,
            .fieldsWidth = 1400, .valueWidth = 1400, .descriptionWidth = 3900});
  return layouts::classificationBreak("GLO:RPMTO", std::move(header), std::move(footer));
}

Band yearsPageHeader(const HeadcountYearsLine& l, const char* reference) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {229, 188, 7865, 1000};
  std::vector<Control>& c = b.controls;
  c.push_back(imageAt(83, 52, 573, 729, "KELDOR.JPG").named("logo"));
  c.push_back(shownValue(802, 10, [&g] { return Value(g.empresa.str()); }, "@s40", 4000));
  c.push_back(pageNumberAt(6438, 10, "pPagina <<<#p").sized(1000, kReportLine));
  c.push_back(fixedText(802, 198, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(5979, 198, "Fecha :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(2200, 385, "INFORME DE NUMERO DE EMPLEADO POR", 2700));
  c.push_back(shownValue(4650, 385, [&l] { return Value(l.string); }, "@s16", 1400));
  c.push_back(fixedText(802, 573, reference, 1700));
  c.push_back(shownValue(2550, 573, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(fixedText(5979, 573, "Hora :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 573, [&g] { return Value(g.hora); }, "@t4.", 900));
  // Same x, width and alignment as the years in yearsDetail and yearsBreak, so the heading stands
  // over its figures. Change the three together.
  c.push_back(shownValue(kYearsColumn, 823, [&l] { return Value(l.d_anos); }, "@s15", 1100, Align::Right));
  c.push_back(fixedText(kCountColumn, 823, "NRO DE EMPLEADOS", 1500));
  return b;
}

namespace {

// The years under a whole-number picture, or nothing for an undated line.
Getter yearsShown(const HeadcountYearsLine& l, std::int32_t HeadcountYearsLine::*years,
                  const char* picture, const char* undated) {
  // Formats the number itself and returns text, because one field has to show either a number or a
  // fixed word. The member pointer lets the detail show edad and the group footer t_anos through
  // the same code. picture and undated are kept as bare pointers, so they must live as long as the
  // getter; string literals do.
  return [&l, years, picture, undated] {
    return Value(l.undated ? std::string(undated) : formatPicture(picture, Value(l.*years)));
  };
}

}  // namespace

// The name decides which totals see the line: under kYearsDetail it enters the count and the
// average, under kYearsUndatedDetail the count alone.
Band yearsDetail(const HeadcountYearsLine& l, const char* name) {
  const ModuleGlobals& m = glo();
  Band b;
  b.name = name;
  b.at.height = 156;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(802, 0, [&m] { return Value(m.apenmb.str()); }, "@s35", 2200));
  c.push_back(shownValue(3100, 0, [] { return Value(dict::emp().f_nace); }, "@d6.", 800));
  c.push_back(shownValue(kYearsColumn, 0, yearsShown(l, &HeadcountYearsLine::edad, "@n-9", ""), "",
                         1100, Align::Right));
  c.push_back(shownValue(kCountColumn, 0, [&l] { return Value(l.nro); }, "@n-9", 700, Align::Right));
  return b;
}

// Sums nro over both detail bands, so employees without a date are still counted.
Control yearsCount(int x, int y, const HeadcountYearsLine& l, const char* picture) {
  Control sum = sumAt(x, y, [&l] { return Value(l.nro); }, picture);
  sum.sized(700, kReportLine).aligned(Align::Right).tallying({kYearsDetail, kYearsUndatedDetail});
  return sum;
}

// Leaves the undated band out, since those lines have no years to average. With lines of 30 and 40
// years and one undated, each with nro 1, the count is 3 and the average 35.
Control yearsAverage(int x, int y, const HeadcountYearsLine& l, const char* picture) {
  Control average = averageAt(x, y, [&l] { return Value(l.t_anos); }, picture);
  average.sized(700, kReportLine).aligned(Align::Right).tallying({kYearsDetail});
  return average;
}

// The break has a footer and no header, so the years and their count appear below the lines they
// belong to.
Break yearsBreak(const HeadcountYearsLine& l) {
  Break years;
  years.name = "LOC:T_ANOS";
  // An undated run never joins the employees of 0 years.
  years.key = [&l] { return l.undated ? Value(std::string("Sin fecha")) : Value(l.t_anos); };
  Band f;
  f.name = "RPT:GROUPFOOTER";
  f.at.height = 208;
  // For an undated group this shows "Sin fecha", the same word the key uses, instead of a number
  // of years.
  f.controls.push_back(shownValue(kYearsColumn, 20,
                                  yearsShown(l, &HeadcountYearsLine::t_anos, "@N9", "Sin fecha"),
                                  "", 1100, Align::Right));
  f.controls.push_back(yearsCount(kCountColumn, 20, l, "@n-9"));
  years.footer = std::move(f);
  return years;
}

// Both totals are reset by report, so each page shows the figures reached so far. The count
// includes undated employees and the average does not, so the average cannot be multiplied by this
// count to get back the sum of years.
Band yearsPageFooter(const HeadcountYearsLine& l) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {229, 10448, 7865, 396};
  b.controls.push_back(fixedText(3600, 21, "TOTAL DE EMPLEADOS EN GENERAL:", 2600).aligned(Align::Right));
  b.controls.push_back(yearsCount(kCountColumn, 21, l, "@n-9").resetOn(TotalReset::Report));
  b.controls.push_back(fixedText(3600, 208, "INDICE DE EDAD:", 2600).aligned(Align::Right));
  b.controls.push_back(yearsAverage(kCountColumn, 208, l, "@n9").resetOn(TotalReset::Report));
  return b;
}

}  // namespace qaru::layouts::headcount
