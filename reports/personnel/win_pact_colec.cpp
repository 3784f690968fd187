#include "reports/personnel/win_pact_colec.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/classified_switch.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/qaru064.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/services/system_services.hpp"
#include "reports/personnel/rpt_pacto.hpp"

namespace qaru::personnel {

namespace {

constexpr const char* kClassified = "Definido";

ParameterWindowDef winPactColecDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinPactColec";
  s.layout = &layouts::qaru064();
  s.uses = {{"?GLO:RETIRADOS", bind(g.retirados)},
            {"?GLO:SALTO", bind(g.salto)},
            {"?GLO:TIPO_INF", bind(g.tipo_inf)},
            {"?GLO:F_D", bind(g.f_d)},
            {"?GLO:F_H", bind(g.f_h)}};
  s.rightsControls = {"?glo:f_d", "?Button3", "?glo:f_h", "?Button4", "?OkButton", "?Close"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  s.tables = dict::definedTables({"ASO", "CTB", "NOM", "RSI"});
  return s;
}

void refusal(const std::string& text) {
  message(text, "", MessageIcon::Question, buttons::kOk);
}

}  // namespace

WinPactColec::WinPactColec() : ParameterWindow(winPactColecDef()) {}

void WinPactColec::askDefaults() {
  // Rows another feature's chooser left name fields these sheets cannot read.
  criteria::dropOtherChoosersRows(dict::glo().qcl, criteria::classificationCatalog());
  ModuleGlobals& g = glo();
  g.retirados = 0;
  g.salto = 0;
  g.tipo_inf = kClassified;
  win().display();
  pageBreakRule();
}

// The page break is a choice of the classified sheet only; hiding it keeps
// what the user ticked.
void WinPactColec::pageBreakRule() {
  Window& w = win();
  w.hide("?GLO:SALTO");
  if (glo().tipo_inf.clipped() == kClassified) w.unhide("?GLO:SALTO");
  w.display();
}

Level WinPactColec::takeAccepted(Level level) {
  Window& w = win();
  ModuleGlobals& g = glo();
  const int control = field();
  // An end date still empty takes the start date.
  auto endFromStart = [&] {
    if (g.f_h == 0) g.f_h = g.f_d;
    w.display();
  };
  if (control == w.number("?GLO:TIPO_INF")) {
    pageBreakRule();
  } else if (control == w.number("?GLO:F_D") || control == w.number("?GLO:F_H")) {
    endFromStart();
  } else if (control == w.number("?Button3")) {
    w.update();
    g.f_d = oCalendar(g.f_d);
    w.display();
    endFromStart();
  } else if (control == w.number("?Button4")) {
    w.update();
    g.f_h = oCalendar(g.f_h);
    w.display();
  } else if (control == w.number("?OkButton")) {
    return report();
  }
  return level;
}

Level WinPactColec::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  w.update();
  if (g.tipo_inf.empty()) {
    refusal("No esta definido la clasificación del informe");
    w.select("?GLO:TIPO_INF");
    return Level::Notify;
  }
  if (g.f_d == 0 || g.f_h == 0) {
    refusal("No esta definido una de las fechas");
    w.select("?GLO:F_D");
    return Level::Notify;
  }
  w.display();
  // A date criterion picked in the chooser's range form writes its limits
  // into the same two globals: once the chooser is done, they hold again
  // the agreement's dates checked here, which the sheet prints.
  const Date from = g.f_d;
  const Date to = g.f_h;
  criteria::ChainDef chain = criteria::orderOnlyChain(zeboRptPacto);
  chain.preparation = [from, to] {
    glo().f_d = from;
    glo().f_h = to;
    return criteria::BuildResult{};
  };
  const criteria::ClassifiedSwitchDef decl{.literal = kClassified,
                                            .chain = std::move(chain),
                                            .chooser = criteria::zeboWincla,
                                            .unclassified = zeboRptPactoNd};
  // The chooser's answer is the window's own until the next one.
  if (auto response = criteria::classifiedSwitch(g.tipo_inf.str(), decl)) keepResponse(*response);
  w.display();
  Reset(true);
  return Level::Benign;
}

void zeboWinPactColec() {
  runWindowProcedure<WinPactColec>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINPACTCOLEC", zeboWinPactColec);

}  // namespace qaru::personnel
