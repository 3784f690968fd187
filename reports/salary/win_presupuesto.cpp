/*
 * Lets the user choose between a classified and a plain budget listing and runs the one chosen.
 * The controls write to module globals, and on the OK button takeAccepted passes tip_pr to
 * classifiedSwitch, which picks the path.
 */
#include "reports/salary/win_presupuesto.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/classified_switch.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "layouts/qaru011.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/salary/rpt_pres.hpp"

namespace qaru::salary {

namespace {

ParameterWindowDef winPresupuestoDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinPresupuesto";
  s.layout = &layouts::qaru011();
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)},
            {"?GLO:SALTO", bind(g.salto)},
            {"?GLO:TIP_PR", bind(g.tip_pr)}};
  s.rightsControls = {"?OkButton", "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.tables = dict::definedTables({"NOM"});
  s.fullLookupRun = false;
  return s;
}

}  // namespace

WinPresupuesto::WinPresupuesto() : ParameterWindow(winPresupuestoDef()) {}

// Removes the SQL-form rows from the shared qcl queue before the order-only chain can meet them,
// then starts from the classified listing.
void WinPresupuesto::askDefaults() {
  criteria::dropSqlFormRows(dict::glo().qcl);
  ModuleGlobals& g = glo();
  g.retirados = 0;
  g.salto = 0;
  g.tip_pr = "Definida";
  win().display();
}

Level WinPresupuesto::takeAccepted(Level level) {
  Window& w = win();
  if (field() != w.number("?OKBUTTON")) return level;
  w.update();
  // The first member is the text that selects the chain: "Definida" goes through zeboWincla to
  // rptPresFromWindow, while "No" goes to zeboRptPresNd without a chooser. If the switch hands
  // back no answer, the window keeps the response it had.
  const criteria::ClassifiedSwitchDef decl{"Definida", criteria::orderOnlyChain(rptPresFromWindow),
                                            criteria::zeboWincla, zeboRptPresNd};
  // The chooser's answer is the window's own until the next one.
  if (auto chained = criteria::classifiedSwitch(glo().tip_pr.str(), decl)) keepResponse(*chained);
  Reset(true);
  return Level::Benign;
}

void zeboWinPresupuesto() {
  runWindowProcedure<WinPresupuesto>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINPRESUPUESTO", zeboWinPresupuesto);

}  // namespace qaru::salary
