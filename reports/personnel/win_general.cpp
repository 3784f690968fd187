/*
 * Sets up a parameter window and, when its OK button is accepted, runs one of two listings. The
 * window's controls are bound to the module globals, so the defaults, the user's choices and the
 * test on the sheet kind all go through that shared state. The classified path goes through the
 * chooser chain; the other calls its listing directly.
 */
#include "reports/personnel/win_general.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "layouts/qaru041.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "reports/personnel/rpt_general.hpp"

namespace qaru::personnel {

namespace {

constexpr const char* kProcedure = "Zebo:WinGeneral";

// Wraps a member of the call table without reading it yet: the table is looked up when the closure
// runs, so a replacement made after wrapping still takes effect. An empty entry is skipped, where
// calling an empty std::function would throw.
std::function<void()> call(std::function<void()> WinGeneralCalls::*member) {
  return [member] {
    if (winGeneralCalls().*member) (winGeneralCalls().*member)();
  };
}

ParameterWindowDef winGeneralDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = kProcedure;
  s.layout = &layouts::qaru041();
  s.uses = {{"?GLO:SALTO", bind(g.salto)},
            {"?GLO:TIPO_INF", bind(g.tipo_inf)},
            {"?GLO:RETIRADOS", bind(g.retirados)}};
  s.rightsControls = {"?OkButton", "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.fullLookupRun = false;
  return s;
}

}  // namespace

WinGeneralCalls& winGeneralCalls() {
  static WinGeneralCalls calls{criteria::zeboWincla, zeboRptGeneral, zeboRptGeneralNd};
  return calls;
}

WinGeneral::WinGeneral() : ParameterWindow(winGeneralDef()) {}

void WinGeneral::askDefaults() {
  // Rows of the SQL form another chooser left cannot be read by this sheet.
  criteria::dropSqlFormRows(dict::glo().qcl);
  ModuleGlobals& g = glo();
  g.salto = 0;
  g.retirados = 0;
  g.tipo_inf = "Definida";
  win().display();
}

Level WinGeneral::takeAccepted(Level level) {
  Window& w = win();
  if (field() != w.number("?OkButton")) return level;
  w.update();
  // Both texts are emptied before either path runs, so no filter or order from an earlier run is
  // carried in.
  dict::glo().filtrado = "";
  dict::glo().orden = "";
  if (clip(glo().tipo_inf.str()) == "Definida") {
    // The chooser's answer is the window's own until the next one.
    keepResponse(criteria::windowCriteriaChain(
        criteria::orderOnlyChain(call(&WinGeneralCalls::classified)),
        call(&WinGeneralCalls::chooser)));
  } else {
    call(&WinGeneralCalls::unclassified)();
  }
  Reset(true);
  return Level::Benign;
}

void zeboWinGeneral() {
  runWindowProcedure<WinGeneral>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINGENERAL", zeboWinGeneral);

}  // namespace qaru::personnel
