#include "reports/benefits/win_bco.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_filter_builder.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/qaru047.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/benefits/bank_report.hpp"

namespace qaru::benefits {

namespace {

ParameterWindowDef winBcoDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinBco";
  s.layout = &layouts::qaru047();
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)}, {"?GLO:TIPO_INF", bind(g.tipo_inf)}};
  accumulations::appendBlockUses(s.uses);
  accumulations::appendBlockLookups(s.lookups, accumulations::winBcoMembers());
  s.rightsControls = {"?GLO:TIPO_NOM", "?GLO:CLASE_NOM", "?CallLookup:5", "?glo:ano_d",
                      "?glo:mes_d",    "?glo:prd_d",     "?CallLookup",   "?glo:ano_h",
                      "?glo:mes_h",    "?glo:Prd_h",     "?CallLookup:2", "?OkButton",
                      "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  // Opened when the window opens and closed, every one of them, when it closes.
  s.tables = dict::definedTables({"AGC", "ARH", "BCO", "CHQ", "CPR", "CCC", "CCO", "NOM"});
  return s;
}

void refusal(const std::string& text, const char* caption = "") {
  message(text, caption, MessageIcon::Question, buttons::kOk);
}

}  // namespace

WinBco::WinBco() : ParameterWindow(winBcoDef()), block_(*this, accumulations::winBcoMembers()) {}

void WinBco::askDefaults() {
  // Rows another feature's chooser left name fields the bank reports
  // cannot read: the chooser then starts from its own.
  criteria::dropOtherChoosersRows(dict::glo().qcl, criteria::bankCatalog());
  ModuleGlobals& g = glo();
  g.retirados = 0;
  g.tipo_inf = kAccountsKind;
  // The window has no page-break choice: its reports never break pages on
  // a choice another window left.
  g.salto = 0;
}

void WinBco::setUp() {
  block_.opened();
}

Level WinBco::takeAccepted(Level level) {
  if (auto handled = block_.takeAccepted()) return *handled;
  if (field() == win().number("?OkButton")) return report();
  return level;
}

// The cheque list reads the payroll and the range: without them, or with the
// range turned round, it would list nothing and look complete.
bool WinBco::chequesReady() {
  if (dict::glo().tipo_nom.empty() || dict::glo().clase_nom.empty()) {
    refusal("Seleccione el tipo de nomina");
    win().select(layouts::kTipoNom);
    return false;
  }
  return block_.readyForReport(true);
}

Level WinBco::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  dict::Globals& d = dict::glo();
  w.update();
  if (g.tipo_inf.empty()) {
    refusal("No esta definido el Tipo de informe", "Revise");
    w.select("?GLO:TIPO_INF");
    return Level::Notify;
  }
  const std::string kind = g.tipo_inf.clipped();
  const bool cheques = kind == kChequesKind;
  if (cheques && !chequesReady()) return Level::Notify;
  w.display();
  d.filtrado.clear();
  d.orden.clear();
  requests().globalResponse = Response::Cancelled;
  criteria::zeboWinclaBco();
  const Response chosen = requests().globalResponse;
  keepResponse(chosen);
  if (chosen != Response::Completed) d.qcl.free();
  d.orden.clear();
  if (cheques) d.filtrado = kChequePeriodFilter;
  // Without classification the report still runs, over every line.
  if (d.qcl.empty())
    message("No Indico Clasificacion", "!Atencion", MessageIcon::Asterisk, buttons::kOk);
  if (criteria::BuildResult built = criteria::criteriaFilterBuilder(); !built) {
    message(built.message, "Atencion", MessageIcon::Exclamation);
    return Level::Notify;
  }
  if (kind == kAccountsKind)
    zeboRptCuentas();
  else if (cheques)
    zeboRptCheques();
  Reset(true);
  return Level::Benign;
}

void zeboWinBco() {
  runWindowProcedure<WinBco>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINBCO", zeboWinBco);

}  // namespace qaru::benefits
