/*
 * Runs small windows against a ScriptDriver that plays the user, to pin down what a WindowManager
 * does from Init to Kill. In the scripted tests the script comes first, a DriverScope puts it in
 * force, Run() drives the window, and finish() then checks the script where a test calls it.
 * LongWork and NoRight record what happened in public members, which the tests read after Run()
 * returns. The error manager, the translator and the fuzzy matcher get short tests of their own.
 */
#include "framework/window/window_manager.hpp"

#include <gtest/gtest.h>

#include "framework/window/error_manager.hpp"
#include "framework/window/fuzzy_matcher.hpp"
#include "framework/window/keys.hpp"
#include "framework/window/script_driver.hpp"
#include "framework/window/translator.hpp"
#include "framework/window/window_error.hpp"

namespace qaru {
namespace {

const WindowLayout& progressLayout() {
  static const WindowLayout layout{
      .caption = "Generando Reportes...",
      .controls = {ctl::progress("?Progress:Thermometer", {5, 5, 100, 10}),
                   ctl::button("?Progress:Cancel", "Cancel", {40, 20, 40, 14}),
                   ctl::button("?Imprimir", "&Imprimir", {5, 20, 30, 14})}};
  return layout;
}

// A long piece of work inside one handler, one event-loop pass per row.
class LongWork : public WindowManager {
 public:
  explicit LongWork(bool pushKey = false)
      : WindowManager("Test:Progress"), window_(progressLayout()), pushKey_(pushKey) {}
  Level Init() override {
    if (Level l = WindowManager::Init(); l != Level::Benign) return l;
    AddItem("?Progress:Cancel", Response::Cancelled);
    Open(window_);
    return Level::Benign;
  }
  // The base handler runs first and its level is what this returns. The row loop hangs on the
  // OpenWindow event, so it runs inside that one handler.
  Level TakeWindowEvent() override {
    Level l = WindowManager::TakeWindowEvent();
    if (event().kind != EventKind::OpenWindow) return l;
    if (pushKey_) {
      // Returning here skips the row loop, so on this path Completed can come only from
      // TakeAccepted.
      pressKey(keys::alt('i'));  // the window presses "&Imprimir" for the user
      return l;
    }
    // Stops at 100 rows or as soon as closing() holds. The member is the loop counter itself, so
    // it still tells how far the work got afterwards.
    for (rows = 0; rows < 100 && !closing(); ++rows) {
      // The row loop reaches its window as the thread's current one.
      WindowManager* top = WindowManager::current();
      top->window()->setContents("?Progress:Thermometer", Value(rows));
      // A scripted Cancel is taken during this call. Without it no event would be handled before
      // the loop ended and closing() could not turn true in between.
      top->yield();
    }
    // Without the check, a Cancelled response given during a yield would be overwritten by
    // Completed.
    if (!closing()) SetResponse(Response::Completed);
    return l;
  }
  Level TakeAccepted() override {
    Level l = WindowManager::TakeAccepted();
    // Compares control numbers. number() throws for a name the window lacks, so a misspelt name
    // fails instead of never matching.
    if (field() == window_.number("?Imprimir")) {
      printed = true;
      SetResponse(Response::Completed);
    }
    return l;
  }
  int rows = 0;
  bool printed = false;

 private:
  Window window_;
  bool pushKey_;
};

TEST(WindowManager, AYieldInsideALongHandlerTakesTheCancel) {
  ScriptDriver script;
  script.window("Test:Progress").press("?Progress:Cancel");
  DriverScope scope(script);
  LongWork w;
  EXPECT_EQ(w.Run(), Response::Cancelled);
  script.finish();
  EXPECT_LT(w.rows, 100);
}

TEST(WindowManager, WithoutACancelTheLongHandlerRunsToItsEnd) {
  ScriptDriver script;
  script.window("Test:Progress");
  DriverScope scope(script);
  LongWork w;
  EXPECT_EQ(w.Run(), Response::Completed);
  script.finish();
  EXPECT_EQ(w.rows, 100);
  EXPECT_EQ(WindowManager::current(), nullptr);
}

TEST(WindowManager, AKeyPushedIntoTheWindowPressesItsButton) {
  ScriptDriver script;
  script.window("Test:Progress");
  DriverScope scope(script);
  LongWork w(true);
  EXPECT_EQ(w.Run(), Response::Completed);
  script.finish();
  EXPECT_TRUE(w.printed);
}

// Refuses in Init after the base part has run, and records which later steps are still reached.
class NoRight : public WindowManager {
 public:
  NoRight() : WindowManager("Test:NoRight"), window_(progressLayout()) {}
  Level Init() override {
    WindowManager::Init();
    return Level::Fatal;  // refused before the window opens
  }
  void Ask() override { asked = true; }
  Level Kill() override {
    // The base Kill answers Benign the first time it runs, so killed also proves that nothing had
    // run it before.
    killed = WindowManager::Kill() == Level::Benign;
    savedPosition = opened();
    return Level::Benign;
  }
  // savedPosition starts out true, so finding it false proves that Kill ran and saw the window
  // unopened.
  bool asked = false, killed = false, savedPosition = true;

 private:
  Window window_;
};

// The flags are read before the explicit second Kill(), because that call assigns them again.
// NoRight returns Benign whatever the base answers.
TEST(WindowManager, AFatalInitSkipsAskAndKillSavesNothing) {
  ScriptDriver script;
  DriverScope scope(script);
  NoRight w;
  EXPECT_EQ(w.Run(), Response::Cancelled);
  EXPECT_FALSE(w.asked);
  EXPECT_TRUE(w.killed);
  EXPECT_FALSE(w.savedPosition);
  EXPECT_EQ(w.Kill(), Level::Benign);
  // Nothing reached the driver: no window was opened and no message was shown.
  EXPECT_TRUE(script.transcript().empty());
  script.finish();
}

// Run() has already gone through Kill once, so the direct call gets Notify instead of Benign.
TEST(WindowManager, TheFrameworkKillRunsOnce) {
  ScriptDriver script;
  script.window("Test:Progress").press("?Progress:Cancel");
  DriverScope scope(script);
  LongWork w;
  w.Run();
  EXPECT_EQ(w.WindowManager::Kill(), Level::Notify);
  EXPECT_EQ(w.Run(5, Request::Select), Response::Cancelled);  // no numbered lookups
}

// No DriverScope is in force here. The error has to name the procedure, since nothing else tells
// which window failed to open.
TEST(WindowManager, OpeningWithoutADriverSaysSo) {
  LongWork w;
  try {
    w.Run();
    FAIL();
  } catch (const WindowError& e) {
    EXPECT_NE(std::string(e.what()).find("Test:Progress"), std::string::npos);
  }
}

// Parts of a message are joined with "|". The first carries the detail and the procedure name; the
// second has neither, because the detail is empty and SetProcedureName() without an argument
// clears the name.
TEST(ErrorManagerTest, ReportsTableErrorsWithTheProcedureName) {
  ScriptDriver script;
  script.message("No se pudo abrir la tabla EMP.|disco lleno|Procedimiento: Zebo:WinInfCol", "OK")
      .message("No se pudo leer la vista EMP.", "OK");
  DriverScope scope(script);
  ErrorStatus status;
  ErrorManager errors;
  errors.Init(&status);
  errors.SetProcedureName("Zebo:WinInfCol");
  EXPECT_EQ(errors.ThrowFile(TableError::Open, "EMP", "disco lleno"), Level::Fatal);
  EXPECT_EQ(status.table, "EMP");
  errors.SetProcedureName();
  EXPECT_EQ(errors.ThrowView("EMP", ""), Level::Notify);
  script.finish();
}

TEST(TranslatorTest, SpanishTextsStayAsWritten) {
  Translator t;
  t.Init();
  EXPECT_EQ(t.TranslateString("Parametros para Informes Columnarios"),
            "Parametros para Informes Columnarios");
  t.AddTranslation("Cancelar", "Cancel");
  EXPECT_EQ(t.TranslateString("Cancelar"), "Cancel");
}

// The score is the share of the searched words that were found: "colum salario" finds one of two
// and gives 50. With WordOnly set, a part of a word such as "colum" no longer counts, and an empty
// search gives 0.
TEST(FuzzyMatcherTest, OptionsChangeHowWordsMatch) {
  FuzzyMatcher f;
  f.Init();
  f.SetOption(FuzzyMatcher::NoCase, 1);
  f.SetOption(FuzzyMatcher::WordOnly, 0);
  EXPECT_EQ(f.GetOption(1), 1);
  EXPECT_EQ(f.GetOption(2), 0);
  EXPECT_EQ(f.Match("Informes Columnarios", "colum"), 100);
  EXPECT_EQ(f.Match("Informes Columnarios", "colum salario"), 50);
  f.SetOption(FuzzyMatcher::WordOnly, 1);
  EXPECT_EQ(f.Match("Informes Columnarios", "colum"), 0);
  EXPECT_EQ(f.Match("Informes Columnarios", "columnarios"), 100);
  f.SetOption(FuzzyMatcher::NoCase, 0);
  EXPECT_EQ(f.Match("Informes Columnarios", "columnarios"), 0);
  EXPECT_EQ(f.Match("x", ""), 0);
}

}  // namespace
}  // namespace qaru

namespace qaru {
namespace {

// A timer window that never ends and never changes: a script waiting on it
// for a step that cannot come fails instead of hanging.
TEST(WindowManagerTimers, AWindowThatTicksInVainFailsTheScript) {
  static const WindowLayout layout{.caption = "Quieta", .controls = {ctl::progress("?P", {})}};
  struct Idle : WindowManager {
    Idle() : WindowManager("Test:Idle"), w(layout) {}
    Level Init() override {
      WindowManager::Init();
      Open(w);
      // The steady ticks keep the event loop busy, so the wait for the scripted message has to be
      // ended by the driver.
      w.setTimer(1);
      return Level::Benign;
    }
    Window w;
  };
  ScriptDriver script;
  script.window("Test:Idle").message("Nunca", "OK");
  DriverScope scope(script);
  Idle idle;
  try {
    idle.Run();
    FAIL();
  } catch (const ScriptError& e) {
    // The error must name both the timer and the step that was awaited.
    EXPECT_NE(std::string(e.what()).find("temporizador"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Nunca"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace qaru
