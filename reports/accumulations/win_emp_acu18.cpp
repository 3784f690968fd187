#include "reports/accumulations/win_emp_acu18.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "layouts/qaru082.hpp"
#include "platform/dictionary/table_files.hpp"
#include "reports/accumulations/rpt_emp_acu18.hpp"
#include "reports/common/sql_criteria.hpp"

namespace qaru::accumulations {

namespace {

ParameterWindowDef winEmpAcu18Def() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinEmpAcu18";
  s.layout = &layouts::qaru082Window();
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)}, {"?GLO:SALTO", bind(g.salto)}};
  appendBlockUses(s.uses);
  s.rightsControls = {"?GLO:TIPO_NOM", "?GLO:CLASE_NOM", "?CallLookup:5", "?glo:ano_d",
                      "?glo:mes_d",    "?glo:prd_d",     "?CallLookup",   "?glo:ano_h",
                      "?glo:mes_h",    "?glo:Prd_h",     "?CallLookup:2", "?OkButton",
                      "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  // The tables the window reads (the payroll and its periods) and those it
  // keeps open for the chooser.
  s.tables = {"AGC", "CPR", "CCO", "EMP", "NOM"};
  appendBlockLookups(s.lookups, winEmpAcu18Members());
  return s;
}

}  // namespace

WinEmpAcu18::WinEmpAcu18() : ParameterWindow(winEmpAcu18Def()), block_(*this, winEmpAcu18Members()) {}

void WinEmpAcu18::askDefaults() {
  glo().salto = 0;
  glo().retirados = 0;
  win().display();
}

void WinEmpAcu18::setUp() {
  block_.opened();
}

Level WinEmpAcu18::takeAccepted(Level level) {
  if (field() == win().number("?OkButton")) return report();
  if (auto handled = block_.takeAccepted()) return *handled;
  return level;
}

Level WinEmpAcu18::report() {
  Window& w = win();
  w.update();
  // A blank last period would select nothing and look complete: the block
  // asks for it as for the first.
  if (!block_.readyForReport(true)) return Level::Notify;
  w.display();
  // The chooser offers the rows the statement can read; rows another
  // feature's chooser left are dropped.
  criteria::dropOtherChoosersRows(dict::glo().qcl, empAcu18Classification());
  criteria::addCatalogIfEmpty(dict::glo().qcl, empAcu18Classification());
  dict::glo().orden.clear();
  dict::glo().filtrado.clear();
  const auto builder = []() -> criteria::BuildResult {
    reports::SqlCriteriaBuild b = reports::criteriaSqlFilterBuilder(
        empAcu18Classification(), dict::database().dialect(), {" >= ", "  >= "});
    return {b.ok, b.message};
  };
  keepResponse(criteria::windowCriteriaChain(criteria::sqlFormChain(builder, zeboRptEmpAcu18),
                                             criteria::zeboWincla));
  Reset(true);
  return Level::Benign;
}

void zeboWinEmpAcu18() {
  runWindowProcedure<WinEmpAcu18>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINEMPACU18", zeboWinEmpAcu18);

}  // namespace qaru::accumulations
