#include "reports/accumulations/win_extras.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "layouts/qaru033.hpp"
#include "reports/accumulations/rpt_extras.hpp"

namespace qaru::accumulations {

namespace {

ParameterWindowDef winExtrasDef() {
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinExtras";
  s.layout = &layouts::qaru033();
  appendBlockUses(s.uses);
  s.rightsControls = {"?GLO:TIPO_NOM", "?GLO:CLASE_NOM", "?CallLookup",   "?glo:ano_d",
                      "?glo:mes_d",    "?glo:prd_d",     "?glo:ano_h",    "?glo:mes_h",
                      "?glo:Prd_h",    "?CallLookup:3",  "?CallLookup:2", "?OkButton",
                      "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.tables = {"CCO", "NOM", "CPR", "HCC"};
  appendBlockLookups(s.lookups, winExtrasMembers());
  return s;
}

}  // namespace

WinExtras::WinExtras() : ParameterWindow(winExtrasDef()), block_(*this, winExtrasMembers()) {}

// The window has no page-break control: a break another window asked for
// would end every group's page of the summary, so none is taken from it.
void WinExtras::askDefaults() {
  glo().salto = 0;
  win().display();
}

void WinExtras::setUp() {
  block_.opened();
}

Level WinExtras::takeAccepted(Level level) {
  if (auto handled = block_.takeAccepted()) return *handled;
  if (field() == win().number("?OkButton")) return report();
  return level;
}

Level WinExtras::report() {
  Window& w = win();
  w.update();
  // The summary reads the range: a blank end or a range turned round would
  // print nothing and look complete.
  if (!block_.readyForReport(true)) return Level::Notify;
  w.display();
  dict::glo().orden.clear();
  dict::glo().filtrado.clear();
  // Rows another feature's chooser left name fields the history cannot read.
  criteria::dropOtherChoosersRows(dict::glo().qcl, criteria::costHistoryCatalog());
  criteria::ChainDef chain;
  chain.salaryJoin = false;
  chain.report = zeboRptExtras;
  keepResponse(criteria::windowCriteriaChain(chain, criteria::zeboWinclaHcc));
  Reset(true);
  return Level::Benign;
}

void zeboWinExtras() {
  runWindowProcedure<WinExtras>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINEXTRAS", zeboWinExtras);

}  // namespace qaru::accumulations
