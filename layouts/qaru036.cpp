/*
 * Builds the overtime summary: a page header, a break with group header and footer, the detail row
 * and a page footer. hours and value serve both the rows and the totals, so a total adds up the
 * same figures the rows show. sum ties a total to the detail band by name, and the reset it is
 * given separates a group's total from the running one. The getters read shared records and the
 * caller's line when they run, so these must be current before a row is printed.
 */
#include "layouts/qaru036.hpp"

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"

namespace qaru::layouts {

using report::Align;
using report::Band;
using report::Getter;
using report::ReportLayout;
using RControl = report::Control;

namespace {

constexpr int kWidth = 7781;

Getter hours() {
  return [] { return Value(dict::hcc().horas); };
}
Getter value() {
  return [] { return Value(dict::hcc().valor); };
}

// The chained setters have to change c itself, since their result is dropped. The name given to
// tallying must be the detail band's, or its rows would not be added.
RControl sum(int x, int y, Getter g, int width, report::TotalReset reset) {
  RControl c = report::sumAt(x, y, std::move(g), "@n17.2");
  c.sized(width, kReportLine).aligned(Align::Right).resetOn(reset).tallying({kOvertimeDetail});
  return c;
}

// The two rules, at 1000 and 1240, enclose the column heads at 1050 and run over the full width of
// the band.
Band pageHeader() {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {219, 208, kWidth, 1260};
  std::vector<RControl>& c = b.controls;
  c.push_back(report::imageAt(63, 21, 521, 760, "KELDOR.JPG").named("logo"));
  c.push_back(shownValue(729, 52, [&g] { return Value(g.empresa.str()); }, "@s40", 3000));
  c.push_back(report::pageNumberAt(6375, 52, "pPagina <<<#p").sized(1350, kReportLine));
  c.push_back(fixedText(688, 260, "Sistema - Tornavex", 1500));
  report::Font bold;
  bold.points = 10;
  bold.bold = true;
  c.push_back(fixedText(3552, 260, "RESUMEN DE HORAS EXTRAS", 2300).inFont(bold));
  c.push_back(fixedText(5979, 260, "Fecha :", 700));
  c.push_back(shownValue(6760, 260, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(688, 470, "Ref - Zebo:RptExtras", 1600));
  c.push_back(shownValue(2375, 470, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(fixedText(5979, 470, "Hora :", 700));
  c.push_back(shownValue(6760, 470, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(report::lineAt(0, 1000, kWidth, 1000));
  c.push_back(fixedText(344, 1050, "Centro de Costo", 1050));
  c.push_back(fixedText(1458, 1050, "Concepto", 800));
  c.push_back(fixedText(2292, 1050, "Descripción", 2100));
  c.push_back(fixedText(4500, 1050, "Subgrupo", 800));
  c.push_back(fixedText(5604, 1050, "Horas Extras", 900));
  c.push_back(fixedText(6594, 1050, "Valor Horas Extras", 1180));
  c.push_back(report::lineAt(0, 1240, kWidth, 1240));
  return b;
}

}  // namespace

// The lambdas keep a pointer to the caller's line, so the line must outlive the returned layout.
ReportLayout qaru036(const CostHistoryLine& line) {
  const CostHistoryLine* l = &line;
  const dict::Globals& g = dict::glo();
  ReportLayout r;
  r.paper = report::letterPaper();
  // These figures and the detail height of 271 also stand in kOvertimeGeometry, so change them
  // together. The area ends at 1573 + 6719 = 8292, above the page footer at 8354.
  r.area = {219, 1573, 7760, 6719};
  r.pageHeader = pageHeader();

  Band gh;
  gh.name = "RPT:HEADER1";
  gh.at.height = 302;
  gh.controls = {shownValue(1229, 62, [l] { return Value(l->rmpto); }, "@s130", 6031)};
  Band gf;
  gf.name = kOvertimeGroupFooter;
  gf.at.height = 292;
  // With 10 hours in the first group and 5 in the second, the Auto totals here give 10 and then 5,
  // while the Report totals of the page footer go on to 15.
  gf.controls = {fixedText(1385, 62, "TOTAL HORAS EXTRAS POR", 1550),
                 shownValue(2969, 62, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400),
                 sum(4438, 62, hours(), 1150, report::TotalReset::Auto),
                 fixedText(5688, 62, "TOTAL VALOR", 900),
                 sum(6719, 62, value(), 1050, report::TotalReset::Auto)};
  r.breaks.push_back(classificationBreak(kCostHistoryGroup, std::move(gh), std::move(gf)));

  Band d;
  d.name = kOvertimeDetail;
  d.at.height = 271;
  // The last control carries the row's nro but is hidden, so it adds no printed column.
  d.controls = {
      shownValue(344, 10, [] { return Value(dict::cco().ccosto.str()); }, "@s6", 1000),
      shownValue(1458, 10, [] { return Value(dict::hcc().concepto.str()); }, "@s4", 700),
      shownValue(2281, 10, [] { return Value(dict::cpt().descripcion.str()); }, "@s60", 2167),
      shownValue(4625, 10, [] { return Value(dict::cco().subgrupo.str()); }, "@s2", 300),
      shownValue(5604, 10, hours(), "@n10.2", 800, Align::Right),
      shownValue(6563, 10, value(), "@n15.2", 1150, Align::Right),
      shownValue(7458, 10, [l] { return Value(l->nro); }, "@n-2", 200).hide()};
  r.details.push_back(std::move(d));

  Band p;
  p.name = "RPT:FOOTER";
  p.at = {229, 8354, 7776, 365};
  p.controls = {fixedText(2573, 100, "TOTAL HORAS EXTRAS", 1300),
                sum(3917, 100, hours(), 1150, report::TotalReset::Report),
                fixedText(5302, 100, "TOTAL VALOR", 900),
                sum(6292, 100, value(), 1450, report::TotalReset::Report)};
  r.pageFooter = std::move(p);
  return r;
}

}  // namespace qaru::layouts
