/*
 * Sets up a parameter window whose controls are bound to the module globals, and rearranges it as
 * the user changes the data kind or the cap kind. Accepting the OK button checks those globals,
 * empties the shared filter and order, and passes the chooser and a listing callback to the
 * criteria chain. The callback reads the data kind again to pick one of three listings, so that
 * global links the window to the report.
 */
#include "reports/personnel/win_ogr.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/qaru029.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "reports/personnel/rpt_ogr_emp.hpp"
#include "reports/personnel/rpt_ogr_per.hpp"
#include "reports/personnel/rpt_ogr_sal.hpp"

namespace qaru::personnel {

namespace {

constexpr const char* kTipo = "?GLO:TIPO_INF";
constexpr const char* kTipoPrompt = "?GLO:TIPO_INF:PROMPT";
constexpr const char* kClasifica = "?GLO:CLASIFICA";
constexpr const char* kClasificaPrompt = "?GLO:CLASIFICA:PROMPT";
constexpr const char* kMinimo = "?GLO:TOPE_MINIMO";
constexpr const char* kMinimoPrompt = "?GLO:TOPE_MINIMO:PROMPT";
constexpr const char* kMaximo = "?GLO:TOPE_MAXIMO";
constexpr const char* kMaximoPrompt = "?GLO:TOPE_MAXIMO:PROMPT";
constexpr const char* kSalario = "Salario";

// Defers the lookup in the call table to the moment of the call, so entries replaced later are
// honoured; an entry left empty does nothing instead of throwing.
std::function<void()> call(std::function<void()> WinOgrCalls::*member) {
  return [member] {
    if (winOgrCalls().*member) (winOgrCalls().*member)();
  };
}

ParameterWindowDef winOgrDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinOGR";
  s.layout = &layouts::qaru029();
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)},
            {"?GLO:SALTO", bind(g.salto)},
            {kTipo, bind(g.tipo_inf)},
            {kClasifica, bind(g.clasifica)},
            {kMinimo, bind(g.tope_minimo)},
            {kMaximo, bind(g.tope_maximo)}};
  s.rightsControls = {"?glo:Tope_minimo", "?glo:tope_maximo", "?OkButton", "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.tables = {"AGD"};
  s.fullLookupRun = false;
  return s;
}

// The listing of the data kind, compared exactly; any other kind runs none.
void runListing() {
  // The kind is read when the listing is called, not when the callback is handed to the chain.
  // With "Empresa" in the global the first two comparisons fail and the company listing runs.
  const std::string& kind = glo().tipo_inf.str();
  if (kind == kSalario)
    call(&WinOgrCalls::salary)();
  else if (kind == "Personales")
    call(&WinOgrCalls::personal)();
  else if (kind == "Empresa")
    call(&WinOgrCalls::company)();
}

}  // namespace

WinOgrCalls& winOgrCalls() {
  // The values fill the struct by position: chooser, salary, personal, company. Reordering its
  // fields means reordering this list, since all four have the same type and the compiler would
  // not notice.
  static WinOgrCalls calls{criteria::zebWincla, zeboRptOgrSal, zeboRptOgrPer, zeboRptOgrEmp};
  return calls;
}

WinOgr::WinOgr() : ParameterWindow(winOgrDef()) {}

void WinOgr::askDefaults() {
  // Rows another chooser left lack the grouping and its datum: the grouping
  // chooser starts from its own rows.
  criteria::dropOtherChoosersRows(dict::glo().qcl, criteria::groupingCatalog());
  ModuleGlobals& g = glo();
  g.retirados = 0;
  // A page per group only when asked for here, whatever another window left.
  g.salto = 0;
  // Both kinds must be set before capControls reads them. With these defaults it shows the cap
  // kind selector but no cap entry.
  g.tipo_inf = kSalario;
  g.clasifica = "Ninguno";
  capControls();
}

// The cap controls show only for salary data, and only the entries the cap
// kind asks for; a single entry stands between the two design rows.
void WinOgr::capControls() {
  using layouts::ogr::kLowRetirados, layouts::ogr::kLowSalto, layouts::ogr::kLowTipo,
      layouts::ogr::kLowTipoPrompt, layouts::ogr::kRetirados, layouts::ogr::kSalto,
      layouts::ogr::kSingleMaximo, layouts::ogr::kSingleMaximoPrompt, layouts::ogr::kSingleMinimo,
      layouts::ogr::kSingleMinimoPrompt;
  Window& w = win();
  // Each pass starts from the same hidden state, so the result depends on the current choices
  // alone and not on the ones shown before.
  for (const char* c : {kClasifica, kClasificaPrompt, kMaximoPrompt, kMaximo, kMinimoPrompt, kMinimo})
    w.hide(c);
  w.setRequired(kMaximo, false);
  w.setRequired(kMinimo, false);
  // The design places are restored because an earlier pass may have moved these controls. Going
  // from "Tope Maximo" to "Ambos", for instance, the maximum must leave its single place before
  // both entries show.
  w.move("?GLO:RETIRADOS", kRetirados);
  w.move("?GLO:SALTO", kSalto);
  w.move(kTipoPrompt, layouts::ogr::kTipoPrompt);
  w.move(kTipo, layouts::ogr::kTipo);
  w.move(kMinimoPrompt, layouts::ogr::kMinimoPrompt);
  w.move(kMinimo, layouts::ogr::kMinimo);
  w.move(kMaximoPrompt, layouts::ogr::kMaximoPrompt);
  w.move(kMaximo, layouts::ogr::kMaximo);
  // An entry the user's rights hid stays hidden, and its prompt with it.
  auto show = [&](const char* prompt, const char* entry) {
    // Leaving here also skips setRequired, so an entry the user cannot see is never marked
    // required.
    if (hiddenByRights(entry)) return;
    w.unhide(prompt);
    w.unhide(entry);
    w.setRequired(entry, true);
  };
  const ModuleGlobals& g = glo();
  if (g.tipo_inf.str() == kSalario) {
    w.unhide(kClasifica);
    w.unhide(kClasificaPrompt);
    const std::string& cap = g.clasifica.str();
    // "Ambos" keeps the design places set above, while a single cap is moved first and then shown.
    // Any other value, such as "Ninguno", leaves the four cap controls hidden.
    if (cap == "Ambos") {
      show(kMinimoPrompt, kMinimo);
      show(kMaximoPrompt, kMaximo);
    } else if (cap == "Tope Minimo") {
      w.move(kMinimoPrompt, kSingleMinimoPrompt);
      w.move(kMinimo, kSingleMinimo);
      show(kMinimoPrompt, kMinimo);
    } else if (cap == "Tope Maximo") {
      w.move(kMaximoPrompt, kSingleMaximoPrompt);
      w.move(kMaximo, kSingleMaximo);
      show(kMaximoPrompt, kMaximo);
    }
  } else {
    // Without salary data the cap selector and entries stay hidden, and the remaining controls
    // take their low places.
    w.move("?GLO:RETIRADOS", kLowRetirados);
    w.move("?GLO:SALTO", kLowSalto);
    w.move(kTipoPrompt, kLowTipoPrompt);
    w.move(kTipo, kLowTipo);
  }
  w.display();
}

Level WinOgr::takeAccepted(Level level) {
  Window& w = win();
  const int control = field();
  // The OK button returns the level report() decides, so a refusal reaches the caller. For other
  // controls the incoming level passes through, after a new arrangement if one of the two kinds
  // changed.
  if (control == w.number("?OkButton")) return report();
  if (control == w.number(kTipo) || control == w.number(kClasifica)) capControls();
  return level;
}

Level WinOgr::report() {
  Window& w = win();
  const ModuleGlobals& g = glo();
  // Runs before the checks; g is a reference, so they read the globals as they stand after this
  // call.
  w.update();
  auto refuse = [&](const char* text, const char* control) {
    message(text, "", MessageIcon::Question, buttons::kOk);
    w.select(control);
    return Level::Notify;
  };
  if (g.tipo_inf.empty()) return refuse("No esta definido La clase de datos del Informe", kTipo);
  const std::string& cap = g.clasifica.str();
  // A maximum of 0 counts as not given, but only where the cap kind uses it: "Ambos" with 500 and
  // 0 is refused, with 0 and 500 it passes. For the other data kinds a leftover cap kind is
  // ignored.
  if (g.tipo_inf.str() == kSalario && (cap == "Ambos" || cap == "Tope Maximo") &&
      g.tope_maximo == 0)
    return refuse("No esta definido el Tope Maximo", kMaximo);
  w.display();
  // Emptied only once the checks have passed, so a refused run leaves the previous filter and
  // order untouched.
  dict::glo().orden.clear();
  dict::glo().filtrado.clear();
  // The chooser's answer is the window's own until the next one.
  keepResponse(criteria::windowCriteriaChain(criteria::orderOnlyChain(runListing),
                                             call(&WinOgrCalls::chooser)));
  Reset(true);
  return Level::Benign;
}

void zeboWinOgr() {
  runWindowProcedure<WinOgr>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINOGR", zeboWinOgr);

}  // namespace qaru::personnel
