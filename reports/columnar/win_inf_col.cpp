/*
 * Describes the parameter window as data and adds what data cannot express: the starting values,
 * the visibility of the days-per-year field and the work of the OK button. takeAccepted() routes
 * the accepted control, and OK leads through classify() to the chooser, the criteria chain and the
 * report. The user's choices travel in the module and dictionary globals, and the lookups, chooser
 * and report are reached through the table winInfColCalls() returns.
 */
#include "reports/columnar/win_inf_col.hpp"

#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "frame/procedure_call.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/qaru001.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "reports/columnar/rpt_inf_col.hpp"

namespace qaru::columnar {

namespace {

constexpr const char* kProcedure = "Zebo:WinInfCol";

// The closure keeps which member to call and reads the table when it runs, so a function replaced
// after the window was built still takes effect. An empty member is skipped.
std::function<void()> call(std::function<void()> WinInfColCalls::*member) {
  return [member] {
    if (winInfColCalls().*member) (winInfColCalls().*member)();
  };
}

ParameterWindowDef winInfColDef() {
  ModuleGlobals& g = glo();
  dict::Globals& dg = dict::glo();
  ParameterWindowDef s;
  s.procedureName = kProcedure;
  s.layout = &layouts::qaru001();
  s.uses = {{"?GLO:INFORME", bind(g.informe)},
            {"?GLO:TIP_DAT", bind(g.tip_dat)},
            {"?GLO:DIAS_ANO", bind(g.dias_ano)},
            {"?GLO:E_D", bind(dg.e_d)},
            {"?GLO:E_H", bind(dg.e_h)}};
  s.rightsControls = {"?glo:informe", "?CallLookup",   "?GLO:E_D",  "?CallLookup:4",
                      "?GLO:E_H",     "?CallLookup:5", "?OkButton", "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.tables = {"EMP", "LGJ", "NOM"};
  s.lookups = {{1, call(&WinInfColCalls::definitionsLookup)},
               {2, call(&WinInfColCalls::employeeLookup)},
               {3, call(&WinInfColCalls::employeeLookup)}};
  s.lookupFields = {{"?GLO:INFORME", "?CallLookup", "LGJ", "LGJ:LGJLLAVE", 1, false},
                    {"?GLO:E_D", "?CallLookup:4", "EMP", "EMP:EMPLLAVE", 2, false},
                    {"?GLO:E_H", "?CallLookup:5", "EMP", "EMP:EMPLLAVE", 2, true}};
  return s;
}

}  // namespace

WinInfColCalls& winInfColCalls() {
  // The values follow the order of the fields in WinInfColCalls. The four fields share one type,
  // so a swapped pair would still compile and run the wrong procedure.
  static WinInfColCalls calls{procedureCall("RB5:SLCLGJCOL"), procedureCall("RB5:SLCEMP"), criteria::zeboWincla,
                              rptInfColAntFromWindow};
  return calls;
}

WinInfCol::WinInfCol() : ParameterWindow(winInfColDef()) {}

void WinInfCol::askDefaults() {
  ModuleGlobals& g = glo();
  g.tip_dat = "Salario";
  g.dias_ano = 365.0;
  // The code of the previous use stays only while it names a definition.
  dict::Lgj& l = dict::lgj();
  l = {};
  l.columnarReportCode = g.informe.str();
  // A failed fetch blanks the buffer, so copying the code back empties informe, and classify()
  // then refuses OK until a definition is picked.
  if (!dict::fileOf(dict::lgjTable()).fetch("LGJLLAVE")) l = {};
  g.informe = l.columnarReportCode.str();
  win().display();
  daysPerYearVisibility();
}

void WinInfCol::daysPerYearVisibility() {
  Window& w = win();
  // Hidden first, so that changing away from ANTIGUEDAD takes the field off again. The default
  // "Salario" compares as "SALARIO", does not match and leaves it hidden.
  w.hide("?GLO:DIAS_ANO:PROMPT");
  w.hide("?GLO:DIAS_ANO");
  if (upper(glo().tip_dat.clipped()) == "ANTIGUEDAD") {
    w.unhide("?GLO:DIAS_ANO:PROMPT");
    w.unhide("?GLO:DIAS_ANO");
  }
  w.display();
}

Level WinInfCol::takeAccepted(Level level) {
  Window& w = win();
  const int control = field();
  if (control == w.number("?GLO:TIP_DAT")) {
    daysPerYearVisibility();
  } else if (control == w.number("?OkButton")) {
    return classify();
  }
  return level;
}

Level WinInfCol::classify() {
  Window& w = win();
  // The update precedes the test so that informe holds what the screen shows. An empty informe
  // stops here, before the chooser or the report can run.
  w.update();
  if (glo().informe.empty()) {
    message("Debe Indicar Campos de Pantalla ", "Atencion", MessageIcon::Asterisk, buttons::kOk);
    w.select("?GLO:INFORME");
    return Level::Notify;
  }
  // The chooser's answer is the window's own until the next one.
  keepResponse(criteria::windowCriteriaChain(criteria::columnarChain(call(&WinInfColCalls::report)),
                                             call(&WinInfColCalls::chooser)));
  Reset(true);
  return Level::Benign;
}

void zeboWinInfCol() {
  runWindowProcedure<WinInfCol>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WININFCOL", zeboWinInfCol);

}  // namespace qaru::columnar
