/*
 * Lays out the actuarial severance listing, which sets actual payments beside the severance
 * balance. As a sequence, severance::frame makes the page, the detail band is filled and moved in,
 * and severance::footers adds the closing totals. The getters run later than this function, so the
 * caller's line has to stay alive and the shared records have to be loaded row by row.
 */
#include "layouts/severance_layout.hpp"

#include "frame/globals.hpp"
#include "platform/dictionary/benefit_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

using namespace report;
using severance::shown;

ReportLayout qaru040(const SeveranceLine& line) {
  const SeveranceLine* l = &line;
  ReportLayout r = severance::frame("INFORME CALCULO ACTUARIAL CESANTIAS", "Ref - Zebo:RptCalActCes",
                                    {{52, "Nro.", 350},
                                     {420, "Empleado", 800},
                                     {1230, "Apellidos         Nombres", 2200},
                                     {3430, "Sexo", 330},
                                     {3780, "F. Antigüedad", 800},
                                     {4600, "F. Liquidación", 800},
                                     {5500, "Pagos Reales", 1000},
                                     {6600, "Saldo Cesantías", 1100}});
  Band d;
  d.name = kSeveranceDetail;
  d.at.height = 271;
  // An alias for d's own list: all fields must be in place before d is moved away.
  std::vector<Control>& c = d.controls;
  c.push_back(shown(52, 52, [l] { return Value(l->csc); }, "@n4", 330, Align::Right));
  c.push_back(shown(420, 52, [] { return Value(dict::ces().empleado.str()); }, "@s12", 800));
  c.push_back(shown(1230, 52, [] { return Value(glo().apenmb.str()); }, "@s35", 2200));
  // Sex and seniority date come from the employee record and the other dates and amounts do not,
  // so the employee and severance records must stand on the same person when the row is printed.
  c.push_back(shown(3480, 52, [] { return Value(dict::emp().sexo.str()); }, "@s1", 250));
  c.push_back(shown(3780, 52, [] { return Value(dict::emp().f_antiguedad); }, "@d6.", 800));
  c.push_back(shown(4600, 52, [] { return Value(dict::ces().f_liq); }, "@d6.", 800));
  // The payments are taken from the line, not from the severance record. The box ends at 5300 +
  // 1150 = 6450, before the balance at 6550.
  c.push_back(shown(5300, 52, [l] { return Value(l->pagosre); }, "@n14.2", 1150, Align::Right));
  c.push_back(shown(6550, 52, [] { return Value(dict::ces().ces_con); }, "@n11", 1000,
                    Align::Right));
  c.push_back(shown(7560, 52, [l] { return Value(l->nro); }, "@n-2", 200).hide());
  r.details.push_back(std::move(d));

  severance::footers(r, line, {"TOTAL PAGOS", [l] { return Value(l->pagosre); }, "@n14.2"},
                     {"TOTAL CESANTIAS", [l] { return Value(l->cesantias); }, "@n17.2"});
  return r;
}

}  // namespace qaru::layouts
