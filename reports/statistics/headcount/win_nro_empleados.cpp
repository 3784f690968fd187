/*
 * Collects the headcount's parameters in module globals and starts one of four reports. Accepting
 * a control leads either to chooseField, which opens the field window and adjusts the
 * days-per-year entry, or to report, which checks the field, clears the shared filter and order,
 * and dispatches. The report is picked by two questions: whether tipo_inf is "Definida", and
 * whether the field is one of the two counted in years. The filter and order travel to the reports
 * in the dictionary globals, so they must be cleared before anything is appended.
 */
#include "reports/statistics/headcount/win_nro_empleados.hpp"

#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/headcount_layouts.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "reports/statistics/headcount/headcount_fields.hpp"
#include "reports/statistics/headcount/rpt_nro_emp.hpp"
#include "reports/statistics/headcount/rpt_nro_emp_anos.hpp"
#include "reports/statistics/headcount/win_clase.hpp"

namespace qaru::statistics {

namespace {

constexpr const char* kProcedure = "Zebo:WinNroEmpleados";
constexpr const char* kYearsOfService = "Años de Servicio";
constexpr const char* kAge = "Edad";

ParameterWindowDef winNroEmpleadosDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = kProcedure;
  s.layout = &layouts::qaru075();
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)},
            {"?GLO:TIPO_INF", bind(g.tipo_inf)},
            {"?GLO:DIAS_ANO", bind(g.dias_ano)},
            {"?GLO:CAMPO", bind(g.campo)}};
  s.firstField = "?GLO:RETIRADOS";
  s.rightsControls = {"?glo:campo", "?Button3", "?OkButton", "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.fullLookupRun = false;
  return s;
}

// The match is exact, accents included, so these two constants must stay identical to the labels
// that chooseField puts in campo.
bool byYears(const std::string& field) { return field == kYearsOfService || field == kAge; }

}  // namespace

// An unknown field leaves the order alone. Otherwise the column goes last, so an existing order
// "A" with column "B" becomes "A,B", and the classification sorts before the counted field.
void listedFieldOrder() {
  const std::string column = catalogColumn(glo().campo.str());
  if (column.empty()) return;
  CString<10040>& orden = dict::glo().orden;
  orden = orden.empty() ? column : orden.clipped() + "," + column;
}

WinNroEmpleados::WinNroEmpleados() : ParameterWindow(winNroEmpleadosDef()) {}

void WinNroEmpleados::askDefaults() {
  ModuleGlobals& g = glo();
  g.retirados = 0;
  g.dias_ano = 365.0;
  g.tipo_inf = "Definida";
  // The window offers no page break: the classified reports must not break
  // pages on what another window left.
  g.salto = 0;
  daysPerYearVisibility();
}

void WinNroEmpleados::daysPerYearVisibility() {
  Window& w = win();
  ModuleGlobals& g = glo();
  // Starts from enabled, hidden and optional, so nothing remains of the field chosen before.
  // Without this, moving from kAge to kYearsOfService would leave the entry disabled.
  w.enable("?GLO:DIAS_ANO");
  w.hide("?GLO:DIAS_ANO:PROMPT");
  w.hide("?GLO:DIAS_ANO");
  w.setRequired("?GLO:DIAS_ANO", false);
  const std::string field = g.campo.clipped();
  // Age is fixed at 365 days: the entry is shown below but cannot be edited. For years of service
  // the current value is kept and stays editable.
  if (field == kAge) {
    g.dias_ano = 365.0;
    w.disable("?GLO:DIAS_ANO");
  }
  if (byYears(field)) {
    w.unhide("?GLO:DIAS_ANO:PROMPT");
    w.unhide("?GLO:DIAS_ANO");
    w.setRequired("?GLO:DIAS_ANO", true);
  }
  w.display();
}

void WinNroEmpleados::chooseField() {
  // The chooser's answer is taken whichever button closed it: after
  // "Cancelar" GLO:STRING99 still holds the earlier choice.
  zeboWinClase();
  glo().campo = dict::glo().string99.clipped();
  daysPerYearVisibility();
}

Level WinNroEmpleados::takeAccepted(Level level) {
  Window& w = win();
  const int control = field();
  if (control == w.number("?BUTTON3")) {
    w.update();
    chooseField();
    w.select("?GLO:CAMPO");
  } else if (control == w.number("?GLO:CAMPO")) {
    chooseField();
  } else if (control == w.number("?OKBUTTON")) {
    return report();
  }
  return level;
}

Level WinNroEmpleados::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  w.update();
  const std::string field = g.campo.clipped();
  // A field outside the list would count everyone on one blank line.
  if (catalogColumn(field).empty()) {
    message("Indique el Campo a Listar", "", MessageIcon::Question, buttons::kOk);
    w.select("?GLO:CAMPO");
    return Level::Notify;
  }
  // The window stays open between reports, so the previous run's order would otherwise still be
  // here and listedFieldOrder would append a second column to it.
  dict::glo().filtrado.clear();
  dict::glo().orden.clear();
  if (g.tipo_inf.clipped() == "Definida") {
    // The column is appended when the chain calls the report, not now, so it follows whatever
    // order the chain has set by then. The field is captured by value because the lambda runs from
    // inside the chain.
    auto classified = [field] {
      listedFieldOrder();
      if (byYears(field))
        zeboRptNroEmpAnosNd();
      else
        zeboRptNroEmpNd();
    };
    criteria::ChainDef chain;
    chain.report = classified;
    keepResponse(criteria::windowCriteriaChain(chain, criteria::zeboWincla));
  } else {
    listedFieldOrder();
    if (byYears(field))
      zeboRptNroEmpAnos();
    else
      zeboRptNroEmp();
  }
  Reset(true);
  w.display();
  return Level::Benign;
}

void zeboWinNroEmpleados() {
  runWindowProcedure<WinNroEmpleados>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINNROEMPLEADOS", zeboWinNroEmpleados);

}  // namespace qaru::statistics
