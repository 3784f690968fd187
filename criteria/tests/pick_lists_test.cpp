// The module's pick lists under the script driver: their fixed rows, the
// code handed back in GLO:STRING99, the sort after a pick, the response 2
// whichever button closes them, and the grouping data read from AGD once.
#include "criteria/tests/criteria_windows_fixture.hpp"

namespace qaru::criteria::testing {
namespace {

using PickListTest = CriteriaWindowsTest;

// Gives the codes in queue order, so a test can tell the fill order from the sorted one.
std::vector<std::string> maritalCodes() {
  std::vector<std::string> out;
  for (const QcliRecord& r : moduleQueues().qcli.rows()) out.push_back(clip(r.est_civil.str()));
  return out;
}

// The pick is taken before the sort. Row 2 of the fill order Ca, So, Se, Vi, Un is "So"; once
// sorted, row 2 would be "Se".
TEST_P(PickListTest, MaritalStatusesPickAndSortByCode) {
  ScriptDriver s;
  s.window("Zebo:ECIVIL").select("?List", 2).press("?Close");
  run(s, "ZEBO:ECIVIL");
  EXPECT_EQ(dict::glo().string99.str(), "So");
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
  EXPECT_EQ(maritalCodes(), (std::vector<std::string>{"Ca", "Se", "So", "Un", "Vi"}));
  EXPECT_EQ(clip(moduleQueues().qcli.row(5).descripcion.str()), "Viudo");

  // A second opening adds nothing; "Cancelar" keeps the earlier pick.
  ScriptDriver again;
  // Row 4 is now "Un", as the queue is still sorted from the first opening. GLO:STRING99 staying
  // at "So" shows that the cancelled selection was not copied.
  again.window("Zebo:ECIVIL").select("?List", 4).press("?Cancel");
  run(again, "ZEBO:ECIVIL");
  EXPECT_EQ(moduleQueues().qcli.records(), 5u);
  EXPECT_EQ(dict::glo().string99.str(), "So");
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
}

// Cancelling skips the sort, so the queue still shows the order in which it was filled. "Un" is
// last here but fourth after a pick.
TEST_P(PickListTest, FirstOpeningListsTheStatusesInFillOrder) {
  ScriptDriver s;
  s.window("Zebo:ECIVIL").press("?Cancel");
  run(s, "ZEBO:ECIVIL");
  EXPECT_EQ(maritalCodes(), (std::vector<std::string>{"Ca", "So", "Se", "Vi", "Un"}));
  EXPECT_EQ(clip(moduleQueues().qcli.row(5).descripcion.str()), "Union Libre");
}

// Picking row 2 and closing hands back "M", yet the response is still cancelled, so a caller has
// to read the code and not the response.
TEST_P(PickListTest, SexesWithTheirDescriptions) {
  ScriptDriver s;
  s.window("Zebo:Sexo").select("?List", 2).press("?Close");
  run(s, "ZEBO:SEXO");
  EXPECT_EQ(dict::glo().string99.str(), "M");
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
  ASSERT_EQ(moduleQueues().qcls.records(), 2u);
  EXPECT_EQ(clip(moduleQueues().qcls.row(1).descripcion.str()), "Femenino");
  EXPECT_EQ(clip(moduleQueues().qcls.row(2).descripcion.str()), "Maculino");
}

// Row 1 is "TENIS" when it is picked; the sort that follows moves "AJEDREZ" to the front, which is
// why row 1 of the queue differs from the code handed back.
TEST_P(PickListTest, GroupingDataReadOnceAndPickedWhole) {
  auto addDatum = [](const char* grouping, const char* code, const char* description) {
    // The record buffer is global, so it is cleared before each insert to keep values of the
    // previous datum out of the new row.
    dict::fileOf("AGD").clear();
    dict::agd().datumGroupingCode = grouping;
    dict::agd().datumCode = code;
    dict::agd().datumDescription = description;
    dict::fileOf("AGD").insert();
  };
  addDatum("DEP", "TENIS", "Tenis de campo");
  addDatum("DEP", "AJEDREZ", "Ajedrez");
  ScriptDriver s;
  s.window("Zebo:BrwAGD").select("?LIST1", 1).press("?Close");
  run(s, "ZEBO:BRWAGD");
  EXPECT_EQ(dict::glo().string99.str(), "TENIS");
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
  ASSERT_EQ(moduleQueues().qag.records(), 2u);
  EXPECT_EQ(clip(moduleQueues().qag.row(1).campo.str()), "AJEDREZ");
  EXPECT_EQ(clip(moduleQueues().qag.row(2).agrupacion.str()), "DEP");

  // Rows added later are not read again while the queue has rows.
  addDatum("DEP", "BOLOS", "Bolos");
  // AGD now holds three rows while the queue keeps two. Cancelling also leaves the earlier "TENIS"
  // in GLO:STRING99.
  ScriptDriver again;
  again.window("Zebo:BrwAGD").press("?Cancel");
  run(again, "ZEBO:BRWAGD");
  EXPECT_EQ(moduleQueues().qag.records(), 2u);
  EXPECT_EQ(dict::glo().string99.str(), "TENIS");
}

TEST_P(PickListTest, EmptyGroupingDataHandsBackAnEmptyCode) {
  // Filled beforehand so that the empty result can only come from closing the list, which
  // overwrites the text even when there is no row to pick.
  dict::glo().string99 = "Definida";
  ScriptDriver s;
  s.window("Zebo:BrwAGD").press("?Close");
  run(s, "ZEBO:BRWAGD");
  EXPECT_EQ(dict::glo().string99.str(), "");
  EXPECT_TRUE(moduleQueues().qag.empty());
}

TEST_P(PickListTest, EmployeeListCancelledAnswersCancelled) {
  addEmployee("E1", "RUIZ", "ANA");
  ScriptDriver s;
  s.window("Zebo:BrwEMPNom").press("?Close");
  // The request is set before the run because this list answers a select request, unlike the fixed
  // pick lists, whose tests set none.
  requests().globalRequest = Request::Select;
  run(s, "ZEBO:BRWEMPNOM");
  EXPECT_EQ(requests().globalResponse, Response::Cancelled);
}

TEST_P(PickListTest, EmployeeListNamesEachRowAndLocatesBySurname) {
  addEmployee("E1", "RUIZ", "ANA");
  addEmployee("E2", "ZULUAGA", "PEDRO PABLO DE LOS SANTOS MARTINEZ");
  ScriptDriver s;
  // Typing "RU" moves to RUIZ, so the select button returns E1. The name kept in GLO:APENMB
  // belongs to ZULUAGA all the same, because it follows the loading of rows and not the selection.
  s.window("Zebo:BrwEMPNom").set("?EMP:APELLIDO", "RU").press("?Select:2");
  requests().globalRequest = Request::Select;
  run(s, "ZEBO:BRWEMPNOM");
  EXPECT_EQ(requests().globalResponse, Response::Completed);
  EXPECT_EQ(dict::emp().empleado.str(), "E1");
  // GLO:APENMB keeps the name of the last row the list loaded, cut to 35 characters.
  EXPECT_EQ(glo().apenmb.str(), "ZULUAGA PEDRO PABLO DE LOS SANTOS M");
}

TEST_P(PickListTest, EmployeeNameIsCutByCharacters) {
  // 37 letters in 39 bytes: the 35th letter, an Ñ, straddles byte 35.
  addEmployee("E1", "MUÑOZ", "ANA MARIA DE LOS RIOS CASTEÑO X");
  ScriptDriver s;
  s.window("Zebo:BrwEMPNom").press("?Close");
  run(s, "ZEBO:BRWEMPNOM");
  // Only the blank and the X are cut. The result has 35 characters but 37 bytes, since each Ñ
  // takes two bytes in UTF-8.
  EXPECT_EQ(glo().apenmb.str(), "MUÑOZ ANA MARIA DE LOS RIOS CASTEÑO");
}

QARU_DATABASE_TEST_SUITE(PickListTest);

}  // namespace
}  // namespace qaru::criteria::testing
