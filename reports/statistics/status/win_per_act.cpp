/*
 * Runs the window that collects the choices for a personnel status report and passes them on
 * through the module's globals. Opening it sets the defaults, and a change of kind rearranges the
 * controls to suit. The report button checks the kind and the minimum age, then gives a chain the
 * classification chooser, the filter builder and the dispatcher. The dispatcher takes no
 * arguments: it reads the kind and class back from the same globals, so they must still hold the
 * user's choice when it runs.
 */
#include "reports/statistics/status/win_per_act.hpp"

#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/qaru068.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/statistics/status/personnel_status.hpp"
#include "reports/statistics/status/rpt_per_activo.hpp"
#include "reports/statistics/status/rpt_per_activo_ir.hpp"
#include "reports/statistics/status/rpt_active_staff.hpp"

namespace qaru::statistics {

namespace {

constexpr const char* kRetired = "?GLO:RETIRADOS";
constexpr const char* kKind = "?GLO:TIPO_INF";
constexpr const char* kClassPrompt = "?GLO:TIPO_INFOR:PROMPT";
constexpr const char* kClass = "?GLO:TIPO_INFOR";
constexpr const char* kAgePrompt = "?GLO:POS:PROMPT";
constexpr const char* kAge = "?GLO:POS";
constexpr const char* kDaysPrompt = "?GLO:DIAS_ANO:PROMPT";
constexpr const char* kDays = "?GLO:DIAS_ANO";

ParameterWindowDef winPerActDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinPerAct";
  s.layout = &layouts::qaru068();
  // The controls are bound to module globals, so code that changes one of these calls display()
  // for the screen to follow.
  s.uses = {{kRetired, bind(g.retirados)},   {"?GLO:SALTO", bind(g.salto)},
            {kKind, bind(g.tipo_inf)},       {kClass, bind(g.tipo_infor)},
            {kAge, bind(g.edad_minima)},     {kDays, bind(g.dias_ano)},
            {"?GLO:PARAM", bind(g.param)}};
  s.rightsControls = {"?glo:pos", "?Button2", "?Close"};
  s.closeButtons = {{"?CLOSE", Response::Cancelled}};
  s.tables = dict::definedTables({"NOM", "TAG"});
  s.fullLookupRun = false;
  return s;
}

bool kindIs(const char* kind) {
  return equalTextNoCase(glo().tipo_inf.clipped(), kind);
}

void refusal(const std::string& text) {
  message(text, "Revise", MessageIcon::Question, buttons::kOk);
}

}  // namespace

WinPerAct::WinPerAct() : ParameterWindow(winPerActDef()) {}

void WinPerAct::askDefaults() {
  ModuleGlobals& g = glo();
  g.retirados = 0;
  g.salto = 0;
  g.tipo_inf = kKindActive;
  g.tipo_infor = kClassGeneral;
  g.dias_ano = 365;
  g.param = "";
  // The chooser starts from its full list of classification fields.
  dict::glo().qcl.free();
  win().display();
  kindSetup();
  classVisibility();
}

// Starts from a blank state each time, then shows what the kind needs. Going from retired to age,
// for example, takes the box from ticked and disabled to clear and enabled.
void WinPerAct::kindSetup() {
  Window& w = win();
  ModuleGlobals& g = glo();
  w.enable(kDays);
  for (const char* c : {kAgePrompt, kAge, kDaysPrompt, kDays, kRetired}) w.hide(c);
  g.param = "";
  g.retirados = 0;
  // Both marks are cleared along with the hiding, or an age entry left required could still be
  // demanded under a kind that does not show it.
  w.setRequired(kAge, false);
  w.setRequired(kDays, false);
  // A control the user's rights hid stays hidden.
  auto show = [&](const char* c) {
    if (!hiddenByRights(c)) w.unhide(c);
  };
  if (kindIs(kKindAge)) {
    show(kAgePrompt);
    show(kAge);
    w.setRequired(kAge, true);
    w.disable(kDays);
    show(kDaysPrompt);
    show(kDays);
    w.setRequired(kDays, true);
    g.param = "Digite la Edad Minima";
    show(kRetired);
    w.enable(kRetired);
  } else if (kindIs(kKindActive)) {
    g.param = "Elija los dias por año para calcular el T. de Servicio";
  } else if (kindIs(kKindRetired)) {
    // The listing of retired staff lists them whatever the box says: it
    // shows ticked and cannot be changed.
    show(kRetired);
    w.disable(kRetired);
    g.retirados = 1;
    g.param = "Al Clasificar, Seleccione la fecha de Retiro";
  } else if (kindIs(kKindJoined)) {
    g.param = "Al Clasificar, Seleccione la fecha de Antiguedad";
  }
  w.display();
}

void WinPerAct::classVisibility() {
  Window& w = win();
  w.hide(kClassPrompt);
  w.hide(kClass);
  // The class matters for active staff alone. Its value stays in the global while hidden, and the
  // dispatcher ignores it for other kinds.
  if (kindIs(kKindActive)) {
    if (!hiddenByRights(kClassPrompt)) w.unhide(kClassPrompt);
    if (!hiddenByRights(kClass)) w.unhide(kClass);
  }
  w.display();
}

Level WinPerAct::takeAccepted(Level level) {
  Window& w = win();
  const int control = field();
  if (control == w.number("?BUTTON2")) return report();
  if (control == w.number(kKind)) {
    kindSetup();
    classVisibility();
  }
  return level;
}

Level WinPerAct::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  // Brings what is on screen into the globals first, since the checks below read only those.
  w.update();
  if (g.tipo_inf.clipped().empty()) {
    refusal("No esta definido el Tipo de informe");
    w.select(kKind);
    return Level::Notify;
  }
  if (kindIs(kKindAge)) {
    if (const std::string refused = minimumAgeRefusal(g.edad_minima); !refused.empty()) {
      refusal(refused);
      w.select(kAge);
      return Level::Notify;
    }
  }
  w.display();
  // Passed on uncalled, so the filter is built when the chain asks for it, from the classification
  // chosen by then.
  const auto builder = []() -> criteria::BuildResult {
    reports::SqlCriteriaBuild b = personnelStatusFilterBuilder();
    return {b.ok, b.message};
  };
  // The chooser's answer is the window's own until the next one.
  keepResponse(criteria::windowCriteriaChain(
      criteria::sqlFormChain(builder, personnelStatusDispatch), zeboWinclaPersonnelStatus));
  Reset(true);
  return Level::Benign;
}

// Retired and joined staff share the last branch, told apart there only by the global kind. For
// active staff, a class other than general, even a blank one, goes to zeboRptPerActivoAVac.
void personnelStatusDispatch() {
  if (kindIs(kKindAge)) {
    zeboRptPerActivo();
  } else if (kindIs(kKindActive)) {
    if (equalTextNoCase(glo().tipo_infor.clipped(), kClassGeneral))
      zeboRptPerActivoGen();
    else
      zeboRptPerActivoAVac();
  } else {
    zeboRptPerActivoIR();
  }
}

void zeboWinPerAct() {
  runWindowProcedure<WinPerAct>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINPERACT", zeboWinPerAct);

}  // namespace qaru::statistics
