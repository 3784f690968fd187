/*
 * Asks for the options of the reports on employees by association and starts one of two reports.
 * The controls are bound to the module globals, so the entries reach the reports through glo() and
 * not as arguments. askDefaults() sets the starting values, takeAccepted() redraws the optional
 * range or fills its upper bound, and OK leads to report(). That method checks a ticked range,
 * then clears the shared filter and order, and runs the report either after the classification
 * chooser or directly.
 */
#include "reports/benefits/win_aso_ep.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "frame/procedure_call.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/associations_window.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "reports/benefits/rpt_aso.hpp"

namespace qaru::benefits {

namespace {

constexpr const char* kFrom = "?GLO:ASOCIACION_D";
constexpr const char* kTo = "?GLO:ASOCIACION_H";
constexpr const char* kFromButton = "?CallLookup";
constexpr const char* kToButton = "?CallLookup:2";
// The range's controls, in the order they are hidden and shown.
constexpr const char* kRange[] = {"?GLO:ASOCIACION_D:PROMPT", kFrom, kFromButton,
                                  "?GLO:ASOCIACION_H:PROMPT", kTo,   kToButton,
                                  "?ASOCIACION:LABEL"};

ParameterWindowDef winAsoEpDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinAsoEp";
  s.layout = &layouts::associationsWindow();
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)},
            {"?GLO:SALTO", bind(g.salto)},
            {"?GLO:TIPO_INF", bind(g.tipo_inf)},
            {"?GLO:TODOS", bind(g.todos)},
            {kTo, bind(g.asociacion_h)},
            {kFrom, bind(g.asociacion_d)}};
  s.rightsControls = {"?glo:asociacion_h", "?CallLookup:2", "?glo:asociacion_d",
                      "?CallLookup",       "?Close",        "?OkButton"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.tables = {"ASO"};
  const std::function<void()> lookup = procedureCall("RB5:BRWASO");
  s.lookups = {{1, lookup}, {2, lookup}};
  s.lookupFields = {{kTo, kToButton, "ASO", "ASO:ASOLLAVE", 1, false},
                    {kFrom, kFromButton, "ASO", "ASO:ASOLLAVE", 1, false}};
  return s;
}

void refusal(const std::string& text) {
  message(text, "", MessageIcon::Question, buttons::kOk);
}

}  // namespace

WinAsoEp::WinAsoEp() : ParameterWindow(winAsoEpDef()) {}

// The bounds of the previous run stay: ticking the range shows them.
void WinAsoEp::askDefaults() {
  criteria::dropSqlFormRows(dict::glo().qcl);
  ModuleGlobals& g = glo();
  g.tipo_inf = "Definida";
  g.salto = 0;
  g.todos = 0;
  g.retirados = 0;
  win().display();
  visibility();
}

void WinAsoEp::visibility() {
  Window& w = win();
  // Everything optional is hidden and made not required first, so the result depends on the
  // current options and not on what was shown before. A range control that the user's rights hide
  // stays hidden even when the range is ticked.
  for (const char* c : kRange) w.hide(c);
  w.hide("?GLO:SALTO");
  w.setRequired(kFrom, false);
  w.setRequired(kTo, false);
  if (glo().todos == 1) {
    for (const char* c : kRange)
      if (!hiddenByRights(c)) w.unhide(c);
    w.setRequired(kFrom, true);
    w.setRequired(kTo, true);
  }
  if (glo().tipo_inf.clipped() == "Definida") w.unhide("?GLO:SALTO");
  w.display();
}

Level WinAsoEp::takeAccepted(Level level) {
  Window& w = win();
  const int control = field();
  if (control == w.number("?GLO:TIPO_INF") || control == w.number("?GLO:TODOS")) {
    visibility();
  } else if (control == w.number(kFrom) || control == w.number(kFromButton)) {
    // A lower bound given alone is the whole range.
    ModuleGlobals& g = glo();
    // Only an empty upper bound is filled: entering 05 first gives 05 to 05, but changing it to 07
    // later leaves the upper bound at 05, and report() then refuses the range.
    if (g.asociacion_h.empty()) g.asociacion_h = g.asociacion_d.str();
    w.display();
  } else if (control == w.number("?OkButton")) {
    return report();
  }
  return level;
}

Level WinAsoEp::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  // The checks below read the globals, so the window's entries have to be in them first.
  w.update();
  // The reports compare the codes with both bounds: a ticked range needs
  // both, the lower not above the upper.
  if (g.todos == 1) {
    const std::string from = g.asociacion_d.clipped();
    const std::string to = g.asociacion_h.clipped();
    if (from.empty() || to.empty()) {
      refusal("Indique la Asociación Desde y Hasta");
      w.select(from.empty() ? kFrom : kTo);
      return Level::Notify;
    }
    // The codes compare as text, character by character: "10" counts as lower than "9", so a range
    // from 9 to 10 is refused.
    if (from > to) {
      refusal("La Asociación Desde no puede ser mayor que la Asociación Hasta");
      w.select(kFrom);
      return Level::Notify;
    }
  }
  // Filter and order are shared with other reports; what an earlier one left could otherwise
  // narrow or sort this one.
  dict::glo().filtrado.clear();
  dict::glo().orden.clear();
  if (g.tipo_inf.clipped() == "Definida") {
    keepResponse(criteria::windowCriteriaChain(criteria::orderOnlyChain(zeboRptAsoDef),
                                               criteria::zeboWincla));
  } else {
    zeboRptAso();
  }
  Reset(true);
  return Level::Benign;
}

void zeboWinAsoEp() {
  runWindowProcedure<WinAsoEp>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINASOEP", zeboWinAsoEp);

}  // namespace qaru::benefits
