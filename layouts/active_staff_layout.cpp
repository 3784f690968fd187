/*
 * Lays out the active staff listing, with a page header, one line per employee, a group break and
 * a running count at the page foot. The two listings built on it differ in title, reference and
 * date column, which arrive in an ActiveStaffVariant. The bands hold closures over the global
 * records and the caller's line, so a printed value is whatever those hold when the closure is
 * called.
 */
#include "layouts/active_staff_layout.hpp"

#include <utility>

#include "frame/globals.hpp"
#include "layouts/personnel_status_bands.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

// Takes the texts that differ between the listings from v. The band ends at 1400, just above the
// report area at 1417, so a taller header needs the area moved too.
Band pageHeader(const ActiveStaffVariant& v) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {240, 250, 7958, 1150};
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(760, 21, [&g] { return Value(g.empresa.str()); }, "@s100", 5000, Align::Center));
  c.push_back(fixedText(760, 198, "Sistema - Tornavex", 1400));
  Font title;
  title.bold = true;
  c.push_back(fixedText(1400, 365, v.title, 5200).aligned(Align::Center).inFont(title));
  c.push_back(fixedText(760, 532, v.reference, 1800));
  c.push_back(shownValue(2600, 532, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(shownValue(3700, 532, [&g] { return Value(g.string99.str()); }, "@s20", 1400));
  c.push_back(fixedText(5979, 198, "Fecha :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(5979, 532, "Hora :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 532, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(pageNumberAt(6500, 21, "pPagina <<<#p").sized(1400, kReportLine));
  c.push_back(imageAt(42, 52, 600, 700, "KELDOR.JPG").named("logo"));
  c.push_back(fixedText(0, 906, "Empleado", 800));
  c.push_back(fixedText(820, 906, "Apellidos          Nombres", 2000));
  c.push_back(fixedText(2920, 906, "Centro de Costo", 1630));
  c.push_back(fixedText(4580, 906, "Tipo de Contrato", 850));
  c.push_back(fixedText(5440, 906, v.dateHeading, 1000));
  // "Salario" stands one row higher, over the pair of columns "Periodico" and "Mensual".
  c.push_back(fixedText(6800, 760, "Salario", 900).aligned(Align::Center));
  c.push_back(fixedText(6450, 906, "Periodico", 650).aligned(Align::Right));
  c.push_back(fixedText(7150, 906, "Mensual", 780).aligned(Align::Right));
  c.push_back(lineAt(21, 1110, 7940, 1110));
  return b;
}

// The closures refer to the caller's line through l, so that object must outlive the layout. The
// date column is taken by value and moved into the band.
Band detail(const ActiveStaffLine& l, Control dateColumn) {
  const ModuleGlobals& m = glo();
  Band b;
  b.name = kStatusDetail;
  b.at.height = 208;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(0, 21, [] { return Value(dict::emp().empleado.str()); }, "@s12", 800));
  c.push_back(shownValue(820, 21, [&m] { return Value(m.apenmb.str()); }, "@s35", 2080));
  c.push_back(shownValue(2920, 21, [&l] { return Value(l.cco); }, "@s37", 1630));
  c.push_back(shownValue(4580, 21, [] { return Value(dict::emp().tp_contr.str()); }, "@s2", 300));
  // This control arrives already positioned by the variant; its heading spans 5440 to 6440, and
  // the salary column starts at 6450.
  c.push_back(std::move(dateColumn));
  c.push_back(shownValue(6450, 21, [] { return Value(dict::hsl().salario); }, "@n11", 650, Align::Right));
  // The monthly figure is the report's own value in l, while the column before it shows the salary
  // stored in hsl().
  c.push_back(shownValue(7150, 21, [&l] { return Value(l.salario); }, "@n12", 780, Align::Right));
  c.push_back(shownValue(7900, 21, [&l] { return Value(l.nro); }, "@n-2", 50).hide());
  return b;
}

Band pageFooter() {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {240, 10281, 7958, 229};
  b.controls.push_back(fixedText(2300, 31, "TOTAL DE EMPLEADON EN GENERAL :", 2300));
  b.controls.push_back(statusRunningCount(4650, 31, "@n-6"));
  return b;
}

}  // namespace

// The variant is a by-value copy so that its date column can be moved out at the end; the header
// reads just its texts. The area ends at 10271 (1417 + 8854), 10 above the page footer.
ReportLayout activeStaffLayout(const ActiveStaffLine& line, ActiveStaffVariant variant) {
  ReportLayout l;
  l.paper = userPaper(8500, 11000);
  l.area = {240, 1417, 7958, 8854};
  l.font = Font{};
  l.pageHeader = pageHeader(variant);
  l.pageFooter = pageFooter();
  l.breaks.push_back(statusGroupBreak(94, 5100));
  l.details.push_back(detail(line, std::move(variant.dateColumn)));
  return l;
}

}  // namespace qaru::layouts
