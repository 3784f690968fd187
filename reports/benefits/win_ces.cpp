/*
 * Collects the choices of a severance report in module globals and starts the report from them.
 * The window definition binds its controls to those globals, so the checks, the date condition
 * (which names glo:fec_d and glo:fec_h) and the choice of report work on the same values.
 * Accepting the OK button leads to the checks; once they pass, the criteria chain gets two
 * callbacks, one that starts the filter with the date condition and one that runs the report of
 * the chosen kind.
 */
#include "reports/benefits/win_ces.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "criteria/range_form.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/qaru038.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/services/system_services.hpp"
#include "reports/benefits/severance_report.hpp"

namespace qaru::benefits {

namespace {

ParameterWindowDef winCesDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinCes";
  s.layout = &layouts::qaru038();
  s.uses = {{"?GLO:PARCIALES", bind(g.parciales)},
            {"?GLO:TIPO_INF", bind(g.tipo_inf)},
            {"?GLO:INFORMACION", bind(g.informacion)},
            {"?GLO:FEC_D", bind(g.fec_d)},
            {"?GLO:FEC_H", bind(g.fec_h)}};
  s.rightsControls = {"?glo:fec_d", "?Button4", "?glo:fec_h", "?Button5", "?OkButton", "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.tables = dict::definedTables({"CES"});
  return s;
}

void refusal(const std::string& text) {
  message(text, "", MessageIcon::Question, buttons::kOk);
}

// The date range comes first in the filter; the chosen rows follow it.
criteria::BuildResult dateCondition() {
  dict::glo().filtrado = kSeveranceDateCondition;
  return {};
}

// Kinds are matched by their exact text, trailing blanks aside, so the default set in
// askDefaults() must keep the spelling used here.
void runReportOfKind() {
  const std::string kind = glo().tipo_inf.clipped();
  if (kind == "Saldo Cesantias")
    zeboRptSaldoCes();
  else if (kind == "Calculo Act. Ces.")
    zeboRptCalActCes();
}

}  // namespace

WinCes::WinCes() : ParameterWindow(winCesDef()) {}

void WinCes::askDefaults() {
  criteria::dropOtherChoosersRows(dict::glo().qcl, criteria::classificationCatalog());
  ModuleGlobals& g = glo();
  g.parciales = 0;
  g.tipo_inf = "Saldo Cesantias";
  g.informacion = "Pagadas";
  // The window has no page-break choice: its reports never break pages on
  // a choice another window left.
  g.salto = 0;
}

Level WinCes::takeAccepted(Level level) {
  Window& w = win();
  ModuleGlobals& g = glo();
  const int control = field();
  // An empty end date takes the start date: a start of day 80000 alone gives the range 80000 to
  // 80000. An end date already set stays as it is.
  auto emptyToTakesFrom = [&] {
    if (g.fec_h == 0) g.fec_h = g.fec_d;
    w.display();
  };
  if (control == w.number("?GLO:FEC_D") || control == w.number("?GLO:FEC_H")) {
    emptyToTakesFrom();
  } else if (control == w.number("?Button4")) {
    w.update();
    g.fec_d = oCalendar(g.fec_d);
    w.display();
    emptyToTakesFrom();
  } else if (control == w.number("?Button5")) {
    w.update();
    g.fec_h = oCalendar(g.fec_h);
    w.display();
  } else if (control == w.number("?OkButton")) {
    return report();
  }
  return level;
}

// Stops at the first check that fails, with the control to correct selected and before the shared
// filter and order are touched.
Level WinCes::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  w.update();
  if (g.tipo_inf.empty()) {
    refusal("No esta definido el Tipo de informe");
    w.select("?GLO:TIPO_INF");
    return Level::Notify;
  }
  if (g.informacion.empty()) {
    refusal("No esta definido el Tipo de datos");
    w.select("?GLO:INFORMACION");
    return Level::Notify;
  }
  // A range without both ends, or turned round, would select nothing.
  if (g.fec_d == 0 || g.fec_h == 0) {
    refusal("No esta definido el rango de fechas");
    w.select(g.fec_d == 0 ? "?GLO:FEC_D" : "?GLO:FEC_H");
    return Level::Notify;
  }
  // Equal dates pass: the condition uses >= and <=, so they select a single day.
  if (g.fec_d > g.fec_h) {
    refusal(criteria::kDatesTurnedRound);
    w.select("?GLO:FEC_D");
    return Level::Notify;
  }
  w.display();
  // Both texts are globals that outlive this run, so they are emptied before the chain;
  // dateCondition() then assigns the filter afresh.
  dict::glo().filtrado.clear();
  dict::glo().orden.clear();
  criteria::ChainDef chain;
  chain.preparation = dateCondition;
  chain.salaryJoin = false;
  chain.report = runReportOfKind;
  // The chooser's answer is the window's own until the next one.
  keepResponse(criteria::windowCriteriaChain(chain, criteria::zeboWincla));
  Reset(true);
  return Level::Benign;
}

void zeboWinCes() {
  runWindowProcedure<WinCes>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINCES", zeboWinCes);

}  // namespace qaru::benefits
