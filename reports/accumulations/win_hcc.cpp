#include "reports/accumulations/win_hcc.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "layouts/qaru057.hpp"
#include "reports/accumulations/cost_history_report.hpp"

namespace qaru::accumulations {

namespace {

ParameterWindowDef winHccDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinHCC";
  s.layout = &layouts::qaru057();
  s.uses = {{"?GLO:TIPO_INF", bind(g.tipo_inf)}, {"?GLO:TODOS", bind(g.todos)}};
  appendBlockUses(s.uses);
  s.rightsControls = {"?GLO:TIPO_NOM", "?GLO:CLASE_NOM", "?CallLookup",   "?glo:ano_d",
                      "?glo:mes_d",    "?glo:prd_d",     "?CallLookup:2", "?glo:ano_h",
                      "?glo:mes_h",    "?glo:Prd_h",     "?CallLookup:3", "?OkButton",
                      "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.tables = {"CPR", "NOM"};
  appendBlockLookups(s.lookups, winHccMembers());
  return s;
}

void runReportOfPresentation() {
  // Compared exactly, as the presentations are listed.
  const std::string kind = glo().tipo_inf.clipped();
  if (kind == kHccDetailed)
    zeboRptHccDet();
  else if (kind == kHccSummary)
    zeboRptHccRes();
  else if (kind == kHccBoth)
    zeboRptHccAmb();
}

}  // namespace

WinHcc::WinHcc() : ParameterWindow(winHccDef()), block_(*this, winHccMembers()) {}

// Each opening shows "Detallado" with the periods switched off. The window
// has no page-break control: a break another window asked for would give the
// summary one page per group, so none is taken from it.
void WinHcc::askDefaults() {
  ModuleGlobals& g = glo();
  g.tipo_inf = kHccDetailed;
  g.todos = 0;
  g.salto = 0;
  win().display();
}

void WinHcc::setUp() {
  block_.opened();
  block_.show(glo().todos == 1);
}

Level WinHcc::takeAccepted(Level level) {
  if (auto handled = block_.takeAccepted()) return *handled;
  Window& w = win();
  const int control = field();
  if (control == w.number("?GLO:TODOS")) {
    block_.show(glo().todos == 1);
  } else if (control == w.number("?OkButton")) {
    return report();
  }
  return level;
}

Level WinHcc::report() {
  Window& w = win();
  w.update();
  // With the periods chosen the reports read the range: a range turned round,
  // or an end left blank, would print nothing and look complete.
  if (glo().todos == 1 && !block_.readyForReport(true)) return Level::Notify;
  // Rows another feature's chooser left name fields the history cannot read.
  criteria::dropOtherChoosersRows(dict::glo().qcl, criteria::costHistoryCatalog());
  criteria::ChainDef chain;
  chain.salaryJoin = false;
  chain.report = runReportOfPresentation;
  keepResponse(criteria::windowCriteriaChain(chain, criteria::zeboWinclaHcc));
  Reset(true);
  return Level::Benign;
}

void zeboWinHcc() {
  runWindowProcedure<WinHcc>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINHCC", zeboWinHcc);

}  // namespace qaru::accumulations
