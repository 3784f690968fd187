/*
 * Drives the salary-caps window from its defaults to the run. The definition ties the controls to
 * the module globals, so the screen, the cap check and the chosen list work on the same values.
 * askDefaults fills those globals before the first layout; a change of list or cap rule then comes
 * through takeAccepted back to boundLayout. The report button leads to report, which checks the
 * caps before it hands over to the classified switch.
 */
#include "reports/salary/win_tope_sal.hpp"

#include "criteria/classification_chooser.hpp"
#include "criteria/classified_switch.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "layouts/qaru072.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/salary/cap_entries.hpp"
#include "reports/salary/rpt_tope_sal.hpp"
#include "reports/salary/rpt_tope_sal_nd.hpp"

namespace qaru::salary {

namespace {

// The value of GLO:TIPO_INF that means the grouped list. boundLayout tests for it and report gives
// it to the switch, so the options on screen and the list that runs follow the same literal.
constexpr const char* kClassified = "Definida";

ParameterWindowDef winTopeSalDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinTopeSal";
  s.layout = &layouts::qaru072();
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)},
            {"?GLO:SALTO", bind(g.salto)},
            {"?GLO:TIPO_INF", bind(g.tipo_inf)},
            {"?GLO:CLASIF_INF", bind(g.clasif_inf)},
            {"?GLO:TOPE", bind(g.tope)},
            {kCapMinimum, bind(g.tope_minimo)},
            {kCapMaximum, bind(g.tope_maximo)}};
  s.rightsControls = {"?glo:Tope_minimo", "?glo:tope_maximo", "?Button2", "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.tables = dict::definedTables({"NOM"});
  s.fullLookupRun = false;
  return s;
}

}  // namespace

WinTopeSal::WinTopeSal() : ParameterWindow(winTopeSalDef()) {}

void WinTopeSal::askDefaults() {
  // The chooser starts from its whole catalogue on every use of the window.
  dict::glo().qcl.free();
  ModuleGlobals& g = glo();
  g.retirados = 0;
  g.salto = 0;
  g.tope = "N";
  g.clasif_inf = "Ascendente";
  g.tipo_inf = "Salario";
  win().display();
  boundLayout();
}

void WinTopeSal::boundLayout() {
  using namespace layouts;
  // Home places first, then those on kTopesAloneRow: there the prompts keep their home column and
  // both entries share one.
  static const CapPlaces places{kTopesMinimumPromptHome,
                                kTopesMinimumEntryHome,
                                kTopesMaximumPromptHome,
                                kTopesMaximumEntryHome,
                                {kTopesMinimumPromptHome.x, kTopesAloneRow},
                                {kTopesAloneEntryX, kTopesAloneRow},
                                {kTopesMaximumPromptHome.x, kTopesAloneRow},
                                {kTopesAloneEntryX, kTopesAloneRow}};
  Window& w = win();
  // All three are hidden first, so a change of list leaves nothing behind from the previous
  // choice; the branch below then shows only what fits.
  for (const char* c : {"?GLO:SALTO", "?GLO:CLASIF_INF:PROMPT", "?GLO:CLASIF_INF"}) w.hide(c);
  placeCapEntries(w, places, glo().tope.clipped(),
                  [this](const char* entry) { return hiddenByRights(entry); });
  if (glo().tipo_inf.clipped() == kClassified) {
    w.unhide("?GLO:SALTO");
  } else {
    w.unhide("?GLO:CLASIF_INF:PROMPT");
    w.unhide("?GLO:CLASIF_INF");
  }
  w.display();
}

Level WinTopeSal::takeAccepted(Level level) {
  Window& w = win();
  const int control = field();
  if (control == w.number("?GLO:TIPO_INF") || control == w.number("?GLO:TOPE")) {
    boundLayout();
  } else if (control == w.number("?Button2")) {
    return report();
  }
  return level;
}

Level WinTopeSal::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  // Brings what is on screen into the bound globals, so the check below judges the caps as last
  // typed.
  w.update();
  if (WindowRefusal r = capBoundsRefusal(g.tope.clipped(), g.tope_minimo, g.tope_maximo))
    return refuse(w, r);
  w.display();
  criteria::ClassifiedSwitchDef choice;
  choice.literal = kClassified;
  choice.chain = criteria::orderOnlyChain(zeboRptTopeSal);
  choice.chooser = criteria::zeboWincla;
  choice.unclassified = zeboRptTopeSalNd;
  // The chooser's answer is the window's own until the next one.
  if (auto response = criteria::classifiedSwitch(g.tipo_inf.str(), choice)) keepResponse(*response);
  Reset(true);
  // The event ends the same way whatever the run answered, so the window remains for another list.
  return Level::Benign;
}

void zeboWinTopeSal() {
  runWindowProcedure<WinTopeSal>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINTOPESAL", zeboWinTopeSal);

}  // namespace qaru::salary
