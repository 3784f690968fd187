/*
 * Gathers the figures for a projection in module globals, refuses those it cannot work with, and
 * runs zeboRptProy behind the classification chooser. takeAccepted handles two buttons: the
 * calendar button replaces the cut-off date and refreshes the hint strings, and the OK button
 * hands over to report(). The cut-off date is a global shared with WinAumBon and survives between
 * openings.
 */
#include "reports/salary/win_proyeccion.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/qaru052.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/services/system_services.hpp"
#include "reports/salary/rpt_proy.hpp"
#include "reports/salary/window_checks.hpp"

namespace qaru::salary {

namespace {

ParameterWindowDef winProyeccionDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinProyeccion";
  s.layout = &layouts::qaru052();
  s.uses = {{"?GLO:SALTO", bind(g.salto)},
            {"?GLO:POR_PROY", bind(g.por_proy)},
            {"?GLO:PORC_INCREM", bind(g.porc_increm)},
            {"?GLO:FEC", bind(g.fec)},
            {"?GLO:DIAS_ANO", bind(g.dias_ano)},
            {"?GLO:RETIRADOS", bind(g.retirados)}};
  s.firstField = "?GLO:SALTO";
  s.rightsControls = {"?glo:por_proy", "?glo:porc_increm", "?glo:fec",
                      "?Button3",      "?OkButton",        "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.fullLookupRun = false;
  return s;
}

}  // namespace

WinProyeccion::WinProyeccion() : ParameterWindow(winProyeccionDef()) {}

// Resets the bound settings except fec. hints() must run here too, since a date left by an earlier
// use already decides whether the strings show.
void WinProyeccion::askDefaults() {
  criteria::dropSqlFormRows(dict::glo().qcl);
  ModuleGlobals& g = glo();
  g.por_proy = 0;
  g.porc_increm = 0;
  g.salto = 0;
  g.dias_ano = 365.0;
  g.retirados = 0;
  win().display();
  hints();
}

// The two strings show only while a cut-off date is set. Hiding them first makes the call
// repeatable: with fec 0 they stay hidden, whatever was shown before.
void WinProyeccion::hints() {
  Window& w = win();
  w.hide("?STRING1");
  w.hide("?STRING2");
  if (glo().fec != 0) {
    w.unhide("?STRING1");
    w.unhide("?STRING2");
  }
  w.display();
}

Level WinProyeccion::takeAccepted(Level level) {
  Window& w = win();
  const int control = field();
  if (control == w.number("?BUTTON3")) {
    w.update();
    glo().fec = oCalendar(glo().fec);
    Reset(true);
    w.display();
    // Has to follow the assignment of fec, which it tests.
    hints();
  } else if (control == w.number("?OKBUTTON")) {
    return report();
  }
  return level;
}

// The checks run in the order listed and the first that fails is told. Percentages of 0 pass and
// -1 is refused, so with the opening defaults only a missing cut-off date can stop the report.
Level WinProyeccion::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  w.update();
  // Figures the projection cannot be made with are told before the chooser.
  const WindowRefusal refusal = firstRefusal({
      {g.por_proy < 0, "El Porcentaje de la Proyección no puede ser negativo", "?GLO:POR_PROY"},
      {g.porc_increm < 0, "El Porcentaje del Incremento no puede ser negativo", "?GLO:PORC_INCREM"},
      {g.fec == 0, "Indique la Fecha de Corte", "?GLO:FEC"},
      {!countableDaysPerYear(g.dias_ano), kDaysPerYearRefusal, "?GLO:DIAS_ANO"},
  });
  if (refusal) return refuse(w, refusal);
  // Clears what another window's run may have left in the shared filter and order, and only once
  // the figures have passed.
  dict::glo().filtrado.clear();
  dict::glo().orden.clear();
  // The chooser's answer is the window's own until the next one.
  keepResponse(criteria::windowCriteriaChain(criteria::orderOnlyChain(zeboRptProy),
                                             criteria::zeboWincla));
  Reset(true);
  return Level::Benign;
}

void zeboWinProyeccion() {
  runWindowProcedure<WinProyeccion>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINPROYECCION", zeboWinProyeccion);

}  // namespace qaru::salary
