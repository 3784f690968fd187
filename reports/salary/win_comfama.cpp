#include "reports/salary/win_comfama.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "criteria/range_form.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "layouts/qaru086.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/services/system_services.hpp"
#include "reports/salary/rpt_comfama.hpp"
#include "reports/salary/window_checks.hpp"

namespace qaru::salary {

namespace {

ParameterWindowDef winComfamaDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinComfama";
  s.layout = &layouts::qaru086();
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)},
            {"?GLO:SALTO", bind(g.salto)},
            {"?GLO:FEC_D", bind(g.fec_d)},
            {"?GLO:FEC_H", bind(g.fec_h)}};
  s.rightsControls = {"?Button4", "?glo:fec_h", "?Button5", "?glo:fec_d", "?Button3", "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.tables = dict::definedTables({"HSL"});
  s.fullLookupRun = false;
  return s;
}

// The date range first, then every chosen row after it. The grouping rows
// name a table the listing does not read: such a choice is refused.
criteria::BuildResult rangeAndChosenRows() {
  Queue<QclRecord>& q = dict::glo().qcl;
  for (std::size_t i = 1; i <= q.records(); ++i) {
    q.get(i);
    const std::string label = q.buffer().clasifica.clipped();
    if (q.buffer().cns > 0 && (label == "Agrupacion" || label == "Dato"))
      return {false, "El archivo Comfama no se puede clasificar por " + label};
  }
  dict::glo().filtrado = kSalaryChangeRange;
  return criteria::criteriaFilterBuilder();
}

}  // namespace

WinComfama::WinComfama() : ParameterWindow(winComfamaDef()) {}

// The dates stay as the last run left them.
void WinComfama::askDefaults() {
  criteria::dropOtherChoosersRows(dict::glo().qcl, criteria::groupingCatalog());
  glo().retirados = 0;
  glo().salto = 0;
}

Level WinComfama::takeAccepted(Level level) {
  Window& w = win();
  ModuleGlobals& g = glo();
  const int control = field();
  if (control == w.number("?Button4")) {
    w.update();
    g.fec_d = oCalendar(g.fec_d);
    w.display();
    if (g.fec_h == 0) g.fec_h = g.fec_d;
    w.display();
  } else if (control == w.number("?Button5")) {
    w.update();
    g.fec_h = oCalendar(g.fec_h);
    w.display();
  } else if (control == w.number("?Button3")) {
    return report();
  }
  return level;
}

Level WinComfama::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  w.update();
  // An empty date selects only changes without a date, a turned-round range
  // none at all: both would give an empty listing that says nothing.
  if (WindowRefusal r = firstRefusal(
          {{g.fec_d == 0, "No esta definido el rango de fechas", "?GLO:FEC_D"},
           {g.fec_h == 0, "No esta definido el rango de fechas", "?GLO:FEC_H"},
           {g.fec_d > g.fec_h, criteria::kDatesTurnedRound, "?GLO:FEC_D"}}))
    return refuse(w, r);
  criteria::ChainDef chain;
  chain.salaryJoin = false;
  chain.builder = rangeAndChosenRows;
  chain.report = zeboRptComfama;
  // The chooser's answer is the window's own until the next one.
  keepResponse(criteria::windowCriteriaChain(chain, criteria::zebWincla));
  Reset(true);
  return Level::Benign;
}

void zeboWinComfama() {
  runWindowProcedure<WinComfama>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINCOMFAMA", zeboWinComfama);

}  // namespace qaru::salary
