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
#include "reports/salary/rpt_seg_social.hpp"

namespace qaru::salary {

namespace {

constexpr const char* kMinimum = "?GLO:TOPE_MINIMO";
constexpr const char* kMinimumPrompt = "?GLO:TOPE_MINIMO:PROMPT";
constexpr const char* kMaximum = "?GLO:TOPE_MAXIMO";
constexpr const char* kMaximumPrompt = "?GLO:TOPE_MAXIMO:PROMPT";

ParameterWindowDef winSegSocialDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinSegSocial";
  s.layout = &layouts::qaru055();
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)},
            {"?GLO:TOPE", bind(g.tope)},
            {kMinimum, bind(g.tope_minimo)},
            {kMaximum, bind(g.tope_maximo)}};
  s.rightsControls = {"?glo:Tope_minimo", "?glo:tope_maximo", "?Close", "?Button2"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.tables = dict::definedTables({"DTR", "VSV", "TRC", "DTS", "DTX"});
  s.fullLookupRun = false;
  return s;
}

void refusal(const std::string& text) {
  message(text, "", MessageIcon::Question, buttons::kOk);
}

}  // namespace

WinSegSocial::WinSegSocial() : ParameterWindow(winSegSocialDef()) {}

void WinSegSocial::askDefaults() {
  criteria::dropOtherChoosersRows(dict::glo().qcl, criteria::socialSecurityCatalog());
  glo().retirados = 0;
  glo().tope = "N";
  win().display();
  boundLayout();
}

void WinSegSocial::boundLayout() {
  Window& w = win();
  for (const char* c : {kMaximumPrompt, kMaximum, kMinimumPrompt, kMinimum}) w.hide(c);
  w.setRequired(kMaximum, false);
  w.setRequired(kMinimum, false);
  w.move(kMinimumPrompt, layouts::kMinimumPromptHome);
  w.move(kMinimum, layouts::kMinimumEntryHome);
  w.move(kMaximumPrompt, layouts::kMaximumPromptHome);
  w.move(kMaximum, layouts::kMaximumEntryHome);
  // An entry the user's rights hid stays hidden, and its prompt with it.
  auto show = [&](const char* prompt, const char* entry) {
    if (hiddenByRights(entry)) return;
    w.unhide(prompt);
    w.unhide(entry);
    w.setRequired(entry, true);
  };
  auto middle = [](Rect r, int x) {
    r.x = x;
    r.y = layouts::kCapMiddleRow;
    return r;
  };
  const std::string rule = glo().tope.clipped();
  if (rule == "T") {
    w.move(kMinimumPrompt, middle(layouts::kMinimumPromptHome, layouts::kCapPromptMiddleX));
    w.move(kMinimum, middle(layouts::kMinimumEntryHome, layouts::kMinimumEntryHome.x));
    show(kMinimumPrompt, kMinimum);
  } else if (rule == "M") {
    w.move(kMaximumPrompt, middle(layouts::kMaximumPromptHome, layouts::kCapPromptMiddleX));
    w.move(kMaximum, middle(layouts::kMaximumEntryHome, layouts::kMaximumEntryHome.x));
    show(kMaximumPrompt, kMaximum);
  } else if (rule == "A") {
    show(kMinimumPrompt, kMinimum);
    show(kMaximumPrompt, kMaximum);
  }
  w.display();
}

Level WinSegSocial::takeAccepted(Level level) {
  Window& w = win();
  const int control = field();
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
  const std::string rule = g.tope.clipped();
  if (rule == "A" && (g.tope_minimo == 0 || g.tope_maximo == 0)) {
    refusal("Seleccione el o los topes salariales");
    w.select(kMinimum);
    return Level::Notify;
  }
  if (rule == "M" && g.tope_maximo == 0) {
    refusal("Seleccione el Tope Salarial");
    w.select(kMaximum);
    return Level::Notify;
  }
  w.display();
  dict::glo().orden.clear();
  dict::glo().filtrado.clear();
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
