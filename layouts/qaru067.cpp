/*
 * Builds a personnel report whose columns are partly decided by the caller: AgeLine supplies the
 * headings of several columns together with the values beneath them. The page header and detail
 * bands read that line, the globals and the current city record through callables, so the caller
 * refreshes them before each row and keeps the line alive while the layout is in use. The group
 * break and the running count come from helpers shared with other personnel layouts.
 */
#include "frame/globals.hpp"
#include "layouts/personnel_status.hpp"
#include "layouts/personnel_status_bands.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/code_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

// Mixes fixed headings with headings taken from the line, so the line must carry its captions
// before the first page header prints, not just before the first row.
Band pageHeader(const AgeLine& l) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {240, 250, 8000, 1150};
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(760, 21, [&g] { return Value(g.empresa.str()); }, "@s100", 5000, Align::Center));
  c.push_back(pageNumberAt(6500, 21, "pPagina <<<#p").sized(1400, kReportLine));
  c.push_back(imageAt(42, 52, 600, 700, "KELDOR.JPG").named("logo"));
  c.push_back(fixedText(760, 198, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(2250, 198, "INFORME DE PERSONAL", 3500).aligned(Align::Center));
  c.push_back(shownValue(2250, 365, [&l] { return Value(l.string); }, "@s25", 3500, Align::Center));
  c.push_back(fixedText(5979, 198, "Fecha :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(760, 365, "Ref - Zebo:RptPer15", 1400));
  c.push_back(shownValue(760, 532, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(shownValue(2250, 532, [&g] { return Value(g.string99.str()); }, "@s20", 3500, Align::Center));
  c.push_back(fixedText(5979, 365, "Hora :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 365, [&g] { return Value(g.hora); }, "@t4.", 900));
  // The headings from here on share their left edges with the fields in detail: 420, 1330, 3560,
  // 4100, 5020 and 6250. The number column is the exception, with its heading at 40 and its field
  // at 0.
  c.push_back(fixedText(40, 906, "Nro.", 350));
  c.push_back(shownValue(420, 906, [&l] { return Value(l.d_string1); }, "@s10", 850));
  c.push_back(fixedText(1330, 906, "Apellidos          Nombres", 2200));
  c.push_back(shownValue(3560, 906, [&l] { return Value(l.d_anos); }, "@s11", 500));
  c.push_back(shownValue(4100, 906, [&l] { return Value(l.d_fecha); }, "@s15", 850));
  c.push_back(fixedText(5020, 906, "Ciudad", 1100));
  c.push_back(shownValue(6250, 906, [&l] { return Value(l.campo); }, "@s15", 1400));
  c.push_back(lineAt(21, 1110, 7980, 1110));
  return b;
}

// The fields fill the width with little slack: the city ends at 5020 + 1200 = 6220 before the next
// field at 6250, and that one ends at 7800 before the last at 7820. The last ends at 7980, level
// with the rule under the headings.
Band detail(const AgeLine& l) {
  const ModuleGlobals& m = glo();
  Band b;
  b.name = kStatusDetail;
  b.at.height = 219;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(0, 21, [&l] { return Value(l.csc); }, "@n4", 350, Align::Right));
  c.push_back(shownValue(420, 21, [&l] { return Value(l.string1); }, "@s12", 880));
  c.push_back(shownValue(1330, 21, [&m] { return Value(m.apenmb.str()); }, "@s35", 2200));
  c.push_back(shownValue(3560, 21, [&l] { return Value(l.t_anos); }, "@n-5", 400, Align::Right));
  c.push_back(shownValue(4100, 21, [&l] { return Value(l.t_fecha); }, "@d6.", 800, Align::Right));
  c.push_back(shownValue(5020, 21, [] { return Value(dict::ciu().nombre.str()); }, "@s18", 1200));
  c.push_back(shownValue(6250, 21, [&l] { return Value(l.dato); }, "@s30", 1550));
  c.push_back(shownValue(7820, 21, [&l] { return Value(l.nro); }, "@n-2", 160, Align::Right));
  return b;
}

// Takes no line, unlike the other two bands, because the running count is given just a position
// and a picture.
Band pageFooter() {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {240, 10281, 8000, 229};
  b.controls.push_back(fixedText(2500, 31, "Total de Empleados en General:", 2000));
  b.controls.push_back(statusRunningCount(4550, 31, "@n-4"));
  return b;
}

}  // namespace

ReportLayout qaru067(const AgeLine& line) {
  ReportLayout l;
  l.paper = userPaper(8500, 11000);
  // The page header ends at 250 + 1150 = 1400, above the body at 1417, and the body ends at 1417 +
  // 8854 = 10271, above the footer at 10281. Changing one of these bands means checking its
  // neighbours.
  l.area = {240, 1417, 8000, 8854};
  l.font = Font{};
  l.pageHeader = pageHeader(line);
  l.pageFooter = pageFooter();
  l.breaks.push_back(statusGroupBreak(94, 5100));
  l.details.push_back(detail(line));
  return l;
}

}  // namespace qaru::layouts
