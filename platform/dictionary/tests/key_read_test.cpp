// Key reads and the salary-history view on the demo database, on both servers.
#include <gtest/gtest.h>

#include "framework/data/file_manager.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/data/view_manager.hpp"
#include "platform/dictionary/demo_database.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::dict {
namespace {

// Fills a demo database of 60 employees for a test and counts the notices that file managers raise
// meanwhile.
class KeyReadTest : public data::testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // A skip in the base SetUp only leaves that function, so it is checked here before the
    // database is used.
    if (IsSkipped()) return;
    createDemoDatabase(db(), DemoOptions{7, 60});
    data::FileManager::setDefaultNoticeHook([this](const data::FileNotice&) { ++notices_; });
  }
  void TearDown() override {
    // The hook captures this fixture, so it is taken out before the fixture is destroyed.
    data::FileManager::setDefaultNoticeHook({});
    DatabaseTest::TearDown();
  }
  int notices_ = 0;
};

// Describing a code the way the reports do: clear, set the code, read by the key.
template <class Row, class Code>
bool describe(data::Connection& db, const data::TableDef& t, Row& row, Code Row::*code,
              const std::string& value) {
  // The row must be the buffer type that belongs to the table. Clearing comes before the code is
  // set, so that nothing left in the row takes part in the read. The key name is built from the
  // table's: "ARE" gives "ARELLAVE".
  data::FileManager fm(db, t, &row);
  fm.open();
  fm.clear();
  row.*code = value;
  return fm.fetch(t.name + "LLAVE");
}

TEST_P(KeyReadTest, EmptyOrMissingCodeGivesAnEmptyDescriptionAndNoMessage) {
  // An empty code, blanks and a code with no row must all behave as the same quiet miss.
  for (const char* code : {"", "   ", "ZZZ"}) {
    are().areaDescription = "left over";
    EXPECT_FALSE(describe(db(), areTable(), are(), &Are::areaCode, code)) << code;
    EXPECT_EQ(are().areaDescription.str(), "") << code;
    EXPECT_EQ(are().areaCode.str(), "") << "a miss clears the code too";
  }
  tnm().payrollTypeMultiplier = 30;
  EXPECT_FALSE(describe(db(), tnmTable(), tnm(), &Tnm::payrollTypeCode, "X"));
  EXPECT_EQ(tnm().payrollTypeMultiplier, 0);
  EXPECT_EQ(tnm().payrollTypeDivisorA, 0);
  EXPECT_EQ(notices_, 0);
  EXPECT_TRUE(describe(db(), areTable(), are(), &Are::areaCode, "PRD"));
  EXPECT_EQ(are().areaDescription.str(), "Producción");
}

TEST_P(KeyReadTest, LongerCodesAreCutToTheKeyFieldWidth) {
  // The employee's city is wider than the city code: six characters go in, five are read.
  emp().ciudad = "050019";
  ASSERT_TRUE(describe(db(), ciuTable(), ciu(), &Ciu::cityCode, emp().ciudad.str()));
  EXPECT_EQ(ciu().cityCode.str(), "05001");
  EXPECT_EQ(ciu().nombre.str(), "Medellín");
  // A document class of six characters found from a longer code.
  data::FileManager dct(db(), dctTable(), &qaru::dict::dct());
  dct.open();
  dct.clear();
  qaru::dict::dct().documentClassCode = "NITEXT";
  qaru::dict::dct().documentClassDescription = "NIT extranjero";
  dct.insert();
  emp().clase_docto = "NITEXTRANJ";
  // The ten characters of "NITEXTRANJ" are cut to the six of "NITEXT", the row inserted above.
  ASSERT_TRUE(describe(db(), dctTable(), qaru::dict::dct(), &Dct::documentClassCode,
                       emp().clase_docto.str()));
  EXPECT_EQ(qaru::dict::dct().documentClassDescription.str(), "NIT extranjero");
  // The same cut applies when the code arrives through the descriptor.
  dct.clear();
  dctRef().set(0, Value("NITEXTRANJERO"));
  EXPECT_TRUE(dct.fetch("DCT:DCTLLAVE"));
}

TEST_P(KeyReadTest, EmployeeWithThreeSalaryRowsComesThreeTimesInTheJoinedView) {
  auto c = db().query(
      "SELECT EMPLEADO FROM HSL GROUP BY EMPLEADO HAVING COUNT(*) = 3 ORDER BY EMPLEADO");
  ASSERT_TRUE(c->next()) << "the demo has employees with three salary rows";
  const std::string code = c->text(0);
  // Releases the finished query before the views below use the same connection.
  c.reset();
  // Runs the join for one employee and returns the salary dates in the order the view delivers
  // them; the condition's placeholder takes the employee code.
  auto rowsOf = [&](const std::string& condition) {
    data::ViewManager view(db(), empTable(), &emp());
    // Only the employee is given for the salary-history key, so each of that employee's salary
    // rows matches and the employee is repeated with each one.
    view.join(data::throughKey(hslTable(), &hsl(), "HSL:HSLLLAVE", {"EMP:EMPLEADO"}));
    view.setSortKey("EMP:EMPLLAVE");
    view.setSqlFilter(condition, {code});
    view.open();
    std::vector<Date> dates;
    while (view.next()) {
      EXPECT_EQ(emp().empleado.str(), code);
      EXPECT_EQ(hsl().empleado.str(), code);
      dates.push_back(hsl().f_aumento);
    }
    return dates;
  };
  std::vector<Date> all = rowsOf("EMP.EMPLEADO = ?");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_TRUE(all[0] < all[1] && all[1] < all[2]) << "in the order of the salary-history key";
  // Matching the date of the last salary change leaves one of the three rows, the latest.
  std::vector<Date> current = rowsOf("EMP.EMPLEADO = ? AND EMP.F_ULT_SALAR = HSL.F_AUMENTO");
  ASSERT_EQ(current.size(), 1u);
  EXPECT_EQ(current[0], all[2]);
  EXPECT_EQ(emp().f_ult_salar, all[2]);
}

TEST_P(KeyReadTest, ReadsByTheSurnameKeyInOrder) {
  data::FileManager fm(db(), empTable(), &emp());
  fm.open();
  // Starting from the lowest key values lets the loop run through the whole table, hence the count
  // of 60 below.
  fm.clearLowest();
  fm.set("EMP:EMPLLAVE5");
  std::string previous;
  int n = 0;
  while (fm.next()) {
    // Equal surnames may follow each other, so the order is not strict.
    EXPECT_LE(previous, emp().apellido.str());
    previous = emp().apellido.str();
    ++n;
  }
  EXPECT_EQ(n, 60);
}

QARU_DATABASE_TEST_SUITE(KeyReadTest);

}  // namespace
}  // namespace qaru::dict
