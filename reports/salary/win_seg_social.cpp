/*
 * Prepares the social security report: takes the retired switch and the salary cap, checks the cap
 * amounts and runs zeboRptSegSocial behind its own chooser. Unlike the windows built on
 * orderOnlyChain, it supplies a builder that turns the chosen rows into SQL criteria. The cap rule
 * drives the layout through boundLayout, and both rule and amounts are module globals that WinSal
 * uses too.
 */
#include "reports/salary/win_seg_social.hpp"

#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/qaru055.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/sql_criteria.hpp"
#include "reports/salary/cap_entries.hpp"
#include "reports/salary/rpt_seg_social.hpp"

namespace qaru::salary {

namespace {

ParameterWindowDef winSegSocialDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinSegSocial";
  s.layout = &layouts::qaru055();
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)},
            {"?GLO:TOPE", bind(g.tope)},
            {kCapMinimum, bind(g.tope_minimo)},
            {kCapMaximum, bind(g.tope_maximo)}};
  s.rightsControls = {"?glo:Tope_minimo", "?glo:tope_maximo", "?Close", "?Button2"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.tables = dict::definedTables({"DTR", "VSV", "TRC", "DTS", "DTX"});
  s.fullLookupRun = false;
  return s;
}

}  // namespace

WinSegSocial::WinSegSocial() : ParameterWindow(winSegSocialDef()) {}

// The cap rule goes back to "N" but the amounts stay. As tope is shared, WinSal, which does not
// reset it, finds the rule this window leaves. boundLayout reads tope and so comes after it is
// set.
void WinSegSocial::askDefaults() {
  criteria::dropOtherChoosersRows(dict::glo().qcl, criteria::socialSecurityCatalog());
  glo().retirados = 0;
  glo().tope = "N";
  win().display();
  boundLayout();
}

void WinSegSocial::boundLayout() {
  using namespace layouts;
  // Home positions come first. In the second set both prompts get the same x and all four controls
  // the same row, so the two pairs differ only in the x of their entries.
  static const CapPlaces places{kMinimumPromptHome,
                                kMinimumEntryHome,
                                kMaximumPromptHome,
                                kMaximumEntryHome,
                                {kCapPromptMiddleX, kCapMiddleRow},
                                {kMinimumEntryHome.x, kCapMiddleRow},
                                {kCapPromptMiddleX, kCapMiddleRow},
                                {kMaximumEntryHome.x, kCapMiddleRow}};
  placeCapEntries(win(), places, glo().tope.clipped(),
                  [this](const char* entry) { return hiddenByRights(entry); });
  win().display();
}

Level WinSegSocial::takeAccepted(Level level) {
  Window& w = win();
  const int control = field();
  // The rule decides where the cap entries go, so a new rule needs a new layout at once.
  if (control == w.number("?GLO:TOPE")) {
    boundLayout();
  } else if (control == w.number("?Button2")) {
    return report();
  }
  return level;
}

Level WinSegSocial::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  w.update();
  // The rule goes along with both amounts because it decides which of them matter. A refusal
  // returns before the shared order and filter are cleared.
  if (WindowRefusal r = capBoundsRefusal(g.tope.clipped(), g.tope_minimo, g.tope_maximo))
    return refuse(w, r);
  w.display();
  dict::glo().orden.clear();
  dict::glo().filtrado.clear();
  // Converts the SQL builder's result to the type the chain expects, passing on its success flag
  // and message. It captures nothing and asks for the database dialect when called. The catalog
  // must stay the one askDefaults uses to decide which rows remain in the queue.
  const auto builder = []() -> criteria::BuildResult {
    reports::SqlCriteriaBuild b = reports::criteriaSqlFilterBuilder(
        criteria::socialSecurityCatalog(), dict::database().dialect());
    return {b.ok, b.message};
  };
  // The chooser's answer is the window's own until the next one.
  keepResponse(criteria::windowCriteriaChain(criteria::sqlFormChain(builder, zeboRptSegSocial),
                                             criteria::zeboWinclaSegSocial));
  Reset(true);
  return Level::Benign;
}

void zeboWinSegSocial() {
  runWindowProcedure<WinSegSocial>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINSEGSOCIAL", zeboWinSegSocial);

}  // namespace qaru::salary
