/*
 * Builds the cost-centre history layout from a CostHistoryForm, whose two flags decide what is
 * visible and which detail bands exist. The history band is present in each form, because the sums
 * of the group and page footers tally it by name; without detail its fields are hidden instead of
 * left out. Getters read the globals, the current history and concept records, the queue buffer
 * and the caller's CostHistoryLine when they run, so the report has to fill these before it prints
 * a band.
 */
#include "layouts/cost_history_layout.hpp"

#include <utility>

#include "frame/globals.hpp"
#include "frame/module_queues.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/payroll_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

constexpr int kLine = 167;
constexpr int kPageWidth = 7917;

Control text(int x, int y, std::string t, int width, Align a = Align::Left) {
  return textAt(x, y, std::move(t)).sized(width, kLine).aligned(a);
}

Control shown(int x, int y, Getter g, std::string picture, int width, Align a = Align::Left) {
  return variableAt(x, y, std::move(g), std::move(picture)).sized(width, kLine).aligned(a);
}

// Tallies the history band alone. The summary lines show amounts per concept, and adding their
// band here would count those amounts a second time.
Control sum(int x, int y, Getter g, std::string picture, int width) {
  Control c = sumAt(x, y, std::move(g), std::move(picture));
  c.sized(width, kLine).aligned(Align::Right).tallying({kCostHistoryDetail});
  return c;
}

// Shared by the detail line and both footers, so the printed amount and its totals come from the
// same field of the current history record.
Getter hours() {
  return [] { return Value(dict::hcc().horas); };
}
Getter value() {
  return [] { return Value(dict::hcc().valor); };
}

Band pageHeader(const CostHistoryForm& f) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  // With detail the header ends at 250 + 1198 = 1448, exactly where the body area starts. Without
  // it the column heads are gone and 802 is enough, while the body still starts at 1448.
  b.at = {188, 250, kPageWidth, f.showsDetail ? 1198 : 802};
  std::vector<Control>& c = b.controls;
  c.push_back(imageAt(21, 21, 667, 719, "KELDOR.JPG").named("logo"));
  c.push_back(text(740, 52, "Sistema - Tornavex", 1500));
  c.push_back(shown(2250, 52, [&g] { return Value(g.empresa.str()); }, "@s40", 3400, Align::Center));
  c.push_back(text(5900, 52, "Fecha :", 700, Align::Right));
  c.push_back(shown(6650, 52, [&g] { return Value(g.fecha); }, "@d6.", 900));
  Font title;
  title.points = 10;
  title.bold = true;
  c.push_back(text(1800, 240, "INFORME HISTORICO DE CENTRO DE COSTOS", 4300, Align::Center)
                  .inFont(title));
  c.push_back(pageNumberAt(6350, 240, "pPagina <<<#p").sized(1400, kLine));
  c.push_back(text(740, 440, f.reference, 1800));
  c.push_back(shown(740, 620, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(text(2250, 440, f.subtitle, 3400, Align::Center));
  c.push_back(text(5900, 440, "Hora :", 700, Align::Right));
  c.push_back(shown(6650, 440, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(shown(2250, 620, [&g] { return Value(g.string99.str()); }, "@s20", 3400, Align::Center));
  if (f.showsDetail) {
    c.push_back(text(100, 980, "PERIODO", 800));
    c.push_back(text(900, 980, "CONCEPTO", 700));
    c.push_back(text(1650, 980, "DESCRIPCIÓN", 1500));
    c.push_back(text(4700, 980, "HORAS", 1100, Align::Center));
    c.push_back(text(6800, 980, "VALOR", 800));
    c.push_back(lineAt(21, 1170, kPageWidth - 21, 1170));
  }
  return b;
}

// The getter refers to the caller's CostHistoryLine, not to a copy, so a new rmpto shows up
// without rebuilding the layout.
Band groupHeader(const CostHistoryLine& l, bool shows) {
  Band b;
  b.name = "RPT:GROUPHEADER";
  b.at.height = shows ? 281 : 146;
  Control c = shown(0, 52, [&l] { return Value(l.rmpto); }, "@s130", kPageWidth, Align::Center);
  // Hiding the text does not remove the band: the group keeps a header of height 146.
  if (!shows) c.hide();
  b.controls.push_back(std::move(c));
  return b;
}

Band detail(const CostHistoryLine& l, bool shows) {
  Band b;
  b.name = kCostHistoryDetail;
  b.at.height = shows ? 208 : 125;
  std::vector<Control>& c = b.controls;
  c.push_back(shown(100, 21, [&l] { return Value(l.fecha); }, "@s10", 780));
  c.push_back(shown(900, 21, [] { return Value(dict::hcc().concepto.str()); }, "@s4", 600));
  c.push_back(shown(1650, 21, [] { return Value(dict::cpt().descripcion.str()); }, "@s60", 3000));
  c.push_back(shown(4700, 21, hours(), "@n12.2", 1100, Align::Right));
  c.push_back(shown(5900, 21, value(), "@n18.2", 1700, Align::Right));
  // Hidden in both forms, whatever shows says.
  c.push_back(shown(7700, 21, [&l] { return Value(l.nro); }, "@n1", 100).hide());
  // Dropping the band instead would leave the footers' sums with nothing to tally, since they find
  // it by kCostHistoryDetail.
  if (!shows)
    for (Control& k : c) k.hide();
  return b;
}

Band groupFooter(bool shows) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = kCostHistoryGroupFooter;
  b.at.height = shows ? 271 : 146;
  std::vector<Control>& c = b.controls;
  c.push_back(text(900, 42, "TOTALES POR", 800));
  c.push_back(shown(1750, 42, [&g] { return Value(g.camrpmto.str()); }, "@s25", 1700));
  c.push_back(text(3480, 42, ":", 60));
  // No resetOn here, unlike the page footer's sums: this total belongs to the group.
  c.push_back(sum(4300, 42, hours(), "@n14.2", 1500));
  c.push_back(sum(5600, 42, value(), "@n20.2", 2000));
  if (!shows)
    for (Control& k : c) k.hide();
  return b;
}

Band summaryHeading() {
  Band b;
  b.name = kCostHistorySummaryHeading;
  b.at.height = 667;
  Font bold;
  bold.bold = true;
  std::vector<Control>& c = b.controls;
  c.push_back(text(3300, 104, "RESUMEN", 1300, Align::Center).inFont(bold));
  c.push_back(text(900, 417, "Concepto", 700));
  c.push_back(text(1650, 417, "Descripción", 1500));
  c.push_back(text(4300, 417, "Horas", 1100, Align::Center));
  c.push_back(text(6500, 417, "Valor", 800));
  c.push_back(lineAt(900, 620, kPageWidth - 21, 620));
  return b;
}

Band summaryLine() {
  // The getters below hold a reference to the queue's buffer, so each summary line shows the
  // record that is in the buffer when they run. The report must fetch a record before it prints
  // this band.
  const QconRecord& q = moduleQueues().qcon.buffer();
  Band b;
  b.name = kCostHistorySummaryLine;
  b.at.height = 188;
  std::vector<Control>& c = b.controls;
  c.push_back(shown(900, 10, [&q] { return Value(q.concepto.str()); }, "@s5", 700));
  c.push_back(shown(1650, 10, [&q] { return Value(q.descripcion.str()); }, "@s30", 2600));
  c.push_back(shown(4300, 10, [&q] { return Value(q.horas); }, "@n14.2", 1100, Align::Right));
  // Shown without decimals, while the history line and the footers show values with two.
  c.push_back(shown(5600, 10, [&q] { return Value(q.valor); }, "@n18", 2000, Align::Right));
  return b;
}

Band pageFooter() {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {188, 9979, kPageWidth, 542};
  std::vector<Control>& c = b.controls;
  c.push_back(text(1500, 52, "TOTALES HORAS EN GENERAL:", 2600));
  // Built like the group's sum but reset by report, so it runs on through groups and pages. It
  // also works when the history lines are hidden.
  c.push_back(sum(4300, 52, hours(), "@n14.2", 1500).resetOn(TotalReset::Report));
  c.push_back(text(1500, 292, "TOTALES VALORES EN GENERAL:", 2600));
  c.push_back(sum(5600, 292, value(), "@n20.2", 2000).resetOn(TotalReset::Report));
  return b;
}

}  // namespace

// line must outlive the returned layout, because the group header and the detail keep references
// to it. form is read during the build and no getter captures it.
ReportLayout costHistoryLayout(const CostHistoryLine& line, const CostHistoryForm& form) {
  ReportLayout l;
  l.paper = userPaper(8500, 11000);
  l.area = {188, 1448, kPageWidth, 8542};
  l.font = Font{};  // Arial 8
  l.pageHeader = pageHeader(form);
  l.pageFooter = pageFooter();
  l.breaks.push_back(classificationBreak(kCostHistoryGroup, groupHeader(line, form.showsDetail),
                                         groupFooter(form.showsDetail)));
  l.details.push_back(detail(line, form.showsDetail));
  // details holds one band or three, depending on the form, so a report with summary off has no
  // heading or concept line to print. The history band is first either way.
  if (form.summary) {
    l.details.push_back(summaryHeading());
    l.details.push_back(summaryLine());
  }
  return l;
}

}  // namespace qaru::layouts
