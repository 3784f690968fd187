#include "reports/personnel/win_nro_hijos.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/qaru044.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/personnel/rpt_nro_hijos.hpp"

namespace qaru::personnel {

namespace {

constexpr const char* kMinimum = "?GLO:TOPE_MINIMO";
constexpr const char* kMinimumPrompt = "?GLO:TOPE_MINIMO:PROMPT";
constexpr const char* kMaximum = "?GLO:TOPE_MAXIMO";
constexpr const char* kMaximumPrompt = "?GLO:TOPE_MAXIMO:PROMPT";
constexpr const char* kClassified = "Definida";

ParameterWindowDef winNroHijosDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinNroHijos";
  s.layout = &layouts::qaru044();
  s.uses = {{"?GLO:SALTO", bind(g.salto)},
            {"?GLO:TIPO_INF", bind(g.tipo_inf)},
            {"?GLO:TOPE", bind(g.hijos)},
            {kMinimum, bind(g.hijos_minimo)},
            {kMaximum, bind(g.hijos_maximo)},
            {"?GLO:RETIRADOS", bind(g.retirados)}};
  s.firstField = "?GLO:SALTO";
  s.rightsControls = {"?glo:Tope_minimo", "?glo:tope_maximo", "?OkButton", "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.fullLookupRun = false;
  return s;
}

}  // namespace

WinNroHijos::WinNroHijos() : ParameterWindow(winNroHijosDef()) {}

void WinNroHijos::askDefaults() {
  // Rows the social-security chooser left name SQL columns this listing's
  // filter cannot read: the chooser starts from its own rows.
  criteria::dropSqlFormRows(dict::glo().qcl);
  ModuleGlobals& g = glo();
  g.retirados = 0;
  g.salto = 0;
  g.tipo_inf = kClassified;
  // First use: one exact number, so the entry and the count it lists show.
  const std::string option = g.hijos.clipped();
  if (option != "S" && option != "R") g.hijos = "S";
  win().display();
  boundLayout();
}

void WinNroHijos::boundLayout() {
  Window& w = win();
  for (const char* c : {kMaximumPrompt, kMaximum, kMinimumPrompt, kMinimum, "?GLO:SALTO"})
    w.hide(c);
  w.setRequired(kMaximum, false);
  w.setRequired(kMinimum, false);
  w.setText(kMinimumPrompt, "Desde:");
  w.move(kMinimumPrompt, layouts::kChildrenFromPromptHome);
  w.move(kMinimum, layouts::kChildrenFromEntryHome);
  // An entry the user's rights hid stays hidden, and its prompt with it.
  auto show = [&](const char* prompt, const char* entry) {
    if (hiddenByRights(entry)) return;
    w.unhide(prompt);
    w.unhide(entry);
    w.setRequired(entry, true);
  };
  const std::string option = glo().hijos.clipped();
  if (option == "R") {
    show(kMinimumPrompt, kMinimum);
    show(kMaximumPrompt, kMaximum);
  } else if (option == "S") {
    w.setText(kMinimumPrompt, "Nro de Hijos:");
    w.move(kMinimumPrompt, layouts::kChildrenExactPrompt);
    w.move(kMinimum, layouts::kChildrenExactEntry);
    show(kMinimumPrompt, kMinimum);
  }
  if (glo().tipo_inf.clipped() == kClassified) w.unhide("?GLO:SALTO");
  w.display();
}

Level WinNroHijos::takeAccepted(Level level) {
  Window& w = win();
  const int control = field();
  if (control == w.number("?GLO:TIPO_INF") || control == w.number("?GLO:TOPE")) {
    boundLayout();
  } else if (control == w.number("?OkButton")) {
    return report();
  }
  return level;
}

Level WinNroHijos::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  w.update();
  // An inverted range would list nobody without saying why.
  if (g.hijos.clipped() == "R" && g.hijos_minimo > g.hijos_maximo) {
    message("El Nro de Hijos Desde no puede ser mayor que el Hasta", "", MessageIcon::Question,
            buttons::kOk);
    w.select(kMinimum);
    return Level::Notify;
  }
  w.display();
  dict::glo().filtrado.clear();
  dict::glo().orden.clear();
  if (g.tipo_inf.clipped() == kClassified) {
    criteria::ChainDef chain;
    // The listing's view holds the employees alone: a salary-history
    // condition would name a table it does not read.
    chain.salaryJoin = false;
    chain.report = zeboRptNroHijos;
    // The chooser's answer is the window's own until the next one.
    keepResponse(criteria::windowCriteriaChain(chain, criteria::zeboWincla));
  } else {
    zeboRptNroHijosNd();
  }
  Reset(true);
  return Level::Benign;
}

void zeboWinNroHijos() {
  runWindowProcedure<WinNroHijos>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINNROHIJOS", zeboWinNroHijos);

}  // namespace qaru::personnel
