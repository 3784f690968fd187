/*
 * Drives the lookups through a scripted user against real tables and checks the answer, the record
 * buffer and what the window showed. The fixture creates and fills a few tables, and a test then
 * primes a buffer or a global, queues the user's steps in a ScriptDriver and calls the lookup by
 * its exported name. The steps are queued first because the call returns only when the window has
 * closed. Buffers, globals and requests are shared state that outlives a test, so they are cleared
 * between tests. The last test needs no database and checks the catalogue against the exported
 * procedures and the table definitions.
 */
#include "platform/lookups/lookup_browse.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/dictionary/dictionary_globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/data/sql_ddl.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/window/error_manager.hpp"
#include "framework/window/ini_manager.hpp"
#include "framework/window/script_driver.hpp"
#include "framework/window/window_error.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/lookups/lookup_catalogue.hpp"
#include "platform/lookups/lookup_libraries.hpp"

namespace qaru::lookups {
namespace {

using dict::ofi;

// Calls a lookup as the module's windows do: by its exported name, with the
// request in GLOBALREQUEST, reading the answer from GLOBALRESPONSE.
Response callLookup(std::string_view name, Request request) {
  const ExportedProcedure* p = exportedProcedures().find(name);
  // A lookup that is not registered ends the test with its name instead of a call through a null
  // pointer.
  if (!p || !p->procedure) throw std::runtime_error("no exported " + std::string(name));
  requests().globalRequest = request;
  // Cleared so that an answer left by an earlier call cannot pass for the answer of this one.
  requests().globalResponse = Response::None;
  p->procedure();
  return requests().globalResponse;
}

// The row the list highlighted when the lookup first waited for the user
// (the list shows the first column of its highlighted row).
std::string highlighted(const ScriptDriver& script) {
  // Takes the first Shown entry that has the list among its controls, so later moves of the
  // highlight do not count. The result is empty when no such entry exists.
  for (const TranscriptEntry& e : script.transcript()) {
    if (e.kind != TranscriptEntry::Kind::Shown) continue;
    for (const auto& [name, text] : e.controls)
      if (name == "?Browse:1") return clip(text);
  }
  return "";
}

// BCO and CTB are not among the tables created here: one test relies on reading BCO to fail, and
// another creates CTB itself so that it is empty.
class LookupTest : public data::testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // A skip in the base class returns only from the base function, so it has to be tested here
    // before db() is used.
    if (IsSkipped()) return;
    dict::useDatabase(&db());
    for (const data::TableDef* t : {&dict::ofiTable(), &dict::nomTable(), &dict::dtsTable(),
                                    &dict::dtxTable(), &dict::cprTable()})
      data::createTable(db(), *t);
    // Inserted out of key order on purpose of the checks below: the list shows ADM, CON, GER, OPE,
    // and the row numbers 1 to 4 in the tests count in that order.
    for (auto [code, text] : {std::pair{"OPE", "Operario"}, std::pair{"ADM", "Administrador"},
                              std::pair{"GER", "Gerente"}, std::pair{"CON", "Contador"}}) {
      // An insert writes what is in the table's record buffer, so the buffer is filled first.
      ofi() = dict::Ofi{"", code, text};
      dict::fileOf(dict::ofiTable()).insert();
    }
    for (auto [type, cls] : {std::pair{"01", "01"}, std::pair{"02", "01"}, std::pair{"02", "02"},
                             std::pair{"03", "01"}}) {
      dict::nom() = dict::Nom{type, cls, std::string("Nómina ") + type + cls};
      dict::fileOf(dict::nomTable()).insert();
    }
    // Two levels, so that a lookup which ignored the level in GLO:INDICE would list three values
    // instead of two or one.
    for (auto [label, value] :
         {std::pair{"Area", "A1"}, std::pair{"Area", "A2"}, std::pair{"Depto", "D1"}}) {
      dict::dts() = dict::Dts{label, value, std::string("Valor ") + value};
      dict::fileOf(dict::dtsTable()).insert();
    }
    for (auto [value, company] : {std::pair{"A1", "C1"}, std::pair{"A7", "C2"}}) {
      dict::dtx() = dict::Dtx{"Area", value, company, std::string("Valor ") + value};
      dict::fileOf(dict::dtxTable()).insert();
    }
    // The inserts leave their last row in the buffers, and a lookup starts at what the buffer
    // holds. Without this, the oficio lookup would open at CON in tests that prime nothing.
    ofi() = {};
    dict::nom() = {};
    dict::dts() = {};
    dict::dtx() = {};
    requests() = {};
  }
  void TearDown() override {
    // The tables let go of the database before the base class takes it down. The globals are
    // blanked because a level or a company left in them would restrict the lookups of the next
    // test.
    dict::useDatabase(nullptr);
    dict::glo().indice = "";
    dict::glo().ciausr = "";
    DatabaseTest::TearDown();
  }
};

// The primed GER is the third row, so the highlight shows that the lookup went to the key and did
// not simply open at the top. The description was not primed and must come from the row read.
TEST_P(LookupTest, OpensAtTheCodeInTheBufferAndSelectingAnswersCompleted) {
  ofi().jobTitleCode = "GER";
  ScriptDriver script;
  script.window("PELIS:BRWOFI").press("?Select");
  DriverScope scope(script);
  EXPECT_EQ(callLookup("PELIS:BRWOFI", Request::Select), Response::Completed);
  script.finish();
  EXPECT_EQ(highlighted(script), "GER");
  EXPECT_EQ(ofi().jobTitleCode.str(), "GER");
  EXPECT_EQ(ofi().descripcion.str(), "Gerente");
  EXPECT_EQ(requests().globalRequest, Request::None) << "the request is taken by the lookup";
  EXPECT_EQ(script.transcript().front().text, "Seleccionar Oficio");
}

// The window has no such control, so the step throws while the lookup is running and the exception
// passes through it to the caller.
TEST_P(LookupTest, AScriptStepThatFailsInsideTheLookupLeavesItCleanly) {
  ofi().jobTitleCode = "GER";
  ScriptDriver script;
  script.window("PELIS:BRWOFI").press("?NoSuchButton");
  DriverScope scope(script);
  EXPECT_ANY_THROW(callLookup("PELIS:BRWOFI", Request::Select));
  EXPECT_EQ(ofi().jobTitleCode.str(), "GER") << "the caller's buffer is put back";
}

TEST_P(LookupTest, ACodeThatIsMissingOpensAtTheNextOne) {
  ofi().jobTitleCode = "D";  // between ADM and GER in key order
  ScriptDriver script;
  // The script names the window in lower case while the call uses upper case; both must mean the
  // same lookup.
  script.window("pelis:brwofi").press("?Select");
  DriverScope scope(script);
  EXPECT_EQ(callLookup("PELIS:BRWOFI", Request::Select), Response::Completed);
  script.finish();
  EXPECT_EQ(ofi().jobTitleCode.str(), "GER");
}

// What the list shows and what its search box holds when the lookup first
// waits for the person.
std::string shownIn(const ScriptDriver& script, const char* control) {
  // Returns the text as shown, without clipping it. The "?" for a control that was not found keeps
  // that case apart from a control that is empty.
  for (const TranscriptEntry& e : script.transcript()) {
    if (e.kind != TranscriptEntry::Kind::Shown) continue;
    for (const auto& [name, text] : e.controls)
      if (name == control) return text;
  }
  return "?";
}

// No code starts with "D", and the box must still hold the "D" that was primed rather than the
// code of the row the list opened at. A blank primed code leaves the box blank.
TEST_P(LookupTest, TheSearchBoxStartsWithTheTypedCode) {
  struct Case {
    const char* primed;
    const char* shown;
  };
  for (const Case& c : {Case{"D", "D"}, Case{"", ""}}) {
    ofi().jobTitleCode = c.primed;
    ScriptDriver script;
    script.window("pelis:brwofi").press("?Close");
    DriverScope scope(script);
    callLookup("PELIS:BRWOFI", Request::Select);
    script.finish();
    EXPECT_EQ(clip(shownIn(script, "?Locator")), c.shown) << "primed '" << c.primed << "'";
  }
}

TEST_P(LookupTest, TheChosenRowReplacesWhatTheCallerPrimed) {
  ofi().jobTitleCode = "OPE";
  ScriptDriver script;
  // Rows count from the top of the list, not from where it opened: it opens at OPE, the fourth
  // row, and row 1 is ADM.
  script.window("PELIS:BRWOFI").select("?Browse:1", 1).press("?Select");
  DriverScope scope(script);
  EXPECT_EQ(callLookup("PELIS:BRWOFI", Request::Select), Response::Completed);
  script.finish();
  EXPECT_EQ(ofi().jobTitleCode.str(), "ADM");
  EXPECT_EQ(ofi().descripcion.str(), "Administrador");
}

TEST_P(LookupTest, CancellingAnswersTwoAndLeavesTheBufferAsItWas) {
  struct Case {
    const char* name;
    std::function<void(ScriptDriver&)> steps;
  };
  // Both cases move to OPE before leaving, one by the list and one by the locator, so a lookup
  // that left the visited row in the buffer would be caught.
  const std::vector<Case> cases = {
      {"close box",
       [](ScriptDriver& s) { s.window("PELIS:BRWOFI").select("?Browse:1", 4).cancel(); }},
      {"Cancelar",
       [](ScriptDriver& s) { s.window("PELIS:BRWOFI").set("?Locator", "OPE").press("?Close"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A row that is not in the table. All three fields are compared afterwards, so restoring only
    // the key would not be enough.
    ofi() = dict::Ofi{"X", "ZZZ", "escrito por quien llama"};
    ScriptDriver script;
    c.steps(script);
    DriverScope scope(script);
    EXPECT_EQ(callLookup("PELIS:BRWOFI", Request::Select), Response::Cancelled);
    script.finish();
    EXPECT_EQ(ofi().cia.str(), "X");
    EXPECT_EQ(ofi().jobTitleCode.str(), "ZZZ");
    EXPECT_EQ(ofi().descripcion.str(), "escrito por quien llama");
  }
}

TEST_P(LookupTest, ViewOnlyShowsTheRowsAndCannotSelect) {
  ofi().jobTitleCode = "CON";
  {
    // The inner block ends the first DriverScope before the second script takes over.
    ScriptDriver script;
    // Accepting a row (a double click) chooses nothing either.
    script.window("PELIS:BRWOFI").set("?Browse:1", "ADM").cancel();
    DriverScope scope(script);
    EXPECT_EQ(callLookup("PELIS:BRWOFI", Request::ViewOnly), Response::Cancelled);
    script.finish();
    EXPECT_EQ(script.transcript().front().text, "Consultar Oficio");
    EXPECT_EQ(highlighted(script), "CON");
    EXPECT_EQ(ofi().jobTitleCode.str(), "CON");
    // CON was highlighted, and its description must not have been read into the caller's buffer.
    EXPECT_TRUE(ofi().descripcion.empty());
  }
  ScriptDriver script;
  script.window("PELIS:BRWOFI").press("?Select");
  DriverScope scope(script);
  // A window opened only for viewing offers no select button, so pressing it is an error of the
  // script.
  EXPECT_THROW(callLookup("PELIS:BRWOFI", Request::ViewOnly), ScriptError);
  EXPECT_EQ(ofi().jobTitleCode.str(), "CON");
}

TEST_P(LookupTest, EnterSelectsTheHighlightedRow) {
  ScriptDriver script;
  // Row 2 in key order is CON, although OPE was inserted first.
  script.window("PELIS:BRWOFI").select("?Browse:1", 2).key("Enter");
  DriverScope scope(script);
  EXPECT_EQ(callLookup("PELIS:BRWOFI", Request::Select), Response::Completed);
  script.finish();
  EXPECT_EQ(ofi().jobTitleCode.str(), "CON");
}

TEST_P(LookupTest, TheLocatorPositionsOnATypedPrefix) {
  struct Case {
    const char* typed;
    const char* chosen;
  };
  // A prefix goes to the first code at or after it: "CO" gives CON. "ZZ" lies beyond the last
  // code, and the list then stays on its last row, OPE.
  for (const Case& c : {Case{"G", "GER"}, Case{"CO", "CON"}, Case{"OP", "OPE"}, Case{"ZZ", "OPE"},
                        Case{"A", "ADM"}}) {
    SCOPED_TRACE(c.typed);
    // The row chosen in the previous round is still in the buffer and would set the starting
    // position of this one.
    ofi() = {};
    ScriptDriver script;
    script.window("PELIS:BRWOFI").set("?Locator", c.typed).press("?Select");
    DriverScope scope(script);
    EXPECT_EQ(callLookup("PELIS:BRWOFI", Request::Select), Response::Completed);
    script.finish();
    EXPECT_EQ(ofi().jobTitleCode.str(), c.chosen);
  }
}

// The class counts as well as the type: positioning by type alone would stop at 02/01, which comes
// before 02/02, and answer "Nómina 0201".
TEST_P(LookupTest, APayrollOpensAtTheWholeKeyThatWasPrimed) {
  dict::nom().payrollTypeKey = "02";
  dict::nom().payrollClassKey = "02";
  ScriptDriver script;
  script.window("VIN:SLCNOM").press("?Select");
  DriverScope scope(script);
  EXPECT_EQ(callLookup("VIN:SLCNOM", Request::Select), Response::Completed);
  script.finish();
  EXPECT_EQ(dict::nom().payrollTypeKey.str(), "02");
  EXPECT_EQ(dict::nom().payrollClassKey.str(), "02");
  EXPECT_EQ(dict::nom().descripcion.str(), "Nómina 0202");
}

TEST_P(LookupTest, PeriodsAreThoseOfThePayrollInTheGlobalsFromThePrimedYear) {
  struct Row {
    const char* type;
    const char* cls;
    const char* year;
    const char* month;
  };
  // In key order these are rows 1 to 4 when every payroll is listed; the first three belong to
  // payroll 01/01 and the last to 02/01.
  for (const Row& r : {Row{"01", "01", "2023", "12"}, Row{"01", "01", "2024", "01"},
                       Row{"01", "01", "2024", "02"}, Row{"02", "01", "2024", "01"}}) {
    dict::cpr() = dict::Cpr{r.type, r.cls, r.year, r.month, "1", 0, 0};
    dict::fileOf(dict::cprTable()).insert();
  }
  struct Case {
    const char* type;
    const char* cls;
    const char* primedYear;
    int row;               // chosen from the top of the list when not 0
    std::string expected;  // type, class, year, month of the chosen row
  };
  // With payroll 01/01 and the year 2024 primed, the list opens at 2024/01 and passes over
  // 2023/12. With payroll 02/01 only one row is left, so row 1 is it. Blank globals restrict
  // nothing, and row 4 is then the 02/01 period.
  for (const Case& c :
       {Case{"01", "01", "2024", 0, "01012024 1"}, Case{"02", "01", "", 1, "02012024 1"},
        Case{"", "", "", 4, "02012024 1"}, Case{"01", "01", "", 3, "01012024 2"}}) {
    SCOPED_TRACE(std::string(c.type) + c.cls + c.primedYear);
    dict::glo().tipo_nom = c.type;
    dict::glo().clase_nom = c.cls;
    dict::cpr() = {};
    dict::cpr().calendarYear = c.primedYear;
    ScriptDriver script;
    if (c.row)
      script.window("VIN:SLCCPR1").select("?Browse:1", c.row);
    else
      script.window("VIN:SLCCPR1");
    // Belongs to the window named in whichever branch ran. With row 0 the highlight stays where
    // the primed key put it.
    script.press("?Select");
    DriverScope scope(script);
    EXPECT_EQ(callLookup("VIN:SLCCPR1", Request::Select), Response::Completed);
    script.finish();
    const dict::Cpr& p = dict::cpr();
    // The month goes through a number so that "01" and "1" compare equal: payroll 01/01, year 2024
    // and month 01 read "01012024 1".
    EXPECT_EQ(p.calendarPayrollType.str() + p.calendarPayrollClass.str() + p.calendarYear.str() +
                  " " + std::to_string(std::stoi(p.mes.str())),
              c.expected);
  }
  // TearDown() does not blank these two globals, so the test does it itself.
  dict::glo().tipo_nom = "";
  dict::glo().clase_nom = "";
}

TEST_P(LookupTest, StructureValuesAreThoseOfTheLevelInTheGlobal) {
  dict::glo().indice = "Area";
  dict::dts().levelLabel = "Area";
  dict::dts().levelValue = "A2";
  ScriptDriver script;
  // One set of steps for each of the two calls below, used in order. The first call keeps the
  // primed A2, the second row of "Area".
  script.window("HOSK0:BRWDTS").press("?Select");
  script.window("HOSK0:BRWDTS").select("?Browse:1", 1).press("?Select");
  DriverScope scope(script);
  EXPECT_EQ(callLookup("HOSK0:BRWDTS", Request::Select), Response::Completed);
  EXPECT_EQ(dict::dts().levelValue.str(), "A2");
  // The buffer still holds the "Area" row chosen before. The second call must follow the global,
  // whose only row is D1.
  dict::glo().indice = "Depto";
  EXPECT_EQ(callLookup("HOSK0:BRWDTS", Request::Select), Response::Completed);
  script.finish();
  EXPECT_EQ(dict::dts().levelLabel.str(), "Depto");
  EXPECT_EQ(dict::dts().levelValue.str(), "D1");
}

// Both stored rows have the level "Area", so only the company separates them. If the company were
// not held fixed, row 1 would be A1 of company C1.
TEST_P(LookupTest, PerCompanyValuesAreThoseOfTheUsersCompany) {
  dict::glo().indice = "Area";
  dict::glo().ciausr = "C2";
  ScriptDriver script;
  script.window("HOSK0:BRWDTX").select("?Browse:1", 1).press("?Select");
  DriverScope scope(script);
  EXPECT_EQ(callLookup("HOSK0:BRWDTX", Request::Select), Response::Completed);
  script.finish();
  EXPECT_EQ(dict::dtx().companyLevelValue.str(), "A7");
  EXPECT_EQ(dict::dtx().companyLevelCompany.str(), "C2");
}

// Records what the lookup reports instead of showing it.
class RecordingErrors : public ErrorManager {
 public:
  Level ThrowView(std::string_view view, std::string_view) override {
    views.emplace_back(view);
    return Level::Notify;  // notify: the read stops
  }
  // Copies of the names, because a string_view may refer to text that is gone after the call.
  std::vector<std::string> views;
};

TEST_P(LookupTest, ARowsReadThatFailsIsReportedAndNothingIsChosen) {
  RecordingErrors errors;
  // The managers go to HOSK2 because the catalogue names that library for this lookup; given to
  // another library they would not receive the report.
  hosk2Init(&errors, nullptr);  // BCO was never created
  ScriptDriver script;
  script.window("HOSK2:BRWBCO").cancel();
  DriverScope scope(script);
  EXPECT_EQ(callLookup("HOSK2:BRWBCO", Request::Select), Response::Cancelled);
  script.finish();
  // The library holds a pointer to the local errors object, so it is stopped before that object
  // goes away.
  hosk2Kill();
  EXPECT_EQ(errors.views, std::vector<std::string>{"BCO"});
}

TEST_P(LookupTest, AnEmptyTableOffersNothingToChoose) {
  data::createTable(db(), dict::ctbTable());
  dict::ctb() = dict::Ctb{"T1", "escrito por quien llama"};
  ScriptDriver script;
  // Pressing Select with no row must leave the window open; the second step is what closes it, and
  // the answer is therefore 2.
  script.window("YUND:BRWCTB").press("?Select").press("?Close");
  DriverScope scope(script);
  EXPECT_EQ(callLookup("YUND:BRWCTB", Request::Select), Response::Cancelled);
  script.finish();
  EXPECT_EQ(dict::ctb().contractTypeCode.str(), "T1");
  EXPECT_EQ(dict::ctb().descripcion.str(), "escrito por quien llama");
}

TEST_P(LookupTest, TheWindowKeepsItsPlaceInTheLibrarysSettings) {
  // The process number in the name keeps test programs running at the same time from sharing a
  // file. The remove that follows clears one left by an earlier process with the same number.
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("qaru-lookups-" + std::to_string(::getpid()) + ".ini");
  std::filesystem::remove(file);
  IniManager settings(file);
  qapelisInit(nullptr, &settings);
  ScriptDriver script;
  script.window("PELIS:BRWOFI").cancel();
  DriverScope scope(script);
  callLookup("PELIS:BRWOFI", Request::Select);
  script.finish();
  qapelisKill();
  // The settings are kept under the name of the window, so two lookups of one library do not
  // overwrite each other's place.
  EXPECT_TRUE(settings.TryFetch("PELIS:BRWOFI", "Width").has_value());
  std::filesystem::remove(file);
}

QARU_DATABASE_TEST_SUITE(LookupTest);

TEST(LookupCatalogue, EveryLookupIsExportedAndNamesWhatItsTableHas) {
  // Written out rather than taken from the catalogue, so that a lookup lost from it is noticed.
  // The names differ, so equal sizes and a match for each name also rule out extra entries.
  const std::vector<std::string> expected = {
      "RB5:SLCEMP",   "RB5:SLCLGJCOL", "RB5:BRWTMT",   "RB5:BRWASO",   "RB5:BRWAGC",
      "RB5:BRWAGR",   "RB5:BRWTAG",    "RB5:SLCCPT",   "PELIS:BRWCIU", "PELIS:BRWDCT",
      "PELIS:BRWOFI", "PELIS:BRWREL",  "PELIS:BRWRSI", "VIN:SLCNOM",   "VIN:SLCCPR1",
      "HOSK0:BRWDTS", "HOSK0:BRWDTX",  "HOSK2:BRWBCO", "YUND:BRWCTB"};
  ASSERT_EQ(lookupCatalogue().size(), expected.size());
  for (const std::string& name : expected) {
    SCOPED_TRACE(name);
    const LookupDef* l = findLookup(name);
    ASSERT_NE(l, nullptr);
    ASSERT_NE(exportedProcedures().find(name), nullptr);
    EXPECT_NE(lookupLibrary(l->library), nullptr);
    // Finding the locator's field resolves the key and its fixed fields, so a name the table lacks
    // fails here and not when a user opens the window.
    EXPECT_NO_THROW(locatorField(*l));
    for (const LookupColumn& c : l->columns)
      EXPECT_GE(l->table().record->find(c.field), 0) << c.field;
  }
  EXPECT_THROW(runLookupNamed("PELIS:BRWNADA"), RuntimeError);
}

}  // namespace
}  // namespace qaru::lookups
