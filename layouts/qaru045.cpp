/*
 * Builds the bands of the children listings and assembles the classified one. Controls that show
 * data hold getters instead of finished text: each reads the line record, the globals or the
 * current employee when it is called, so one layout can serve a whole run as those values change.
 * The page, its header and the detail line are shared, while the group bands are private to the
 * classified listing.
 */
#include "layouts/qaru045.hpp"

#include <utility>

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

namespace children_listing {
using namespace report;

// The getters outlive this function although `g` is a local name: capturing a reference by
// reference binds to the globals object behind it, not to the name.
Band pageHeader(const ChildrenLine& l, const char* reference, bool classificationWord) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {229, 260, 8010, 1146};
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(760, 21, [&g] { return Value(g.empresa.str()); }, "@s100", 5000, Align::Center));
  c.push_back(fixedText(2240, 198, "INFORME DE PERSONAL POR NRO DE HIJOS", 3500).aligned(Align::Center));
  c.push_back(shownValue(2240, 365, [&l] { return Value(l.string99); }, "@s40", 3500, Align::Center));
  // Without the word, the slot at y 542 stays blank; the column titles at y 906 do not move up.
  if (classificationWord)
    c.push_back(shownValue(2240, 542, [&g] { return Value(g.string99.str()); }, "@s20", 3500, Align::Center));
  c.push_back(pageNumberAt(6438, 10, "pPagina <<<#p").sized(1000, kReportLine));
  c.push_back(fixedText(802, 198, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(802, 365, reference, 1400));
  c.push_back(shownValue(802, 542, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(fixedText(5979, 198, "Fecha :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(5979, 365, "Hora :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 365, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(imageAt(83, 125, 573, 729, "KELDOR.JPG").named("logo"));
  c.push_back(fixedText(250, 906, "Nro.", 500));
  c.push_back(fixedText(900, 906, "Empleado", 1000));
  c.push_back(fixedText(2100, 906, "Apellidos          Nombres", 2500));
  c.push_back(fixedText(5300, 906, "Nro de Hijos", 1000));
  return b;
}

// The number's picture is a parameter because the listings differ: the classified one passes
// "@n-7", the other "@n-5".
Band detail(const ChildrenLine& l, const char* numberPicture) {
  // Unqualified glo() gives the module's globals, which hold apenmb; dict::glo() gives the
  // dictionary's.
  const ModuleGlobals& m = glo();
  Band b;
  b.name = kChildrenDetail;
  b.at.height = 208;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(150, 21, [&l] { return Value(l.csc); }, numberPicture, 600, Align::Right));
  c.push_back(shownValue(900, 21, [] { return Value(dict::emp().empleado.str()); }, "@s12", 1100));
  c.push_back(shownValue(2100, 21, [&m] { return Value(m.apenmb.str()); }, "@s35", 3000));
  c.push_back(shownValue(5400, 21, [] { return Value(static_cast<std::int32_t>(dict::emp().nro_hijos)); }, "@n3", 500, Align::Right));
  c.push_back(shownValue(7823, 21, [&l] { return Value(l.nro); }, "@n-2", 150).hide());
  return b;
}

// Adds up nro_hijos over the detail lines: employees with 2, 0 and 3 children give 5. Each addend
// is read from the current employee record, so that record must be the printed one when the line
// is tallied.
Control childrenSum(int x, int y) {
  Control sum = sumAt(x, y, [] { return Value(static_cast<std::int32_t>(dict::emp().nro_hijos)); }, "@n-10");
  // The chained result is dropped, so this relies on the setters changing `sum` itself. The band
  // name must stay the one detail() sets.
  sum.sized(800, kReportLine).tallying({kChildrenDetail});
  return sum;
}

Band pageFooter() {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {240, 10281, 8000, 219};
  b.controls.push_back(fixedText(2844, 31, "Total de Hijos en General :", 2200));
  // Resetting on the report lets this total run on across pages and groups; the same sum in
  // groupFooter names no reset of its own.
  b.controls.push_back(childrenSum(5100, 31).resetOn(TotalReset::Report));
  return b;
}

ReportLayout page(Band header) {
  ReportLayout l;
  l.paper = userPaper(8500, 11000);
  // The header ends at 260 + 1146 = 1406, just above the body at 1417, and the body ends at 1417 +
  // 8854 = 10271, just above the footer at 10281. A changed height must be carried through all
  // three and into kChildrenGeometry.
  l.area = {240, 1417, 8000, 8854};
  l.font = Font{};
  l.pageHeader = std::move(header);
  l.pageFooter = pageFooter();
  return l;
}

}  // namespace children_listing

namespace {
using namespace report;
using children_listing::childrenSum;

Band groupHeader() {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPHEADER";
  b.at.height = 229;
  b.controls.push_back(shownValue(94, 31, [&g] { return Value(g.camrpmto.str()); }, "@s20", 1400));
  b.controls.push_back(shownValue(1600, 31, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  b.controls.push_back(shownValue(3100, 31, [&g] { return Value(g.descpmto.str()); }, "@s50", 3900));
  return b;
}

Band groupFooter() {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPFOOTER";
  b.at.height = 167;
  b.controls.push_back(fixedText(2100, 0, "TOTAL DE HIJOS POR", 1500));
  b.controls.push_back(shownValue(3600, 0, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  b.controls.push_back(childrenSum(5100, 0));
  return b;
}

}  // namespace

// The getters keep `line` by reference, so it must live as long as the layout; a temporary would
// leave them dangling.
ReportLayout qaru045(const ChildrenLine& line) {
  ReportLayout l = children_listing::page(
      children_listing::pageHeader(line, "Ref - Zebo:RptNroHijos", true));
  l.breaks.push_back(classificationBreak(kChildrenGroup, groupHeader(), groupFooter()));
  l.details.push_back(children_listing::detail(line, "@n-7"));
  return l;
}

}  // namespace qaru::layouts
