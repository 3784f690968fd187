/*
 * Collects the settings of two reports in module globals, checks them and runs the report of the
 * chosen kind behind the classification chooser. winAumBonDef describes the window to its base
 * class; takeAccepted then reacts to accepted controls, where a new kind changes which controls
 * show and the OK button leads to report(). The settings travel in glo() and the filter and order
 * texts in dict::glo(), so chosenReport needs no arguments.
 */
#include "reports/salary/win_aum_bon.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/qaru016.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/services/system_services.hpp"
#include "reports/salary/rpt_aumento.hpp"
#include "reports/salary/rpt_bonificacion.hpp"
#include "reports/salary/window_checks.hpp"

namespace qaru::salary {

namespace {

constexpr const char* kProcedure = "Zebo:WinAumBon";
constexpr const char* kBonus = "Bonificacion";

ParameterWindowDef winAumBonDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = kProcedure;
  s.layout = &layouts::qaru016();
  // The controls are bound to module globals, not to members, so the values outlive the window.
  // WinProyeccion binds the same fec.
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)},
            {"?GLO:SALTO", bind(g.salto)},
            {"?GLO:TIPO_INF", bind(g.tipo_inf)},
            {"?GLO:FEC", bind(g.fec)},
            {"?GLO:DIAS_ANO", bind(g.dias_ano)}};
  s.firstField = "?GLO:RETIRADOS";
  s.rightsControls = {"?glo:fec", "?Button3", "?OkButton", "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.tables = dict::definedTables({"AGC", "ARH", "REL", "TMT", "CPR", "NOM", "ASO"});
  s.fullLookupRun = false;
  return s;
}

// Reads the kind when the chain calls it, not when report() hands it over. A text other than the
// two kinds runs no report.
void chosenReport() {
  const std::string kind = glo().tipo_inf.clipped();
  if (kind == "Aumento")
    zeboRptAumento();
  else if (kind == kBonus)
    zeboRptBonificacion();
}

}  // namespace

WinAumBon::WinAumBon() : ParameterWindow(winAumBonDef()) {}

// fec is the one bound setting not reset, so an earlier cut-off date is still there. kindControls
// comes last because it reads the kind set here.
void WinAumBon::askDefaults() {
  criteria::dropSqlFormRows(dict::glo().qcl);
  ModuleGlobals& g = glo();
  g.retirados = 0;
  g.salto = 0;
  g.tipo_inf = "Aumento";
  g.dias_ano = 365.0;
  win().display();
  kindControls();
}

// Hides both sets of controls before showing one, so the outcome does not depend on the kind shown
// before. Any text but "Bonificacion", even an empty one, gets the two strings.
void WinAumBon::kindControls() {
  Window& w = win();
  for (const char* c : {"?GLO:FEC", "?GLO:DIAS_ANO", "?GLO:FEC:PROMPT", "?GLO:DIAS_ANO:PROMPT",
                        "?BUTTON3", "?STRING1", "?STRING2"})
    w.hide(c);
  if (glo().tipo_inf.clipped() == kBonus) {
    for (const char* c :
         {"?GLO:FEC", "?GLO:DIAS_ANO", "?GLO:FEC:PROMPT", "?GLO:DIAS_ANO:PROMPT", "?BUTTON3"})
      w.unhide(c);
  } else {
    w.unhide("?STRING1");
    w.unhide("?STRING2");
  }
  w.display();
}

Level WinAumBon::takeAccepted(Level level) {
  Window& w = win();
  const int control = field();
  if (control == w.number("?GLO:TIPO_INF")) {
    kindControls();
  } else if (control == w.number("?BUTTON3")) {
    // Comes before the calendar so that a date just typed is the one oCalendar is given.
    w.update();
    glo().fec = oCalendar(glo().fec);
    Reset(true);
    w.display();
  } else if (control == w.number("?OKBUTTON")) {
    return report();
  }
  return level;
}

Level WinAumBon::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  w.update();
  // The bonus counts the years up to the cut-off date in years of 365 or
  // 360 days: without them its figures would be nonsense.
  const bool bonus = g.tipo_inf.clipped() == kBonus;
  // With "Aumento" a fec of 0 passes, because bonus is false. With "Bonificacion", fec 0 and 365
  // days, the second row refuses and names ?GLO:FEC.
  const WindowRefusal refusal = firstRefusal({
      {g.tipo_inf.empty(), "No esta definido el Tipo de informe", "?GLO:TIPO_INF"},
      {bonus && g.fec == 0, "Indique la Fecha Límite de la Bonificación", "?GLO:FEC"},
      {bonus && !countableDaysPerYear(g.dias_ano), kDaysPerYearRefusal, "?GLO:DIAS_ANO"},
  });
  if (refusal) return refuse(w, refusal);
  w.display();
  // Other windows share these texts; WinSal, for one, can put its current-salary condition in
  // filtrado. A refusal returns earlier and leaves both untouched.
  dict::glo().filtrado.clear();
  dict::glo().orden.clear();
  // The chooser's answer is the window's own until the next one.
  keepResponse(criteria::windowCriteriaChain(criteria::orderOnlyChain(chosenReport),
                                             criteria::zeboWincla));
  Reset(true);
  return Level::Benign;
}

void zeboWinAumBon() {
  runWindowProcedure<WinAumBon>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINAUMBON", zeboWinAumBon);

}  // namespace qaru::salary
