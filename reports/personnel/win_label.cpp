#include "reports/personnel/win_label.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/classified_switch.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "layouts/qaru061.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "reports/personnel/rpt_label.hpp"

namespace qaru::personnel {

namespace {

ParameterWindowDef winLabelDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinLabel";
  s.layout = &layouts::qaru061();
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)}, {"?GLO:TIPO_INF", bind(g.tipo_inf)}};
  s.rightsControls = {"?Close", "?OkButton"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.fullLookupRun = false;
  return s;
}

}  // namespace

WinLabel::WinLabel() : ParameterWindow(winLabelDef()) {}

void WinLabel::askDefaults() {
  // Rows another feature's chooser left name fields these labels cannot read.
  criteria::dropOtherChoosersRows(dict::glo().qcl, criteria::classificationCatalog());
  ModuleGlobals& g = glo();
  g.tipo_inf = "Definida";
  g.retirados = 0;
  // The window has no page-break choice: its labels never break pages on a
  // choice another window left.
  g.salto = 0;
  win().display();
}

Level WinLabel::takeAccepted(Level level) {
  Window& w = win();
  if (field() != w.number("?OkButton")) return level;
  w.update();
  const criteria::ClassifiedSwitchDef decl{.literal = "Definida",
                                            .chain = criteria::orderOnlyChain(zeboRptLabel),
                                            .chooser = criteria::zeboWincla,
                                            .unclassified = zeboRptLabelNd};
  // The chooser's answer is the window's own until the next one.
  if (auto response = criteria::classifiedSwitch(glo().tipo_inf.str(), decl)) keepResponse(*response);
  Reset(true);
  return Level::Benign;
}

void zeboWinLabel() {
  runWindowProcedure<WinLabel>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINLABEL", zeboWinLabel);

}  // namespace qaru::personnel
