/*
 * Builds a landscape personnel report from a page header, one detail band, a page footer and a
 * group break. The bands hold getters rather than values: each reads the caller's line, the
 * globals or the current table record at the moment it is called. The code that prints must
 * therefore have those records and the line filled before it prints a band.
 */
#include <utility>

#include "frame/globals.hpp"
#include "layouts/personnel_status.hpp"
#include "layouts/personnel_status_bands.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

// Two column headings are variable: campo at x 4650 stands over the date t_fecha in the detail
// band, and titulo at x 6500 over descripcion1. Whoever fills the line has to set a heading and
// its value as a pair.
Band pageHeader(const RetiredJoinedLine& l) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  // The header ends at 250 + 1230 = 1480, just above the report area, which starts at 1500.
  b.at = {229, 250, 10500, 1230};
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(900, 21, [&g] { return Value(g.empresa.str()); }, "@s100", 6000, Align::Center));
  c.push_back(fixedText(8600, 21, "Pagina xxxxx de xxxxx", 1800).named("?STRPGN"));
  c.push_back(fixedText(900, 198, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(3400, 198, "INFORME DE PERSONAL", 1700).aligned(Align::Right));
  c.push_back(shownValue(5150, 198, [&l] { return Value(l.string); }, "@s10", 1000));
  c.push_back(fixedText(8000, 198, "Fecha :", 700).aligned(Align::Right));
  c.push_back(shownValue(8760, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(900, 365, "Ref - Zebo:RptPerActivoIR", 1700));
  c.push_back(shownValue(2650, 365, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(shownValue(4000, 365, [&g] { return Value(g.string99.str()); }, "@s20", 1400));
  c.push_back(fixedText(8000, 365, "Hora :", 700).aligned(Align::Right));
  c.push_back(shownValue(8760, 365, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(imageAt(42, 52, 700, 760, "KELDOR.JPG").named("logo"));
  c.push_back(fixedText(0, 990, "Cedula", 1300));
  c.push_back(fixedText(1350, 990, "Apellidos          Nombres", 2400));
  c.push_back(fixedText(3800, 990, "F. Antiguedad", 800));
  c.push_back(shownValue(4650, 990, [&l] { return Value(l.campo); }, "@s11", 800));
  c.push_back(fixedText(5500, 990, "Sal. Mensual", 900).aligned(Align::Right));
  c.push_back(shownValue(6500, 990, [&l] { return Value(l.titulo); }, "@s20", 2000));
  c.push_back(fixedText(8550, 990, "Centro de Costos", 1900));
  c.push_back(lineAt(21, 1190, 10480, 1190));
  return b;
}

// One employee line, gathered from four places: the current employee record, the current cost
// centre record, the module globals (the name) and the caller's line. They must all belong to the
// same employee when the band prints.
Band detail(const RetiredJoinedLine& l) {
  const ModuleGlobals& m = glo();
  Band b;
  b.name = kStatusDetail;
  b.at.height = 260;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(0, 42, [] { return Value(dict::emp().docto_ident.str()); }, "@s20", 1300));
  c.push_back(shownValue(1350, 42, [&m] { return Value(m.apenmb.str()); }, "@s35", 2400));
  c.push_back(shownValue(3800, 42, [] { return Value(dict::emp().f_antiguedad); }, "@d6.", 800, Align::Right));
  c.push_back(shownValue(4650, 42, [&l] { return Value(l.t_fecha); }, "@d6.", 800, Align::Right));
  // @N15.2 where the form has @N11.2, which prints a million or more as "#".
  c.push_back(shownValue(5500, 42, [&l] { return Value(l.salario); }, "@N15.2", 900, Align::Right));
  c.push_back(shownValue(6500, 42, [&l] { return Value(l.descripcion1); }, "@s30", 2000));
  c.push_back(shownValue(8550, 42, [] { return Value(dict::cco().descripcion.str()); }, "@s30", 1900));
  // Hidden, so nro is carried in the band without appearing on paper.
  c.push_back(shownValue(10450, 42, [&l] { return Value(l.nro); }, "@n1", 50).hide());
  return b;
}

Band pageFooter(const RetiredJoinedLine& l) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  // 7969 is where the report area ends (1500 + 6469). A change to the area's top or height has to
  // be carried over to this position.
  b.at = {229, 7969, 10500, 260};
  std::vector<Control>& c = b.controls;
  c.push_back(fixedText(3000, 42, "TOTAL DE EMPLEADOS", 1400));
  c.push_back(fixedText(4420, 42, ":", 80));
  c.push_back(shownValue(4520, 42, [&l] { return Value(l.string); }, "@s15", 1000));
  c.push_back(statusRunningCount(5550, 42, "@n-5"));
  return b;
}

}  // namespace

// The getters hold references into line, so it must outlive the returned layout.
ReportLayout qaru071(const RetiredJoinedLine& line) {
  ReportLayout l;
  // Letter turned on its side.
  l.paper = letterPaper();
  // Letter is 8.5 by 11 inches, so the page becomes 11000 wide and 8500 high in thousandths of an
  // inch. The bands rely on this: their right edge is 229 + 10500 = 10729, and the footer ends at
  // 7969 + 260 = 8229.
  std::swap(l.paper.width, l.paper.height);
  l.landscape = true;
  l.area = {229, 1500, 10500, 6469};
  l.font = Font{};
  l.pageHeader = pageHeader(line);
  l.pageFooter = pageFooter(line);
  // Takes the same 5550 that pageFooter uses as the x of its running count.
  l.breaks.push_back(statusGroupBreak(94, 5550));
  l.details.push_back(detail(line));
  return l;
}

}  // namespace qaru::layouts
