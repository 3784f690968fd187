/*
 * Sets up the salary report, with or without classification, and under a salary cap rule.
 * Accepting the classification or the cap rule calls refresh(), which matches the visible controls
 * to both settings; the OK button calls report(), which checks them and lets classifiedSwitch
 * choose the path. Settings are kept in module globals, and the cap rule and its amounts are
 * shared with WinSegSocial.
 */
#include "reports/salary/win_sal.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/classified_switch.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "layouts/qaru083.hpp"
#include "reports/salary/cap_entries.hpp"
#include "reports/salary/rpt_modelo.hpp"

namespace qaru::salary {

namespace {

// One constant serves as the default, as the test for showing the page-break switch and as the
// literal that selects the chooser, so the three must keep agreeing.
constexpr const char* kClassified = "Definida";

ParameterWindowDef winSalDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "zebo:winsal";
  s.layout = &layouts::qaru083();
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)},
            {"?GLO:SALTO", bind(g.salto)},
            {"?GLO:TIPO_INF", bind(g.tipo_inf)},
            {"?GLO:TOPE", bind(g.tope)},
            {kCapMinimum, bind(g.tope_minimo)},
            {kCapMaximum, bind(g.tope_maximo)}};
  s.rightsControls = {"?glo:Tope_minimo", "?glo:tope_maximo", "?OkButton", "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.fullLookupRun = false;
  return s;
}

// Without classification the report gets the current-salary condition
// alone: one line per employee.
void unclassified() {
  dict::glo().filtrado = criteria::kCurrentSalary;
  modeloWithoutClassification();
}

}  // namespace

WinSal::WinSal() : ParameterWindow(winSalDef()) {}

// The cap rule and its amounts stay as the last feature left them.
void WinSal::askDefaults() {
  // Rows another chooser left name fields this report's view cannot read.
  criteria::dropOtherChoosersRows(dict::glo().qcl, criteria::classificationCatalog());
  ModuleGlobals& g = glo();
  g.retirados = 0;
  g.salto = 0;
  g.tipo_inf = kClassified;
  win().display();
  // Runs after tipo_inf is set because it reads it; the cap entries follow whatever rule is still
  // in tope.
  refresh();
}

void WinSal::refresh() {
  using namespace layouts;
  // The first four places are the home positions. The last four keep each control's home x but
  // share the row kSalAloneRow, so changing that row moves both pairs.
  static const CapPlaces places{kSalMinimumPromptHome,
                                kSalMinimumEntryHome,
                                kSalMaximumPromptHome,
                                kSalMaximumEntryHome,
                                {kSalMinimumPromptHome.x, kSalAloneRow},
                                {kSalMinimumEntryHome.x, kSalAloneRow},
                                {kSalMaximumPromptHome.x, kSalAloneRow},
                                {kSalMaximumEntryHome.x, kSalAloneRow}};
  Window& w = win();
  w.hide("?GLO:SALTO");
  if (glo().tipo_inf.clipped() == kClassified) w.unhide("?GLO:SALTO");
  // The callback tells the placement which entries the user's rights hide, so that the cap rule is
  // not the only thing it goes by.
  placeCapEntries(w, places, glo().tope.clipped(),
                  [this](const char* entry) { return hiddenByRights(entry); });
  w.display();
}

Level WinSal::takeAccepted(Level level) {
  Window& w = win();
  const int control = field();
  if (control == w.number("?OkButton")) return report();
  // One call serves both controls, as refresh() works out the page-break switch and the cap
  // entries afresh each time.
  if (control == w.number("?GLO:TIPO_INF") || control == w.number("?GLO:TOPE")) refresh();
  return level;
}

Level WinSal::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  w.update();
  // Rules "M" and "A" need a maximum: "A" with tope_maximo 0 is refused at the maximum entry,
  // while "N" with 0 goes on.
  const std::string rule = g.tope.clipped();
  if (WindowRefusal r = firstRefusal(
          {{g.tipo_inf.empty(), "No esta definido la clasificación del informe", "?GLO:TIPO_INF"},
           {(rule == "M" || rule == "A") && g.tope_maximo == 0, "No esta definido el Tope Maximo",
            kCapMaximum}}))
    return refuse(w, r);
  w.display();
  // With "Definida" the chooser runs and then zeboModelo. Without classification, unclassified
  // puts its own condition in filtrado before starting the report, so no filter is prepared here.
  criteria::ClassifiedSwitchDef choice;
  choice.literal = kClassified;
  choice.chain = criteria::orderOnlyChain(zeboModelo);
  choice.chooser = criteria::zeboWincla;
  choice.unclassified = unclassified;
  // The chooser's answer is the window's own until the next one.
  if (auto response = criteria::classifiedSwitch(g.tipo_inf.str(), choice)) keepResponse(*response);
  Reset(true);
  return Level::Benign;
}

void zeboWinSal() {
  runWindowProcedure<WinSal>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINSAL", zeboWinSal);

}  // namespace qaru::salary
