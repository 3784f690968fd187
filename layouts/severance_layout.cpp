/*
 * Provides the shared parts of the severance layouts in two steps. frame sets up the page, its
 * header and a classification break with no footer; footers then fills that break's footer and the
 * page footer from the same pair of amounts. Detail lines are left to the caller and must be named
 * kSeveranceDetail, the only band the totals add up.
 */
#include "layouts/severance_layout.hpp"

#include <utility>

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"

namespace qaru::layouts::severance {

using namespace report;

namespace {
// Equals kReportLine, which sizes the group header's texts; changing one alone would give two line
// heights in a report.
constexpr int kLine = 167;
}

Control text(int x, int y, std::string t, int width) {
  return textAt(x, y, std::move(t)).sized(width, kLine);
}

Control shown(int x, int y, Getter g, std::string picture, int width, Align a) {
  return variableAt(x, y, std::move(g), std::move(picture)).sized(width, kLine).aligned(a);
}

Control total(int x, int y, Getter g, std::string picture, int width, TotalReset reset) {
  Control c = sumAt(x, y, std::move(g), std::move(picture));
  // The getter's value is added for each detail band printed; reset decides whether the sum
  // restarts with the group or runs through the report.
  c.sized(width, kLine).aligned(Align::Right).resetOn(reset).tallying({kSeveranceDetail});
  return c;
}

namespace {

Band pageHeader(const char* title, const char* reference, const std::vector<Column>& columns) {
  const dict::Globals& g = dict::glo();
  const ModuleGlobals& m = glo();
  Band b;
  b.name = "RPT:HEADER";
  // Ends at 208 + 1365 = 1573, exactly where the body set in frame starts, so a taller header must
  // move the body too.
  b.at = {219, 208, 7760, 1365};
  std::vector<Control>& c = b.controls;
  c.push_back(shown(740, 21, [&g] { return Value(g.empresa.str()); }, "@s40", 3500));
  c.push_back(pageNumberAt(6300, 21, "pPagina <<<#p").sized(1400, kLine));
  c.push_back(imageAt(21, 21, 667, 719, "KELDOR.JPG").named("logo"));
  c.push_back(text(740, 198, "Sistema - Tornavex", 1500));
  Font bold;
  bold.points = 10;
  bold.bold = true;
  c.push_back(text(2300, 198, title, 3800).inFont(bold));
  c.push_back(text(5900, 198, "Fecha :", 650).aligned(Align::Right));
  c.push_back(shown(6600, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(text(740, 385, reference, 1600));
  c.push_back(shown(2400, 385, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(text(5900, 385, "Hora :", 650).aligned(Align::Right));
  c.push_back(shown(6600, 385, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(text(2600, 600, "Desde", 450));
  c.push_back(shown(3100, 600, [&m] { return Value(m.fec_d); }, "@d6.", 800));
  c.push_back(text(4000, 600, "Hasta", 450));
  c.push_back(shown(4500, 600, [&m] { return Value(m.fec_h); }, "@d6.", 800));
  // Column titles end at 1083 + 167 = 1250, above the rule at 1300.
  for (const Column& col : columns) c.push_back(text(col.x, 1083, col.title, col.width));
  c.push_back(lineAt(0, 1300, 7760, 1300));
  return b;
}

Band groupHeader() {
  return classificationGroupHeader(
      229, {.y = 21, .fieldsX = 52, .valueX = 1500, .descriptionX = 3000,
            .fieldsWidth = 1400, .valueWidth = 1400, .descriptionWidth = 3500});
}

}  // namespace

ReportLayout frame(const char* title, const char* reference, const std::vector<Column>& columns) {
  ReportLayout l;
  l.paper = letterPaper();
  l.area = {219, 1573, 7760, 6719};
  l.font = Font{};  // Arial 8
  l.pageHeader = pageHeader(title, reference, columns);
  // The footer stays empty until footers replaces it.
  l.breaks.push_back(classificationBreak(kSeveranceGroup, groupHeader(), std::nullopt));
  return l;
}

void footers(ReportLayout& layout, const SeveranceLine& line, Amount first, Amount second) {
  // The getters copy this pointer, not the line, so they see later changes to it; the line must
  // live as long as the layout.
  const SeveranceLine* l = &line;
  const dict::Globals& g = dict::glo();
  auto amounts = [&](Band& b, TotalReset reset) {
    b.controls.push_back(text(3900, 31, first.label, 1100));
    // The amount's getter is copied, not moved, because this lambda runs twice, for the group
    // footer and for the page footer.
    b.controls.push_back(total(5000, 31, first.value, first.picture, 1300, reset));
    b.controls.push_back(text(3900, 229, second.label, 1100));
    b.controls.push_back(total(5000, 229, second.value, second.picture, 1300, reset));
  };
  Band f;
  f.name = kSeveranceGroupFooter;
  f.at.height = 458;
  f.controls.push_back(text(52, 31, "TOTAL DE EMPLEADOS POR:  ", 1700));
  f.controls.push_back(shown(1800, 31, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  f.controls.push_back(total(3250, 31, [l] { return Value(l->nro); }, "@n-5", 450, TotalReset::Auto));
  amounts(f, TotalReset::Auto);
  // Needs the break that frame adds; on a layout without breaks, front() is undefined behaviour.
  layout.breaks.front().footer = std::move(f);

  Band p;
  p.name = "RPT:PAGEFOOTER";
  p.at = {229, 8354, 7760, 458};
  p.controls.push_back(text(52, 31, "TOTAL DE EMPLEADOS EN GENERAL", 2000));
  p.controls.push_back(
      total(2100, 31, [l] { return Value(l->nro); }, "@n-4", 450, TotalReset::Report));
  amounts(p, TotalReset::Report);
  layout.pageFooter = std::move(p);
}

}  // namespace qaru::layouts::severance
