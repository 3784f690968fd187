/*
 * Tests the rights store on the test databases and the rights editor on top of it with a scripted
 * window. The tests write rows through the store's own functions and read them back, often in
 * another letter case, because names match whatever their case. The editor's fixture inherits the
 * store's, so both start with the rights tables in place, and its result is read from the tables
 * once the script has ended.
 */
#include "platform/services/rights_store.hpp"

#include <gtest/gtest.h>

#include "framework/data/testing/test_databases.hpp"

namespace qaru::services {
namespace {

class RightsStoreTest : public data::testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // A skip in the base SetUp() ends that function but not this one. Without the check the tables
    // would be created on a database that is not available.
    if (IsSkipped()) return;
    createRightsTables(db());
  }
};

// For ZEBO:WININFCOL three rows could answer, and ANA's own must win, which its remove and
// viewOnly show. ZEBO:WINCLA has no row of its own, so the answer comes from the "*" row of her
// group G1, which gives add.
TEST_P(RightsStoreTest, UserRowBeforeGroupRowBeforeEveryProcedure) {
  addUser(db(), "ana", "Ana", "g1");
  grant(db(), "QARU", "G1", "*", {1, 0, 0, 0});
  grant(db(), "QARU", "G1", "Zebo:WinInfCol", {0, 1, 0, 0});
  grant(db(), "QARU", "ANA", "ZEBO:WININFCOL", {0, 0, 1, 1});
  auto own = findRights(db(), "QARU", "Ana", "zebo:wininfcol");
  ASSERT_TRUE(own);
  EXPECT_EQ(own->remove, 1);
  EXPECT_EQ(own->viewOnly, 1);
  auto group = findRights(db(), "QARU", "ANA", "ZEBO:WINCLA");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->add, 1);
  // Another application, an unknown user and a blank user each have no row, and no group's row may
  // answer in its place.
  EXPECT_FALSE(findRights(db(), "OTRA", "ANA", "ZEBO:WINCLA"));
  EXPECT_FALSE(findRights(db(), "QARU", "PEDRO", "ZEBO:WINCLA"));
  EXPECT_FALSE(findRights(db(), "QARU", "", "ZEBO:WINCLA"));
}

TEST_P(RightsStoreTest, NamesWithQuotesAreDataNotStatements) {
  // The quote in the name would end a text literal if the name were joined into the statement. The
  // grant is found and the tables are still there because names reach the database as values.
  const std::string odd = "O'Hara'; DROP TABLE KWDDER; --";
  addUser(db(), odd, "x", "G'1");
  grant(db(), "QARU", odd, "P'1", {1, 1, 1, 1});
  EXPECT_TRUE(findRights(db(), "QARU", odd, "p'1"));
  EXPECT_TRUE(hasRightsTables(db()));
}

TEST_P(RightsStoreTest, ControlRightsRoundTripAndBlankRemoves) {
  setProcedureMode(db(), "QARU", "Zebo:WinInfCol", "1");
  EXPECT_EQ(procedureMode(db(), "QARU", "ZEBO:WININFCOL"), "1");
  EXPECT_EQ(procedureMode(db(), "QARU", "ZEBO:WINCLA"), "");
  setControlRight(db(), "QARU", "Zebo:WinInfCol", "G1", {"?OkButton", "1", "d"});
  setControlRight(db(), "QARU", "Zebo:WinInfCol", "G1", {"?Close", "2", ""});
  // Letters come back in upper case, "d" as D, and an empty letter as a blank, so the answer has
  // two characters in each case.
  EXPECT_EQ(controlRight(db(), "QARU", "Zebo:WinInfCol", "?okbutton", "G1"), "1D");
  EXPECT_EQ(controlRight(db(), "QARU", "Zebo:WinInfCol", "?Close", "G1"), "2 ");
  EXPECT_EQ(controlRight(db(), "QARU", "Zebo:WinInfCol", "?Close", "G2"), "  ");
  EXPECT_EQ(controlRights(db(), "QARU", "Zebo:WinInfCol", "G1").size(), 2u);
  // One letter empty and the other blank count the same: together they take the right away, and
  // the control reads as one never stored.
  setControlRight(db(), "QARU", "Zebo:WinInfCol", "G1", {"?Close", "", " "});
  EXPECT_EQ(controlRight(db(), "QARU", "Zebo:WinInfCol", "?Close", "G1"), "  ");
}

TEST_P(RightsStoreTest, DemoUserHasEveryRight) {
  seedDemoRights(db(), "QARU");
  auto r = findRights(db(), "QARU", kDemoUser, "KWD045");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->add + r->change + r->remove, 3);
  seedDemoRights(db(), "QARU");  // a second seeding changes nothing
  EXPECT_TRUE(findRights(db(), "QARU", kDemoUser, "ZEBO:WININFCOL"));
}

QARU_DATABASE_TEST_SUITE(RightsStoreTest);

}  // namespace
}  // namespace qaru::services

#include "framework/window/script_driver.hpp"
#include "platform/services/rights_editor.hpp"

namespace qaru::services {
namespace {

class RightsEditorTest : public RightsStoreTest {};

TEST_P(RightsEditorTest, StoresTheLettersOfTheHighlightedControlForTheGroupShown) {
  ControlNameQueue controls(&controlNameDef());
  for (const char* name : {"?OkButton", "?Close"}) {
    controls.buffer().nombrecontrol = name;
    controls.add();
  }
  FieldNameQueue fields(&fieldNameDef());
  // G2 starts with a letter for ?Close, so that saving an empty field later has something to
  // remove.
  setControlRight(db(), "QARU", "Zebo:WinInfCol", "G2", {"?Close", "1", ""});
  ScriptDriver script;
  // The value 5 is refused and the window stays open for the correction to 2. The group changes
  // only after the first save, so "2D" must be stored for G1, and the emptied field then applies
  // to ?Close of G2.
  script.window(kRightsEditorProcedure)
      .select("?Lista", 1)
      .set("?SCCNOEJEC", "5")
      .press("?Guardar")
      .message("No Ejecutar debe ser 1, 2 o vacío", "OK")
      .set("?SCCNOEJEC", "2")
      .set("?SCCVER", "d")
      .press("?Guardar")
      .set("?Grupo", "G2")
      .select("?Lista", 2)
      .set("?SCCNOEJEC", "")
      .press("?Guardar")
      .press("?Close");
  {
    DriverScope scope(script);
    runRightsEditor(db(), controls, fields, {"QARU", "Zebo:WinInfCol", "G1"});
  }
  script.finish();
  EXPECT_EQ(controlRight(db(), "QARU", "Zebo:WinInfCol", "?OkButton", "G1"), "2D");
  EXPECT_EQ(controlRight(db(), "QARU", "Zebo:WinInfCol", "?Close", "G2"), "  ");
  // The test does not set the mode itself, yet it must be on once rights of single controls have
  // been stored.
  EXPECT_EQ(procedureMode(db(), "QARU", "Zebo:WinInfCol"), "1");
}

QARU_DATABASE_TEST_SUITE(RightsEditorTest);

}  // namespace
}  // namespace qaru::services

namespace qaru::services {
namespace {

// Belongs to the first suite although it stands after that suite's instantiation: googletest
// combines tests and parameters when it starts, not where they are written.
TEST_P(RightsStoreTest, TablesAreMadeOnceAlsoInsideATransaction) {
  EXPECT_TRUE(hasRightsTables(db()));
  data::Transaction tx(db());
  // On PostgreSQL a failed statement makes the rest of its transaction unusable, so the user added
  // next also proves that nothing failed here.
  createRightsTables(db());  // finds them: nothing made, nothing failed
  addUser(db(), "ana", "Ana", "g1");
  tx.commit();
  EXPECT_EQ(userGroup(db(), "ANA"), "G1");
}

}  // namespace
}  // namespace qaru::services
