/*
 * Runs a parameter window whose entries are bound to module globals, so that the window, its
 * checks and the reports share their state through glo(), dict::glo() and the module queues.
 * askDefaults() sets the starting values and empties the classification and range queues;
 * takeAccepted() then works out again which entries are open when the kind or the cap changes. The
 * report button leads to report(), which refuses incomplete entries, fills the range queue and
 * only then starts the classification chooser. The chooser's chain receives
 * yearRangeCriteriaTexts() to build the texts and a dispatch function that picks the report by its
 * presentation.
 */
#include "reports/statistics/year_ranges/win_rango_anos.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "frame/module_queues.hpp"
#include "frame/procedure_call.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/year_range_layouts.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/sql_text.hpp"
#include "reports/common/sql_criteria.hpp"
#include "reports/salary/cap_entries.hpp"
#include "reports/statistics/year_ranges/rpt_ran_anos.hpp"
#include "reports/statistics/year_ranges/year_range_report.hpp"

namespace qaru::statistics {

namespace {

constexpr const char* kProcedure = "Zebo:WinRangoAnos";
constexpr const char* kClass = "?GLO:CLASE_ANTG";
constexpr const char* kClassPrompt = "?GLO:CLASE_ANTG:PROMPT";
constexpr const char* kClassButton = "?CallLookup:2";
constexpr const char* kKind = "?GLO:TIPO_INF";
constexpr const char* kDays = "?GLO:DIAS_ANO";
constexpr const char* kStep = "?GLO:INCREMENTO";
constexpr const char* kHead = "SELECT * FROM EMP,HSL  WHERE  EMP.EMPLEADO = HSL.EMPLEADO ";

// The entries are tied to the globals themselves, not to members of the window: what askDefaults()
// assigns is what the entries stand for, and report() and the reports read the same variables.
ParameterWindowDef winRangoAnosDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = kProcedure;
  s.layout = &layouts::qaru019();
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)}, {"?GLO:SALTO", bind(g.salto)},
            {kKind, bind(g.tipo_inf)},             {"?GLO:TIP_PR", bind(g.tip_pr)},
            {"?GLO:TOPE", bind(g.tope)},           {salary::kCapMinimum, bind(g.tope_minimo)},
            {salary::kCapMaximum, bind(g.tope_maximo)},       {kClass, bind(dict::glo().clase_antg)},
            {kDays, bind(g.dias_ano)},             {"?GLO:INICIO", bind(g.inicio)},
            {kStep, bind(g.incremento)}};
  s.rightsControls = {"?glo:Tope_minimo", "?glo:tope_maximo", "?GLO:CLASE_ANTG", "?CallLookup:2",
                      "?glo:inicio",      "?glo:incremento",  "?Button2",        "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.tables = dict::definedTables({"NOM", "TAG", "VSV"});
  s.lookups = {{1, procedureCall("RB5:BRWTAG")}};
  s.lookupFields = {{kClass, kClassButton, "TAG", "TAG:TAGLLAVE", 1, true}};
  return s;
}

bool indemnityKind() {
  return upper(glo().tipo_inf.clipped()) == upper(kIndemnity);
}

}  // namespace

// Both lengths are tested before either text is stored, so a filter or order that is too long
// returns its message and leaves the previous FILTRADO and ORDEN in place. The driver text is
// already set by then.
criteria::BuildResult yearRangeCriteriaTexts() {
  const data::Dialect dialect = dict::database().dialect();
  reports::SqlCriteriaBuild b = reports::sqlCriteriaFromQueue(criteria::classificationCatalog());
  if (!b) return {false, b.message};
  std::string filter = clip(kHead);
  if (!b.criteria.empty()) filter += " AND " + b.criteria.filterText(dialect);
  dict::glo().driverpegar = liquidation::oDriverPegar("");
  // An employee with four salary rows would match the join four times; this condition keeps the
  // one row of the last raise. A chosen raise date does its own selecting, and both conditions
  // together would hide earlier raises.
  if (!raiseDateChosen(b.criteria)) filter += " AND EMP.F_ULT_SALAR = HSL.F_AUMENTO";
  const std::string order = yearRangeClassificationOrder();
  if (charCount(filter) > criteria::kCriteriaTextWidth) return {false, criteria::kFilterTooLong};
  if (charCount(order) > criteria::kCriteriaTextWidth) return {false, criteria::kOrderTooLong};
  dict::glo().filtrado = filter;
  dict::glo().orden = order;
  return {};
}

WinRangoAnos::WinRangoAnos() : ParameterWindow(winRangoAnosDef()) {}

// Emptying both queues keeps the classification and the ranges of an earlier run out of this one.
// The start and the step are not set here. The two state methods come last because they read the
// kind and the cap assigned above.
void WinRangoAnos::askDefaults() {
  ModuleGlobals& g = glo();
  g.retirados = 0;
  g.salto = 0;
  g.dias_ano = 365.0;
  g.tipo_inf = kYearsOfService;
  g.tip_pr = "Completo";
  g.tope = "N";
  dict::glo().qcl.free();
  moduleQueues().qcll.free();
  win().display();
  capAndClassStates();
  daysPerYearState();
}

void WinRangoAnos::capAndClassStates() {
  using namespace layouts;
  Window& w = win();
  // A single pair stands midway between the two rows.
  static const salary::CapPlaces places{kRangeMinimumPromptHome,
                                        kRangeMinimumEntryHome,
                                        kRangeMaximumPromptHome,
                                        kRangeMaximumEntryHome,
                                        {kRangeMinimumPromptHome.x, kRangeCapMiddleRow},
                                        {kRangeMinimumEntryHome.x, kRangeCapMiddleRow},
                                        {kRangeMaximumPromptHome.x, kRangeCapMiddleRow},
                                        {kRangeMaximumEntryHome.x, kRangeCapMiddleRow}};
  salary::placeCapEntries(w, places, glo().tope.clipped(),
                          [this](const char* entry) { return hiddenByRights(entry); });
  // Everything is hidden and made optional first, so moving from the indemnity to another kind
  // closes the class entry again. It becomes required only where the user's rights let it be seen.
  for (const char* c : {kClassPrompt, kClass, kClassButton}) w.hide(c);
  w.setRequired(kClass, false);
  if (indemnityKind() && !hiddenByRights(kClass)) {
    for (const char* c : {kClassPrompt, kClass, kClassButton})
      if (!hiddenByRights(c)) w.unhide(c);
    w.setRequired(kClass, true);
  }
  w.display();
}

// The entry is opened first, so leaving the age kind makes it editable again. The value is not
// restored: 360 chosen for service, then a change to age and back, leaves 365.
void WinRangoAnos::daysPerYearState() {
  Window& w = win();
  w.enable(kDays);
  if (upper(glo().tipo_inf.clipped()) == upper(kAge)) {
    glo().dias_ano = 365.0;
    w.disable(kDays);
  }
  w.display();
}

Level WinRangoAnos::takeAccepted(Level level) {
  Window& w = win();
  const int control = field();
  if (control == w.number(kKind)) {
    capAndClassStates();
    daysPerYearState();
  } else if (control == w.number("?GLO:TOPE")) {
    capAndClassStates();
  } else if (control == w.number("?Button2")) {
    return report();
  }
  return level;
}

Level WinRangoAnos::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  w.update();
  // Shows the reason, puts the user on the entry to correct and gives back the level that report()
  // returns, so a failed check ends the method before any range is built.
  auto refuse = [&w](const std::string& text, const char* control) {
    message(text, "Revise", MessageIcon::Exclamation, buttons::kOk);
    w.select(control);
    return Level::Notify;
  };
  const std::string rule = g.tope.clipped();
  if (g.tipo_inf.empty() || g.tip_pr.empty())
    return refuse("No esta definido el Tipo o la Presentacion del informe", kKind);
  // Only rules A and M are stopped here for lack of a maximum; a maximum of 0 counts as not
  // entered.
  if ((rule == "A" || rule == "M") && g.tope_maximo == 0)
    return refuse("No esta definido el Tope Maximo", salary::kCapMaximum);
  if (g.incremento == 0) return refuse("No esta definido el Incremento", kStep);
  // A step below zero would never reach the last year.
  if (g.incremento < 0) return refuse("El Incremento debe ser de al menos un año", kStep);
  if (indemnityKind()) {
    // The indemnity is worked out by the rules of a class: none, none to apply.
    const std::string cls = dict::glo().clase_antg.clipped();
    if (cls.empty()) return refuse("No esta definida la Clase de Antiguedad", kClass);
    if (!dict::fileOf(dict::tagTable()).lookup("TAG:TAGLLAVE", {Value(cls)}))
      return refuse("No existe la Clase de Antiguedad " + cls, kClass);
  }
  w.display();
  // Built only after the checks have passed and before the chooser starts, because the report that
  // dispatch calls counts its employees in this queue.
  buildYearRanges(g.inicio, g.incremento);
  // Captured by value, so dispatch keeps the presentation that was checked here whatever happens
  // to the global while the chooser runs. A text that matches none of the three calls no report.
  const std::string presentation = g.tip_pr.clipped();
  const auto dispatch = [presentation] {
    if (presentation == "Detalle")
      zeboRptRanAnosDet();
    else if (presentation == "Resumen")
      zeboRptRanAnosRes();
    else if (presentation == "Completo")
      zeboRptRanAnos();
  };
  // The chooser's answer is the window's own until the next one.
  keepResponse(criteria::windowCriteriaChain(criteria::sqlFormChain(yearRangeCriteriaTexts, dispatch),
                                             criteria::zeboWincla));
  Reset(true);
  return Level::Benign;
}

void zeboWinRangoAnos() {
  runWindowProcedure<WinRangoAnos>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINRANGOANOS", zeboWinRangoAnos);

}  // namespace qaru::statistics
