/*
 * Lays out the severance balance listing, with balance and interest in each row. severance::frame
 * supplies the page with its titles and heads, qaru039 adds the detail band, and
 * severance::footers completes the layout with two totals. The rows read the shared severance
 * record, while the row number and the totals come from the caller's line, which must outlive the
 * layout.
 */
#include "layouts/severance_layout.hpp"

#include "frame/globals.hpp"
#include "platform/dictionary/benefit_tables.hpp"

namespace qaru::layouts {

using namespace report;
using severance::shown;

ReportLayout qaru039(const SeveranceLine& line) {
  const SeveranceLine* l = &line;
  ReportLayout r = severance::frame("INFORME DEL SALDO DE LAS CESANTIAS", "Ref - Zebo:RptSaldoCes",
                                    {{52, "Nro.", 350},
                                     {450, "Empleado", 850},
                                     {1350, "Apellidos         Nombres", 2300},
                                     {3750, "F. Liquidación", 850},
                                     {4750, "Saldo Cesantías", 1100},
                                     {6050, "Intereses", 900}});
  Band d;
  d.name = kSeveranceDetail;
  d.at.height = 271;
  // c refers to the list inside d, so nothing may be added through it once d has been moved into
  // the layout.
  std::vector<Control>& c = d.controls;
  c.push_back(shown(52, 52, [l] { return Value(l->csc); }, "@n4", 350, Align::Right));
  c.push_back(shown(450, 52, [] { return Value(dict::ces().empleado.str()); }, "@s12", 850));
  c.push_back(shown(1350, 52, [] { return Value(glo().apenmb.str()); }, "@s35", 2300));
  c.push_back(shown(3750, 52, [] { return Value(dict::ces().f_liq); }, "@d6.", 850));
  c.push_back(shown(4650, 52, [] { return Value(dict::ces().ces_con); }, "@n11", 1100,
                    Align::Right));
  c.push_back(shown(5850, 52, [] { return Value(dict::ces().int_con); }, "@n10", 1000,
                    Align::Right));
  c.push_back(shown(7400, 52, [l] { return Value(l->nro); }, "@n-2", 250).hide());
  r.details.push_back(std::move(d));

  // The totals are read from the line's cesantias and intereses, not from the ces_con and int_con
  // of the rows, so the caller has to keep them up to date.
  severance::footers(r, line, {"TOTAL CESANTIAS", [l] { return Value(l->cesantias); }, "@n17.2"},
                     {"TOTAL INTERESES", [l] { return Value(l->intereses); }, "@n17.2"});
  return r;
}

}  // namespace qaru::layouts
