/*
 * Lets a script of steps play the user of a window, and checks both what the window did and what
 * the errors say. A script is parsed from text or built step by step, then installed with a
 * DriverScope that has to stay alive while the window runs. The driver hands its steps to the
 * window on top and keeps a transcript that the tests read afterwards. A mismatch throws
 * ScriptError while parsing, while running, or in finish(), which reports steps nobody used. So
 * finish() comes last: without it a script with leftover steps would pass.
 */
#include "framework/window/script_driver.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/window/tests/test_windows.hpp"
#include "framework/window/window_error.hpp"

namespace qaru {
namespace {

using test::Globals;
using test::ParamsWindow;

// gtest builds a new fixture for each test, so no globals or saved positions pass between tests.
// Within one test the runs share g_ and ini_, which is how a second opening finds what the first
// one saved.
class ScriptDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs of the binary apart and the test name keeps the tests
    // apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("qaru-window-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    // A parameterized test has a name with a slash, such as FailsSayingWhatDidNotMatch/0, so more
    // than one folder level may have to be made.
    std::filesystem::create_directories(dir_);
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied now, because the setenv below may invalidate the pointer getenv returned.
    oldXdg_ = old ? old : "";
    // An empty variable and an unset one both leave oldXdg_ empty; this flag tells TearDown which
    // of the two to restore.
    hadXdg_ = old != nullptr;
    ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    // Has to follow the setenv: a relative name is placed under XDG_CONFIG_HOME, here
    // dir_/qaru/QARU.INI. Done earlier, the test would use the user's own settings.
    ini_.Init("QARU.INI", 0, 0);
  }
  void TearDown() override {
    if (hadXdg_)
      ::setenv("XDG_CONFIG_HOME", oldXdg_.c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(dir_);
  }
  // Runs a fresh ParamsWindow, not the one passed in: `out` only lends its userMovesWindow and
  // receives positionAtAsk. The scope is declared before the window, so the window is destroyed
  // first, with the driver still installed. A ScriptError passes through to the caller, and `out`
  // then stays without a position.
  Response run(ScriptDriver& script, ParamsWindow* out = nullptr) {
    DriverScope scope(script);
    ParamsWindow w(g_, ini_, errors_);
    if (out) w.userMovesWindow = out->userMovesWindow;
    Response r = w.Run();
    if (out) out->positionAtAsk = w.positionAtAsk;
    return r;
  }
  // Returns the text of the first ScriptError from the run or from finish(), or an empty string
  // when the script fits. finish() is inside the try because leftover steps show up only there.
  std::string failureOf(ScriptDriver& script) {
    try {
      run(script);
      script.finish();
    } catch (const ScriptError& e) {
      // A failure has to come after something happened: either the steps are used up or the
      // transcript has an entry.
      EXPECT_TRUE(script.done() || !script.transcript().empty());
      return e.what();
    }
    return "";
  }

  std::filesystem::path dir_;
  std::string oldXdg_;
  bool hadXdg_ = false;
  Globals g_;
  IniManager ini_;
  ErrorManager errors_;
};

// The first ?OkButton finds ?GLO:INFORME empty and brings the message; the second, with COL01 set,
// opens the child window. The blank before the closing quote of the first message belongs to its
// text. The lower-case names check that windows and controls are found in any case.
constexpr const char* kFullRun = R"(# a whole use of the window
window Test:WinParams
set ?GLO:TIP_DAT Antiguedad        # shows the days per year
set ?GLO:DIAS_ANO 360
set ?GLO:TIP_DAT Salario           # hides them again
press ?OkButton
message "Debe Indicar Campos de Pantalla " OK
set ?GLO:INFORME COL01
set ?glo:e_d "E 001"
set ?GLO:OPCION N
press ?OkButton
window test:winchild
press ?Continuar
window Test:WinParams
key Alt+F12
message "Define Seguridad en QARU| para el Procedimiento :| ? Test:WinParams" Cancel
press ?Close
)";

TEST_F(ScriptDriverTest, RunsAWholeWindowFromAScript) {
  ScriptDriver script = ScriptDriver::fromText(kFullRun);
  // Not one of the list's choices: Ask replaces it with 365 before the first showing, and the
  // script then picks 360.
  g_.diasAno = 1;
  Response response = run(script);
  script.finish();

  EXPECT_EQ(response, Response::Cancelled);
  EXPECT_EQ(g_.informe.str(), "COL01");
  EXPECT_EQ(g_.empDesde.str(), "E 001");
  EXPECT_EQ(g_.tipDat.str(), "Salario");
  EXPECT_EQ(g_.opcion.str(), "N");
  // Chosen while shown, kept while hidden.
  EXPECT_EQ(g_.diasAno, 360);
  // Comes from pressing ?Continuar in the child; the parent stays open after it and ends later
  // with ?Close.
  EXPECT_EQ(g_.childResponse, Response::Completed);

  // Defaults of Ask as the window first showed them; the hidden list is not shown.
  EXPECT_EQ(script.transcript()[1].kind, TranscriptEntry::Kind::Shown);
  // Only the first showing is looked at here; later entries hold the values the script set.
  std::vector<std::pair<std::string, std::string>> first = script.transcript()[1].controls;
  // A hidden control is missing from the list altogether, so a name not found gives the marker and
  // cannot be mistaken for an empty text.
  auto shownFirst = [&](const std::string& name) {
    for (auto& [n, t] : first)
      if (n == name) return t;
    return std::string("<oculto>");
  };
  EXPECT_EQ(shownFirst("?GLO:TIP_DAT"), "Salario");
  EXPECT_EQ(shownFirst("?GLO:DIAS_ANO"), "<oculto>");
  EXPECT_EQ(shownFirst("?GLO:INFORME:PROMPT"), "Informe Columnario:");
  // Gives the value set during the run, not the empty one of the first showing, and finds the
  // window by a name in capitals.
  EXPECT_EQ(script.shown("TEST:WINPARAMS", "?GLO:INFORME"), "COL01");
  // Test:WinParams is listed once although the script names it twice: coming back to it from the
  // child is not a new opening. The child appears with its own spelling, not the script's.
  EXPECT_EQ(script.windowsOpened(), (std::vector<std::string>{"Test:WinParams", "Test:WinChild"}));
  EXPECT_EQ(script.messages(),
            (std::vector<std::string>{
                "Debe Indicar Campos de Pantalla ",
                "Define Seguridad en QARU| para el Procedimiento :| ? Test:WinParams"}));
  EXPECT_NE(script.transcriptText().find("-> Cancel"), std::string::npos);
}

TEST_F(ScriptDriverTest, PositionIsSavedInKillAndRestoredAtTheNextOpening) {
  // Never run itself; it carries the move into run() and the recorded position out.
  ParamsWindow first(g_, ini_, errors_);
  first.userMovesWindow = [](Window& w) { w.setPosition({40, 25, 149, 110}); };
  ScriptDriver one;
  one.window("Test:WinParams").cancel();
  EXPECT_EQ(run(one, &first), Response::Cancelled);
  one.finish();
  // Recorded before the move to 40, 25, and nothing was saved yet, so this is the position of the
  // layout.
  EXPECT_EQ(first.positionAtAsk, (Rect{0, 0, 149, 110}));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "qaru" / "QARU.INI"));

  // The next opening starts with the defaults again and where the user left it.
  g_.tipDat = "Edades";
  ParamsWindow second(g_, ini_, errors_);
  ScriptDriver two;
  two.window("Test:WinParams").press("?Close");
  run(two, &second);
  two.finish();
  EXPECT_EQ(second.positionAtAsk, (Rect{40, 25, 149, 110}));
  EXPECT_EQ(g_.tipDat.str(), "Salario");
  EXPECT_EQ(g_.diasAno, 365);
}

// One case: a script that has to fail, and the pieces of text that must all appear in its error.
struct Failure {
  const char* script;
  std::vector<const char*> saysAll;
};

// The fixture supplies the window and its surroundings, WithParamInterface supplies GetParam().
// SetUp runs for each case, so a case starts with empty globals.
class ScriptFailureTest : public ScriptDriverTest, public ::testing::WithParamInterface<Failure> {};

// A script may be refused while it is parsed, before any window exists, or while it is run and
// finished. Both ways end in `what`, so a case need not say which one it expects.
TEST_P(ScriptFailureTest, FailsSayingWhatDidNotMatch) {
  std::string what;
  try {
    ScriptDriver script = ScriptDriver::fromText(GetParam().script);
    what = failureOf(script);
  } catch (const ScriptError& e) {
    what = e.what();  // refused as it was read
  }
  ASSERT_FALSE(what.empty()) << "the script should have failed";
  for (const char* part : GetParam().saysAll) EXPECT_NE(what.find(part), std::string::npos) << what;
}

// In "guion:N", N counts the lines of the script from 1: in the first case the press is on the
// second line, hence guion:2. Cases that need the child window set ?GLO:INFORME first, since an
// empty one brings the message instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFailureTest,
    ::testing::Values(
        // a control the window does not have
        Failure{"window Test:WinParams\npress ?OkButon\n",
                {"guion:2", "?OkButon", "Test:WinParams", "no tiene el control"}},
        // a window that never opens while another waits
        Failure{"window Test:WinOtra\n",
                {"guion:1", "Test:WinOtra", "no se abrió", "Test:WinParams"}},
        // the nested window expected after a press that opens none
        Failure{"window Test:WinParams\nset ?GLO:INFORME X\nset ?GLO:E_D 1\nwindow Test:WinChild\n",
                {"guion:4", "Test:WinChild", "no se abrió"}},
        // back to the window below while the nested one still waits
        Failure{"window Test:WinParams\nset ?GLO:INFORME X\npress ?OkButton\nwindow "
                "Test:WinChild\nwindow Test:WinParams\n",
                {"guion:5", "sigue abierta encima", "Test:WinChild"}},
        // a row number beyond any list
        Failure{"window Test:WinParams\nselect ?List 99999999999\n", {"guion:2", "la fila"}},
        // a window that opens after the script ended
        Failure{"window Test:WinParams\n", {"terminó", "Test:WinParams", "sigue abierta"}},
        // a message the script does not answer
        Failure{"window Test:WinParams\npress ?OkButton\npress ?Close\n",
                {"guion:3", "Debe Indicar Campos de Pantalla", "no responde"}},
        // a message with another text
        Failure{"window Test:WinParams\npress ?OkButton\nmessage \"Debe Indicar Campos\" OK\n",
                {"guion:3", "se esperaba el mensaje \"Debe Indicar Campos\"",
                 "Debe Indicar Campos de Pantalla "}},
        // a button the message does not offer
        Failure{"window Test:WinParams\npress ?OkButton\nmessage \"Debe Indicar Campos de Pantalla "
                "\" Yes\n",
                {"no ofrece el botón Yes", "OK"}},
        // a message expected where the window waits for an action
        Failure{"window Test:WinParams\nmessage \"Hola\" OK\n", {"guion:2", "Hola", "no apareció"}},
        // a hidden control cannot be used
        Failure{"window Test:WinParams\nset ?GLO:DIAS_ANO 360\n",
                {"guion:2", "?GLO:DIAS_ANO", "oculto"}},
        // a choice the list does not offer
        Failure{"window Test:WinParams\nset ?GLO:TIP_DAT Promedio\n",
                {"no ofrece la opción 'Promedio'"}},
        // a key that does nothing here
        Failure{"window Test:WinParams\nkey Alt+F5\n", {"Alt+F5", "no hace nada"}},
        // steps left when the procedure ended
        Failure{"window Test:WinParams\npress ?Close\nwindow Test:WinChild\n",
                {"guion:3", "Test:WinChild", "nunca se abrió"}}));

// ?OkButton runs the child inside the parent's TakeAccepted, so the error has to unwind through
// two nested Run calls. The parent goes last, which is why its Closed entry must end the
// transcript.
TEST_F(ScriptDriverTest, AFailedScriptLeavesNoWindowOpen) {
  ScriptDriver script = ScriptDriver::fromText(
      "window Test:WinParams\nset ?GLO:INFORME A\nset ?GLO:E_D B\npress ?OkButton\npress ?Nada\n");
  EXPECT_THROW(run(script), ScriptError);
  EXPECT_TRUE(script.done());  // the failed step was the last; no window is left open
  EXPECT_EQ(script.transcript().back().kind, TranscriptEntry::Kind::Closed);
  EXPECT_EQ(script.transcript().back().window, "Test:WinParams");
}

TEST(ScriptParse, ReadsStepsQuotesAndComments) {
  auto steps = parseScript(
      "  # only a comment\n"
      "window Zebo:WinInfCol   # trailing comment\n"
      "set ?GLO:NOMBRE Juan  Perez # the rest of the line, inner blanks kept\n"
      "set ?GLO:TEXTO \"a # b \"\"c\"\"\"\n"
      "select ?List 3\r\n"
      "key alt+f12\n"
      "device Archivo /tmp/run/R\n");
  // Seven lines give six steps, since the first holds only a comment.
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[0].args, (std::vector<std::string>{"Zebo:WinInfCol"}));
  // The trailing comment goes together with the blank before it, while the two blanks inside the
  // value stay.
  EXPECT_EQ(steps[1].args[1], "Juan  Perez");
  // Inside quotes # is plain text and a doubled quote stands for one.
  EXPECT_EQ(steps[2].args[1], "a # b \"c\"");
  // This line ends in \r\n; the carriage return must not stay in the argument.
  EXPECT_EQ(steps[3].args[1], "3");
  EXPECT_EQ(steps[4].key, 0x47B);
  EXPECT_EQ(steps[5].args, (std::vector<std::string>{"Archivo", "/tmp/run/R"}));
  EXPECT_EQ(steps[1].line, 3);
}

// The two long key numbers are 2^32 + 1 and 2^64 + 1. A parser that let them wrap would end with 1
// and take them for F1, so they check that overflow is refused.
TEST(ScriptParse, RejectsStepsItCannotRead) {
  for (const char* bad :
       {"jump ?X", "press OkButton", "select ?List cero", "key Hyper+Q", "message \"sin boton\"",
        "message \"x\" Quizas", "window", "set ?X \"abierto", "key F13", "key F4294967297",
        "key Alt+F18446744073709551617"}) {
    EXPECT_THROW(parseScript(std::string("window A\n") + bad), ScriptError) << bad;
    try {
      parseScript(std::string("window A\n") + bad);
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("guion:2"), std::string::npos) << e.what();
    }
  }
}

TEST(ScriptDriverSteps, HandsDeviceAndPreviewStepsToTheirHandlers) {
  // Static because a local class cannot use the automatic variables of the function around it.
  static const WindowLayout layout{.caption = "Progreso",
                                   .controls = {ctl::button("?Progress:Cancel", "Cancel", {})}};
  struct Progress : WindowManager {
    Progress() : WindowManager("Test:RptX"), w(layout) {}
    Level Init() override {
      WindowManager::Init();
      Open(w);
      w.setTimer(10);
      return Level::Benign;
    }
    Level TakeTimer() override {
      // The third tick ends the window; no step of the script does.
      if (++ticks == 3) SetResponse(Response::Completed);
      return Level::Benign;
    }
    Window w;
    int ticks = 0;
  };
  ScriptDriver script;
  script.window("Test:RptX").step("preview", {"close"});
  std::vector<std::string> seen;
  // The handler gets the step and the window on top at that moment, so the text it stores proves
  // both.
  script.onStep("preview", [&](const ScriptStep& s, Window* top) {
    seen.push_back(s.args[0] + "@" + top->procedureName());
  });
  DriverScope scope(script);
  Progress p;
  // The timer runs the window until its work is done; the preview step is answered on the way.
  EXPECT_EQ(p.Run(), Response::Completed);
  script.finish();
  EXPECT_EQ(seen, (std::vector<std::string>{"close@Test:RptX"}));
  EXPECT_EQ(p.ticks, 3);

  ScriptDriver device;
  device.step("device", {"Archivo", "/tmp/R"}).step("device", {"Pantalla"});
  // Asking for the wrong kind throws but leaves the step in place: the next line still gets the
  // first device step.
  EXPECT_THROW(device.expectStep("preview"), ScriptError);
  EXPECT_EQ(device.expectStep("device").args[1], "/tmp/R");
  // The same through the driver interface, as a dialog of another layer asks.
  WindowDriver& asDriver = device;
  // Takes the second device step, so the script is now used up.
  EXPECT_EQ(asDriver.scriptedAnswer("device"), (std::vector<std::string>{"Pantalla"}));
  EXPECT_THROW(asDriver.scriptedAnswer("device"), ScriptError);  // the script has no more
  device.finish();
}

// A window whose timer counts its ticks and which ends by itself after
// `last` of them; Cancel ends it at once.
struct TickingWindow : WindowManager {
  explicit TickingWindow(int lastTick)
      : WindowManager("Test:RptTicks"), w(tickLayout()), last(lastTick) {}
  // A function-local static is built on first use and lives until the program ends, so it is ready
  // when the constructor initializes w and outlasts each window.
  static const WindowLayout& tickLayout() {
    static const WindowLayout l{.caption = "Progreso",
                                .controls = {ctl::button("?Progress:Cancel", "Cancel", {})}};
    return l;
  }
  Level Init() override {
    WindowManager::Init();
    Open(w);
    w.setTimer(10);
    return Level::Benign;
  }
  Level TakeTimer() override {
    // Counts up to exactly `last`; a test that wants the script to end the window passes a number
    // it will not reach, such as 100.
    if (++ticks == last) SetResponse(Response::Completed);
    return Level::Benign;
  }
  // The Cancel button is the only control, so whatever is accepted means Cancel and field() need
  // not be looked at.
  Level TakeAccepted() override {
    SetResponse(Response::Cancelled);
    return Level::Benign;
  }
  Window w;
  int last;
  int ticks = 0;
};

TEST(ScriptDriverSteps, WaitLetsTimerEventsPassBeforeTheNextStep) {
  EXPECT_EQ(parseScript("wait 3\n")[0].args[0], "3");
  // A wait takes exactly one whole number of at least 1, and there is an upper limit: 99999999 is
  // a valid number and still refused.
  for (const char* bad : {"wait", "wait 0", "wait tres", "wait 1 2", "wait 99999999"})
    EXPECT_THROW(parseScript(bad), ScriptError) << bad;

  ScriptDriver script;
  script.window("Test:RptTicks").wait(4).press("?Progress:Cancel");
  DriverScope scope(script);
  TickingWindow t(100);
  EXPECT_EQ(t.Run(), Response::Cancelled);
  script.finish();
  EXPECT_EQ(t.ticks, 4);  // exactly the four the script let pass, then Cancel

  // Two waits in a row add up.
  ScriptDriver twice =
      ScriptDriver::fromText("window Test:RptTicks\nwait 2\nwait 3\npress ?Progress:Cancel\n");
  // The first scope is still alive; this one takes over until the end of the test.
  DriverScope scope2(twice);
  TickingWindow t2(100);
  EXPECT_EQ(t2.Run(), Response::Cancelled);
  twice.finish();
  EXPECT_EQ(t2.ticks, 5);
}

TEST(ScriptDriverSteps, AWaitLongerThanTheWindowLivesFailsSayingSo) {
  ScriptDriver script =
      ScriptDriver::fromText("window Test:RptTicks\nwait 10\npress ?Progress:Cancel\n");
  DriverScope scope(script);
  // The window ends at its third tick, so 7 of the 10 ticks never come. Run() returns normally and
  // only finish() can report the wait.
  TickingWindow t(3);
  EXPECT_EQ(t.Run(), Response::Completed);
  try {
    script.finish();
    FAIL() << "the wait should have been left unmet";
  } catch (const ScriptError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("guion:2"), std::string::npos) << what;
    EXPECT_NE(what.find("se cerró tras 3 de 10"), std::string::npos) << what;
  }
}

// Without a timer no tick would ever arrive, so the step must fail at once instead of leaving
// Run() waiting.
TEST(ScriptDriverSteps, AWaitOnAWindowWithoutTimerFails) {
  ScriptDriver script = ScriptDriver::fromText("window Test:WinQuiet\nwait 1\n");
  static const WindowLayout layout{.caption = "Quieta",
                                   .controls = {ctl::button("?OkButton", "OK", {})}};
  struct Quiet : WindowManager {
    Quiet() : WindowManager("Test:WinQuiet"), w(layout) {}
    Level Init() override {
      WindowManager::Init();
      Open(w);
      return Level::Benign;
    }
    Window w;
  };
  DriverScope scope(script);
  Quiet q;
  try {
    q.Run();
    FAIL() << "a wait needs a timer";
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("no tiene temporizador"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace qaru

namespace qaru {
TEST(ScriptParse, ABadStepIsRepeatedWithoutItsControlBytes) {
  // The literal "\x9b" is split from "31m" because a hex escape takes every hex digit that
  // follows, and 3 and 1 would become part of it.
  for (const char* bad : {"jump\x1b]0;owned\x07", "key \x1b[2J", "press \x9b" "31m", "select ?L \xff\xfe"}) {
    try {
      parseScript(std::string("window A\n") + bad);
      ADD_FAILURE() << "read";
    } catch (const ScriptError& e) {
      // Read as unsigned: with a signed char, the bytes of accented letters would be negative and
      // count as below 0x20.
      for (unsigned char c : std::string(e.what())) {
        EXPECT_FALSE(c < 0x20 || c == 0x7F) << e.what();
        EXPECT_NE(c, 0xFF) << e.what();
      }
      // The bytes are not just dropped; the message shows them as visible escapes.
      EXPECT_NE(std::string(e.what()).find("\\x"), std::string::npos) << e.what();
    }
  }
}

namespace {

// On Linux a folder can be opened for reading and then gives no text, so without a check of its
// own it would pass for a script with no steps.
TEST(ScriptFile, AFolderIsNotAnEmptyScript) {
  auto dir = std::filesystem::temp_directory_path() / ("qaru-script-dir-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  try {
    ScriptDriver::fromFile(dir);
    ADD_FAILURE() << "a folder was read as a script";
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("es una carpeta"), std::string::npos) << e.what();
  }
  std::filesystem::remove(dir);
}

TEST(ScriptFile, ReadsAScriptFileAndNamesItInErrors) {
  auto path = std::filesystem::temp_directory_path() /
              ("qaru-script-" + std::to_string(::getpid()) + ".txt");
  {
    // The inner block closes the file, which flushes it, before the driver reads it.
    std::ofstream out(path);
    out << "# guion de prueba\nwindow Test:WinParams\npress ?NoExiste\n";
  }
  ScriptDriver script = ScriptDriver::fromFile(path);
  ASSERT_NE(script.peek(), nullptr);
  EXPECT_EQ(script.peek()->line, 2);
  try {
    // No window was run, so finish() complains about the first step still waiting, with the file's
    // path where a script from text says "guion".
    script.finish();
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find(path.string() + ":2"), std::string::npos) << e.what();
  }
  std::filesystem::remove(path);
  // The file is gone by now: a missing script is an error too, not an empty script.
  EXPECT_THROW(ScriptDriver::fromFile(path), ScriptError);
}

}  // namespace
}  // namespace qaru
