// A small window under the parameter-window frame, driven by script on both
// databases: the rights gate, the per-control rights, the security keys and
// a lookup field.
#include "frame/parameter_window.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "frame/globals.hpp"
#include "frame/module_objects.hpp"
#include "frame/sibling_lookup.hpp"
#include "frame/testing/definitions_lookup.hpp"
#include "frame/testing/module_testing.hpp"
#include "framework/data/sql_ddl.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/services/rights_store.hpp"

namespace qaru {
namespace {

constexpr const char* kApp = "QARU";
constexpr const char* kProc = "Test:WinParam";

// Static, because the window's definition keeps only a pointer to it. The order of the controls
// matters: they are numbered from 1, so ?glo:informe is 1 and ?GLO:E_D is 3 in the focus checks
// below.
const WindowLayout& paramLayout() {
  static const WindowLayout layout{
      .caption = "Parametros de Prueba",
      .at = {0, 0, 150, 80},
      .controls = {ctl::entry("?glo:informe", "@s20", {60, 6, 52, 10}),
                   ctl::button("?CallLookup", "...", {114, 6, 12, 10}),
                   ctl::entry("?GLO:E_D", "@s20", {60, 20, 52, 10}),
                   ctl::button("?OkButton", "&Aceptar", {40, 60, 40, 14}).defaultButton(),
                   ctl::button("?Close", "&Cancelar", {90, 60, 40, 14})}};
  return layout;
}

// A lookup of report definitions over the codes COL01 and COL02.
standin::DefinitionsLookupSeen lgjSeen;

// A plain function without arguments, as the definition's lookup list and siblingLookup take it.
// What the lookup saw goes into the shared lgjSeen, which keeps its content from test to test.
void runLgjLookup() {
  standin::DefinitionsLookup("Test:BrwLgj", "Informes", {"COL01", "COL02"}, lgjSeen).runAsLookup();
}

// Carries data both ways: moveTo is an instruction to the window, the other fields are what the
// window noted during the run.
struct Seen {
  std::optional<Rect> moveTo;  // where the "user" moves the window once it is up
  Rect positionAtAsk;
  bool okHidden = false, okDisabled = false;
  int focusAtClose = 0;
  std::vector<std::string> queued;
};

// The window under test. It adds no behaviour of its own beyond noting the state at two moments:
// when the frame asks for defaults and when ?Close is accepted.
class TestWindow : public ParameterWindow {
 public:
  explicit TestWindow(Seen& seen) : ParameterWindow(setup()), seen_(seen) {}
  // Static, so that it can serve as the base class argument before the object exists, and so that
  // another window can start from the same definition.
  static ParameterWindowDef setup() {
    return {.procedureName = kProc,
            .layout = &paramLayout(),
            .uses = {{"?glo:informe", bind(glo().informe)}, {"?GLO:E_D", bind(dict::glo().e_d)}},
            .firstField = "?GLO:E_D",
            .rightsControls = {"?glo:informe", "?CallLookup", "?GLO:E_D", "?OkButton", "?Close"},
            .closeButtons = {{"?Close", Response::Cancelled}},
            .tables = {"LGJ"},
            .lookups = {{1, runLgjLookup}},
            .lookupFields = {{.entry = "?glo:informe",
                              .button = "?CallLookup",
                              .table = "LGJ",
                              .key = "LGJ:LGJLLAVE",
                              .number = 1}}};
  }

 protected:
  // Called once the rights have been applied, so the state of ?OkButton is already the final one.
  void askDefaults() override {
    // Read before the move, so it shows where the frame placed the window and not where this run
    // puts it.
    seen_.positionAtAsk = win().position();
    if (seen_.moveTo) win().setPosition(*seen_.moveTo);
    seen_.okHidden = win().control("?OkButton").hidden;
    seen_.okDisabled = win().control("?OkButton").disabled;
    // Queue rows are counted from 1.
    for (std::size_t i = 1; i <= controlNames().records(); ++i)
      seen_.queued.push_back(clip(controlNames().row(i).nombrecontrol.str()));
  }
  Level takeAccepted(Level level) override {
    if (field() == win().number("?Close")) seen_.focusAtClose = win().focus();
    return level;
  }

 private:
  Seen& seen_;
};

// Runs each test on every database of the suite, with a table of two definitions, three users with
// different rights, and a settings file of its own.
class ParameterWindowTest : public data::testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // The base class may skip the test when its database is not available, and SetUp itself must
    // then go no further.
    if (IsSkipped()) return;
    db().execute(data::createTableSql(dict::lgjTable(), dialect()));
    db().execute("INSERT INTO LGJ (INFORME, DESCRIPCION) VALUES ('COL01', 'Uno')");
    db().execute("INSERT INTO LGJ (INFORME, DESCRIPCION) VALUES ('COL02', 'Dos')");
    // ANA may do everything, LUIS may only add and only in this procedure, and MARTA has an entry
    // for it with no right set.
    testkit::signInWithEveryRight(db(), "ANA", "G1");
    services::addUser(db(), "LUIS", "Luis", "G2");
    services::grant(db(), kApp, "LUIS", kProc, {1, 0, 0, 0});
    services::addUser(db(), "MARTA", "Marta", "G3");
    services::grant(db(), kApp, "MARTA", kProc, {0, 0, 0, 0});
    // Process id and database name keep runs apart that go on at the same time.
    folder_ = std::filesystem::temp_directory_path() /
              ("qaru-pw-" + std::to_string(::getpid()) + "-" + GetParam());
    std::filesystem::create_directories(folder_);
    settings_.Init((folder_ / "QARU.INI").string());
    moduleLoad();
    // Must follow moduleLoad, which makes the module's own settings the active ones and would undo
    // this.
    detail::setActiveIniManager(&settings_);
    dict::useDatabase(&db());
    kwd().cnfopcion = "7.0 ";
    glo().informe = "";
    requests().globalRequest = Request::None;
  }
  void TearDown() override {
    moduleUnload();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    dict::useDatabase(nullptr);
    DatabaseTest::TearDown();
  }
  // Runs the window's entry under the script; fails when the script is not followed.
  Seen run(ScriptDriver& script, Seen seen = {}) {
    // The window writes into the local copy, which is then returned; the caller's own object stays
    // as it was.
    testkit::runScripted(script, [&seen] { runWindowProcedure<TestWindow>(seen); });
    return seen;
  }
  std::filesystem::path folder_;
  IniManager settings_;
};

// PEDRO has no entry in the rights tables at all, which is different from MARTA's entry without
// rights: here not even the window opens.
TEST_P(ParameterWindowTest, NoRightGivesNoWindowAndNoMessage) {
  kwd().usuario = "PEDRO";
  ScriptDriver script;
  run(script);
  EXPECT_TRUE(script.windowsOpened().empty());
  EXPECT_TRUE(script.messages().empty());
  EXPECT_NE(requests().globalResponse, Response::Completed);
}

// Records the table errors the frame reports, with the procedure named then.
struct RecordingErrors : ErrorManager {
  Level ThrowFile(TableError kind, std::string_view table, std::string_view) override {
    if (kind == TableError::Open) opened.push_back(std::string(table) + "@" + procedureName());
    return Level::Fatal;
  }
  std::vector<std::string> opened;
};

// The same window with one more table, listed last so that LGJ has been opened by the time the
// opening fails.
class MissingTableWindow : public ParameterWindow {
 public:
  MissingTableWindow() : ParameterWindow(withMissingTable()) {}
  static ParameterWindowDef withMissingTable() {
    ParameterWindowDef s = TestWindow::setup();
    s.tables = {"LGJ", "EMP"};  // EMP is not in this database
    return s;
  }
};

TEST_P(ParameterWindowTest, ATableThatCannotBeOpenedIsToldAndNoWindowOpens) {
  RecordingErrors errors;
  detail::setActiveErrors(&errors);
  ScriptDriver script;
  {
    DriverScope scope(script);
    runWindowProcedure<MissingTableWindow>();
  }
  script.finish();
  EXPECT_TRUE(script.windowsOpened().empty());
  EXPECT_EQ(errors.opened, std::vector<std::string>{"EMP@Test:WinParam"});
  EXPECT_FALSE(dict::fileOf("LGJ").isOpen());  // the one opened before is closed again
  EXPECT_NE(requests().globalResponse, Response::Completed);
  EXPECT_EQ(errors.procedureName(), "");  // Kill cleared it
  // The manager is a local of this test, so the active reference must be emptied before it goes.
  detail::setActiveErrors(nullptr);
}

// Each case sets a two-character right for ?OkButton and opens the window with a request. With 1
// the right acts whatever the request: "1D" disables, "1 " and "1X" hide. With 2 it acts only on
// Change, and there "2D" disables while "2 " does nothing. "3D" leaves the control alone.
TEST_P(ParameterWindowTest, PerControlRightsFollowTheRuleTable) {
  struct Case {
    const char* code;
    Request request;
    bool hidden, disabled;
  };
  constexpr Request none = Request::None, change = Request::Change;
  const Case cases[] = {{"1D", none, false, true},    {"1d", change, false, true},
                        {"1 ", none, true, false},    {"1X", none, true, false},
                        {"2D", none, false, false},   {"2D", change, false, true},
                        {"2 ", change, false, false}, {"3D", change, false, false}};
  // The rights of single controls count only in this mode; the test with mode 0 shows the other
  // side.
  services::setProcedureMode(db(), kApp, kProc, "1");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " request " + std::to_string(static_cast<int>(c.request)));
    services::setControlRight(db(), kApp, kProc, "G1",
                              {"?OkButton", std::string(1, c.code[0]), std::string(1, c.code[1])});
    // Set anew for each case, because the window uses the request up and leaves None, as checked
    // below.
    requests().globalRequest = c.request;
    ScriptDriver script;
    script.window(kProc).press("?Close");
    Seen seen = run(script);
    EXPECT_EQ(seen.okHidden, c.hidden);
    EXPECT_EQ(seen.okDisabled, c.disabled);
    EXPECT_EQ(requests().globalResponse, Response::Cancelled);
    EXPECT_EQ(requests().globalRequest, Request::None);
  }
}

// Modes "10" and "1S" both act like "1", so the right stored for ?OkButton hides it.
TEST_P(ParameterWindowTest, TheRightsModeIsReadByItsFirstCharacter) {
  if (GetParam() != data::testing::kSqlite)
    GTEST_SKIP() << "PostgreSQL keeps the mode in one character";
  services::setControlRight(db(), kApp, kProc, "G1", {"?OkButton", "1", ""});
  for (const char* mode : {"10", "1S"}) {
    SCOPED_TRACE(mode);
    // Written directly so that the longer mode gets into the table; the old row goes first, so
    // that each pass has just one.
    db().execute("DELETE FROM KWDSPR");
    db().execute("INSERT INTO KWDSPR (APLICACION, PROCEDIMIENTO, MODO) VALUES (?, ?, ?)",
                 {std::string(kApp), upper(kProc), std::string(mode)});
    ScriptDriver script;
    script.window(kProc).press("?Close");
    EXPECT_TRUE(run(script).okHidden);
  }
}

// The right that hides the button in mode 1 has no effect here. The names of the controls are
// still queued, in the order of rightsControls, since the rights editor lists them from there.
TEST_P(ParameterWindowTest, OtherRightsModeLeavesControlsButQueuesTheirNames) {
  services::setProcedureMode(db(), kApp, kProc, "0");
  services::setControlRight(db(), kApp, kProc, "G1", {"?OkButton", "1", ""});
  ScriptDriver script;
  script.window(kProc).press("?Close");
  Seen seen = run(script);
  EXPECT_FALSE(seen.okHidden);
  EXPECT_EQ(seen.queued, (std::vector<std::string>{"?glo:informe", "?CallLookup", "?GLO:E_D",
                                                   "?OkButton", "?Close"}));
}

// Goes from the key to the stored right and back to its effect. Row 4 of the editor's list is
// ?OkButton, the fourth of the rightsControls. The entered "1" and "d" are stored as "1D", and
// saving also sets the procedure's mode to "1".
TEST_P(ParameterWindowTest, AltF12AsksAndYesOpensTheRightsEditor) {
  const std::string question = "Define Seguridad en QARU| para el Procedimiento :| ? Test:WinParam";
  ScriptDriver script;
  script.window(kProc)
      .key("Alt+F12")
      .message(question, "Yes")
      .window("Kwd045")
      .select("?Lista", 4)
      .set("?SCCNOEJEC", "1")
      .set("?SCCVER", "d")
      .press("?Guardar")
      .press("?Close")
      .window(kProc)
      .press("?Close");
  run(script);
  ASSERT_EQ(script.messages(), std::vector<std::string>{question});
  for (const TranscriptEntry& e : script.transcript()) {
    if (e.kind == TranscriptEntry::Kind::Message) {
      // SetUp stores the version with a trailing blank, which does not show in the caption.
      EXPECT_EQ(e.caption, "QARU VERSION 7.0");
    }
  }
  EXPECT_EQ(services::controlRight(db(), kApp, kProc, "?OkButton", "G1"), "1D");
  EXPECT_EQ(services::procedureMode(db(), kApp, kProc), "1");
  // The stored right acts on the next opening, so a second run is needed to see the disabled
  // button.
  ScriptDriver again;
  again.window(kProc).press("?Close");
  EXPECT_TRUE(run(again).okDisabled);
  // The current procedure is the window's again, although the editor ran in between.
  EXPECT_EQ(clip(kwd().proceso.str()), kProc);
}

// LUIS has a right to this window but none to the editor, so a Yes opens nothing. The second
// question is answered with Cancel, which leads to the same end.
TEST_P(ParameterWindowTest, AltF12WithoutRightToTheEditorOrCancelDoesNothing) {
  kwd().usuario = "LUIS";
  const std::string question = "Define Seguridad en QARU| para el Procedimiento :| ? Test:WinParam";
  ScriptDriver script;
  script.window(kProc)
      .key("Alt+F12")
      .message(question, "Yes")
      .key("Alt+F12")
      .message(question, "Cancel")
      .press("?Close");
  run(script);
  EXPECT_EQ(script.windowsOpened(), std::vector<std::string>{kProc});
}

// "NOPE" is not in the table, so leaving the entry opens the lookup. Row 2 is COL02, which
// replaces the typed text.
TEST_P(ParameterWindowTest, MissingCodeOpensTheLookupAndTheChoiceFillsTheField) {
  ScriptDriver script;
  script.window(kProc)
      .set("?glo:informe", "NOPE")
      .window("Test:BrwLgj")
      .select("?Lista", 2)
      .press("?Select")
      .window(kProc)
      .press("?Close");
  Seen seen = run(script);
  EXPECT_EQ(glo().informe.str(), "COL02");
  // After a choice the focus has moved on to control 3, ?GLO:E_D.
  EXPECT_EQ(seen.focusAtClose, 3);
  EXPECT_EQ(lgjSeen.request, Request::Select);
}

// The code is found in the table, so the script goes on in the same window and the typed value
// stays.
TEST_P(ParameterWindowTest, ExistingCodeOpensNoLookup) {
  ScriptDriver script;
  script.window(kProc).set("?glo:informe", "COL01").press("?Close");
  run(script);
  EXPECT_EQ(script.windowsOpened(), std::vector<std::string>{kProc});
  EXPECT_EQ(glo().informe.str(), "COL01");
}

// Giving up keeps the typed text, wrong as it is, and brings the user back to correct it.
TEST_P(ParameterWindowTest, CancelledLookupPutsTheFocusBackIntoTheEntry) {
  ScriptDriver script;
  script.window(kProc)
      .set("?glo:informe", "NOPE")
      .window("Test:BrwLgj")
      .press("?Cancel")
      .window(kProc)
      .press("?Close");
  Seen seen = run(script);
  EXPECT_EQ(glo().informe.str(), "NOPE");
  EXPECT_EQ(seen.focusAtClose, 1);  // the entry, not ?GLO:E_D where the window started
}

// The window itself opens and closes as usual, but the lookup button does nothing under this
// request.
TEST_P(ParameterWindowTest, WindowOpenedForViewingRunsNoLookup) {
  requests().globalRequest = Request::ViewOnly;
  ScriptDriver script;
  script.window(kProc).press("?CallLookup").press("?Close");
  run(script);
  EXPECT_EQ(script.windowsOpened(), std::vector<std::string>{kProc});
}

// MARTA's entry without rights still lets her open the window, but the lookup gets ViewOnly in
// place of Select.
TEST_P(ParameterWindowTest, WithoutAnyRightALookupIsAskedOnlyToView) {
  kwd().usuario = "MARTA";
  // Emptied first, so that a request noted by an earlier test cannot pass for this one.
  lgjSeen.request.reset();
  ScriptDriver script;
  script.window(kProc)
      .press("?CallLookup")
      .window("Test:BrwLgj")
      .select("?Lista", 1)
      .press("?Select")
      .window(kProc)
      .press("?Close");
  run(script);
  EXPECT_EQ(lgjSeen.request, Request::ViewOnly);
  EXPECT_EQ(glo().informe.str(), "COL01");  // whatever the lookup answers is taken
}

// The first run moves the window and closes it; the second notes its position before any move, so
// the rectangle can only come from what the first run left behind.
TEST_P(ParameterWindowTest, WindowKeepsItsPositionFromOneCallToTheNext) {
  const Rect moved{33, 44, 150, 80};
  ScriptDriver first;
  first.window(kProc).press("?Close");
  Seen move;
  move.moveTo = moved;
  run(first, move);
  ScriptDriver second;
  second.window(kProc).press("?Close");
  EXPECT_EQ(run(second).positionAtAsk, moved);
}

// The colon of the procedure's name becomes an underscore in the file name: Test:WinParam is
// looked up as Test_WinParam.txt.
TEST_P(ParameterWindowTest, AltF11ShowsTheDocumentNamedAfterTheProcedure) {
  // The stream is a temporary and closes at the end of the statement, so the text is in the file
  // before the window looks for it.
  std::ofstream(folder_ / "Test_WinParam.txt") << "Ayuda de prueba\n";
  ::setenv("QARU_HELP_DIR", folder_.c_str(), 1);
  ScriptDriver script;
  script.window(kProc)
      .key("Alt+F11")
      .window("Kwd:Ayuda")
      .press("?Close")
      .window(kProc)
      .press("?Close");
  run(script);
  ::unsetenv("QARU_HELP_DIR");
  EXPECT_EQ(script.windowsOpened(), (std::vector<std::string>{kProc, "Kwd:Ayuda"}));
}

// The help folder exists but is empty of a matching document, so a message comes up in place of
// the help window.
TEST_P(ParameterWindowTest, AltF11WithoutADocumentSaysSo) {
  ::setenv("QARU_HELP_DIR", folder_.c_str(), 1);
  ScriptDriver script;
  script.window(kProc)
      .key("Alt+F11")
      .message("No hay ayuda para el procedimiento Test:WinParam", "OK")
      .press("?Close");
  run(script);
  ::unsetenv("QARU_HELP_DIR");
}

// Calls the lookup directly, without a parameter window. The key field is primed with "COL0"
// first, and the answer is the code chosen in the list; a cancelled lookup answers with no value
// at all, not with the old key.
TEST_P(ParameterWindowTest, SiblingLookupAsksToSelectAndAnswersTheChosenKey) {
  ScriptDriver chosen;
  chosen.window("Test:BrwLgj").select("?Lista", 2).press("?Select");
  ScriptDriver cancelled;
  cancelled.window("Test:BrwLgj").press("?Cancel");
  std::optional<Value> a, b;
  {
    DriverScope scope(chosen);
    primeKeyField("LGJ", "LGJLLAVE", Value("COL0"));
    a = siblingLookup(runLgjLookup, "LGJ", "LGJLLAVE");
  }
  chosen.finish();
  EXPECT_EQ(lgjSeen.request, Request::Select);
  {
    DriverScope scope(cancelled);
    b = siblingLookup(runLgjLookup, "LGJ", "LGJLLAVE");
  }
  cancelled.finish();
  // Must hold before the value is read on the next line.
  ASSERT_TRUE(a);
  EXPECT_EQ(clip(a->toText()), "COL02");
  EXPECT_FALSE(b);
}

// Makes the tests above run once for each database; without it none of them would be run.
QARU_DATABASE_TEST_SUITE(ParameterWindowTest);

}  // namespace
}  // namespace qaru
