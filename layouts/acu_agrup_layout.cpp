// ZEBO:ACUAGRUP: one line per employee, concept and period of the grouping,
// by classification group and concept.
#include "frame/globals.hpp"
#include "layouts/accumulations_layouts.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/payroll_tables.hpp"

namespace qaru::layouts {

using namespace report;
using accumulations::total;

namespace {

// The columns' left edges and widths, in the report area.
constexpr int kHoursX = 2900, kHoursW = 700;
// Columns are 20 apart: hours end at 3600 and the amounts at 4420, 5240 and 6060, before the
// period columns. The headings, lines and totals take their positions from these constants.
constexpr int kDevengaX = 3620, kDeduceX = 4440, kNetoX = 5260, kAmountW = 800;

// A break with a key but no header or footer band, so a change of its value prints nothing of its
// own.
Break quietBreak(const char* name, Getter key) {
  Break b;
  b.name = name;
  b.key = std::move(key);
  return b;
}

}  // namespace

// Builds the detailed listing from the outside in: classification, concept, then year, month and
// period. Rows must arrive in that order, since a group ends as soon as its key changes. The line
// passed in must outlive the layout, because the closures keep a pointer to it.
ReportLayout acuAgrupLayout(const AccumulationLine& line) {
  const AccumulationLine* l = &line;
  const dict::Globals& g = dict::glo();
  ReportLayout r;
  r.paper = letterPaper();
  // Set before the page header is built, because the header derives its height from area.y: 1760 -
  // 220 gives 1540. The area ends at 10354, 26 above the page footer.
  r.area = {240, 1760, 8010, 8594};
  r.pageHeader = accumulations::pageHeader(
      "Detallado", "Ref - Zebo:AcuAgrup", r.area,
      {{0, "", "Empleado", 800},
       {820, "", "Apellido                     Nombre", 2100},
       {kHoursX, "", "Horas", kHoursW, true},
       {kDevengaX, "Devengados", "Valor", kAmountW, true},
       {kDeduceX, "Deduciones", "Valor", kAmountW, true},
       {kNetoX, "", "Neto", kAmountW, true},
       {6160, "", "Periodo", 630},
       {6820, "Fechas", "Inicial", 580},
       {7420, "", "Hasta", 580}},
      line);

  Band gh = classificationGroupHeader(260);
  gh.controls.push_back(lineAt(0, 220, 8010, 220));
  Band gf;
  gf.name = kAccumulationGroupFooter;
  gf.at.height = 260;
  // The figure is the sum of nro, not a count of printed lines: rows with nro 1, 0 and 1 give 2.
  // It restarts with the group.
  gf.controls = {fixedText(0, 31, "TOTAL DE EMPLEADOS POR", 1650),
                 shownValue(1700, 31, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400),
                 total(3150, 31, [l] { return Value(l->nro); }, kLinesTotal, 500, TotalReset::Auto)};
  // Pushed first, which makes the classification the outermost group; the concept totals lie
  // inside it.
  r.breaks.push_back(classificationBreak(kAccumulationGroup, std::move(gh), std::move(gf)));

  Break byConcept;
  byConcept.name = kAccumulationConcept;
  byConcept.key = [] { return Value(dict::acu().concepto.str()); };
  Band ch;
  ch.name = "RPT:CONCEPTHEADER";
  ch.at.height = 260;
  // The concept's code is read from acu() and its description from cpt(), so cpt() must hold the
  // matching concept when this prints.
  ch.controls = {fixedText(0, 21, "Concepto :", 700),
                 shownValue(720, 21, [] { return Value(dict::acu().concepto.str()); }, "@s4", 400),
                 shownValue(1150, 21, [] { return Value(dict::cpt().descripcion.str()); }, "@s30", 2500),
                 lineAt(0, 220, 8010, 220)};
  byConcept.header = std::move(ch);
  Band cf;
  cf.name = "RPT:CONCEPTFOOTER";
  cf.at.height = 240;
  // The totals are wider than the columns but keep their right edges: hours start 200 earlier and
  // are 200 wider, so they still end at 3600, and devenga still ends at 4420. Change the offset
  // and the width together or the digits no longer line up.
  cf.controls = {
      fixedText(820, 31, "Total Concepto", 1200),
      total(kHoursX - 200, 31, [] { return Value(dict::acu().horas); }, kHoursTotal, kHoursW + 200,
            TotalReset::Auto),
      total(kDevengaX - 100, 31, [l] { return Value(l->devenga); }, kAmountTotal, kAmountW + 100,
            TotalReset::Auto),
      total(kDeduceX - 100, 31, [l] { return Value(l->deduce); }, kAmountTotal, kAmountW + 100,
            TotalReset::Auto),
      total(6100, 31, [l] { return Value(l->nro); }, kLinesTotal, 500, TotalReset::Auto)};
  byConcept.footer = std::move(cf);
  r.breaks.push_back(std::move(byConcept));
  // The three inner breaks separate the periods without printing; their keys come from acu().
  r.breaks.push_back(quietBreak("ACU:ANO", [] { return Value(dict::acu().ano.str()); }));
  r.breaks.push_back(quietBreak("ACU:MES", [] { return Value(dict::acu().mes.str()); }));
  r.breaks.push_back(quietBreak("ACU:PERIODO", [] { return Value(dict::acu().periodo.str()); }));

  // The year is read from acu(), but the month, period and dates come from cpr(), so cpr() must be
  // on the same period as the row. Hours and amounts use narrower pictures than their totals.
  Band d;
  d.name = kAccumulationDetail;
  d.at.height = 198;
  d.controls = {
      shownValue(0, 10, [] { return Value(dict::acu().empleado.str()); }, "@s12", 800),
      shownValue(820, 10, [] { return Value(glo().apenmb.str()); }, "@s35", 2100),
      shownValue(kHoursX, 10, [] { return Value(dict::acu().horas); }, "@n-9.2", kHoursW, Align::Right),
      shownValue(kDevengaX, 10, [l] { return Value(l->devenga); }, "@n-11", kAmountW, Align::Right),
      shownValue(kDeduceX, 10, [l] { return Value(l->deduce); }, "@n-11", kAmountW, Align::Right),
      shownValue(kNetoX, 10, [l] { return Value(l->neto); }, "@n-11", kAmountW, Align::Right),
      shownValue(6100, 10, [] { return Value(dict::acu().ano.str()); }, "@n04", 330),
      shownValue(6440, 10, [] { return Value(dict::cpr().mes.str()); }, "@n2", 170, Align::Right),
      shownValue(6620, 10, [] { return Value(dict::cpr().periodo.str()); }, "@n2", 170, Align::Right),
      shownValue(6820, 10, [] { return Value(dict::cpr().f_ini); }, "@d6.", 580),
      shownValue(7420, 10, [] { return Value(dict::cpr().f_fin); }, "@d6.", 580),
      shownValue(7900, 10, [l] { return Value(l->nro); }, "@n-2", 100).hide()};
  r.details.push_back(std::move(d));

  // These totals do not restart with the page: if page one adds up to 1,000 and page two to 400,
  // the foot of page two shows 1,400.
  Band p;
  p.name = "RPT:PAGEFOOTER";
  p.at = {240, 10380, 8010, 300};
  p.controls = {
      fixedText(820, 31, "Total General", 1200),
      total(kHoursX - 200, 31, [] { return Value(dict::acu().horas); }, kHoursTotal, kHoursW + 200,
            TotalReset::Report),
      total(kDevengaX - 100, 31, [l] { return Value(l->devenga); }, kAmountTotal, kAmountW + 100,
            TotalReset::Report),
      total(kDeduceX - 100, 31, [l] { return Value(l->deduce); }, kAmountTotal, kAmountW + 100,
            TotalReset::Report)};
  r.pageFooter = std::move(p);
  return r;
}

}  // namespace qaru::layouts
