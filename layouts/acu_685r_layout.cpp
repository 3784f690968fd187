// ZEB:ACU685R: one line per concept of the grouping, the sums of its rows.
// The detail band adds each row to the sums and shows nothing.
#include "frame/globals.hpp"
#include "layouts/accumulations_layouts.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/payroll_tables.hpp"

namespace qaru::layouts {

using namespace report;
using accumulations::total;

namespace {
// The columns must not run into one another: hours end at 4200, the amounts at 5400, 6550 and
// 7700, within the area's width of 7813.
constexpr int kHoursX = 3300, kHoursW = 900;
constexpr int kDevengaX = 4300, kDeduceX = 5450, kNetoX = 6600, kAmountW = 1100;
}  // namespace

// The caller's line must outlive the returned layout, because the closures keep a pointer to it.
// The area is set before the header is built, since the header takes its height and right-hand
// positions from it.
ReportLayout acu685rLayout(const AccumulationLine& line) {
  const AccumulationLine* l = &line;
  ReportLayout r;
  r.paper = letterPaper();
  r.area = {365, 2510, 7813, 7844};
  r.pageHeader = accumulations::pageHeader("Sumario ", "Ref - Zeb:acu685r", r.area,
                                           {{0, "", "Concepto ", 700},
                                            {720, "", "Descripcion", 2500},
                                            {kHoursX, "", "Horas", kHoursW, true},
                                            {kDevengaX, "Devengados", "Valor", kAmountW, true},
                                            {kDeduceX, "Deduciones", "Valor", kAmountW, true},
                                            {kNetoX, "", "Neto", kAmountW, true}},
                                           line);
  // Adds the same four sums to a band, so the concept line and the page foot stay aligned under
  // the same headings. The closures copy l, so they stay valid after this lambda is gone.
  auto sums = [l](Band& b, TotalReset reset) {
    b.controls.push_back(total(kHoursX, 31, [] { return Value(dict::acu().horas); }, "@n-12.2",
                               kHoursW, reset));
    b.controls.push_back(
        total(kDevengaX, 31, [l] { return Value(l->devenga); }, kAmountTotal, kAmountW, reset));
    b.controls.push_back(
        total(kDeduceX, 31, [l] { return Value(l->deduce); }, kAmountTotal, kAmountW, reset));
    b.controls.push_back(
        total(kNetoX, 31, [l] { return Value(l->neto); }, kAmountTotal, kAmountW, reset));
  };
  // A change of concept closes the group, so rows must arrive ordered by concept or one concept
  // would get several lines.
  Break byConcept;
  byConcept.name = kAccumulationConcept;
  byConcept.key = [] { return Value(dict::acu().concepto.str()); };
  Band cf;
  cf.name = "RPT:CONCEPTFOOTER";
  cf.at.height = 220;
  // The code comes from acu() and the description from cpt(), so both records must stand on the
  // same concept.
  cf.controls = {shownValue(0, 31, [] { return Value(dict::acu().concepto.str()); }, "@s4", 700),
                 shownValue(720, 31, [] { return Value(dict::cpt().descripcion.str()); }, "@s30", 2500)};
  // These sums belong to one concept: two rows with devenga 100 and 250 print a single line
  // showing 350.
  sums(cf, TotalReset::Auto);
  byConcept.footer = std::move(cf);
  r.breaks.push_back(std::move(byConcept));

  Band d;
  // The sums tally the band of this name; a different name here would cut them off from their
  // rows.
  d.name = kAccumulationDetail;
  d.at.height = 115;
  d.controls = {
      shownValue(kHoursX, 0, [] { return Value(dict::acu().horas); }, "@n-12.2", kHoursW, Align::Right).hide(),
      shownValue(kDevengaX, 0, [l] { return Value(l->devenga); }, "@n-11", kAmountW, Align::Right).hide(),
      shownValue(kDeduceX, 0, [l] { return Value(l->deduce); }, "@n-11", kAmountW, Align::Right).hide(),
      shownValue(kNetoX, 0, [l] { return Value(l->neto); }, "@n-11", kAmountW, Align::Right).hide()};
  r.details.push_back(std::move(d));

  Band p;
  p.name = "RPT:PAGEFOOTER";
  p.at = {365, 10380, 7813, 300};
  p.controls = {fixedText(720, 31, "Total General", 1200)};
  // Same columns, but the sums run on through the whole report instead of restarting with the
  // concept.
  sums(p, TotalReset::Report);
  r.pageFooter = std::move(p);
  return r;
}

}  // namespace qaru::layouts
