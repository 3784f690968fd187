/*
 * Checks TableSql, which runs a statement written by hand and, on each next(), puts the row's
 * columns into the record buffers by name. The fixture writes employees and raises whose values
 * follow from their numbers, so the expected rows can be worked out by hand. The tests then follow
 * one statement from run() through next() to its end, including a refused statement, a cancelled
 * read and one that returns no rows. The buffers e and h belong to the fixture and hold one row at
 * a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/sql_ddl.hpp"
#include "framework/data/table_sql.hpp"
#include "framework/data/table_writer.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/text.hpp"
#include "tests/sample_tables.hpp"

namespace qaru::data {
namespace {

using namespace samples;

class TableSqlTest : public testing::DatabaseTest {
 protected:
  Emp e;
  Hsl h;
  void SetUp() override {
    DatabaseTest::SetUp();
    // A skip in the base SetUp returns from that function only, so without this check the tables
    // would still be created.
    if (IsSkipped()) return;
    createTable(db(), empTable());
    createTable(db(), hslTable());
    TableWriter emps(db(), empTable());
    TableWriter hsl(db(), hslTable());
    // Odd employees are in A1 and even ones in A2, three each. Each gets two raises, so HSL holds
    // 12 rows; employee 5 earns 5001 and then 5002.
    for (int i = 1; i <= 6; ++i) {
      Emp x;
      x.empleado = "E" + std::to_string(i);
      x.area = i % 2 ? "A1" : "A2";
      x.fIngreso = dateFromYmd(2000 + i, 3, 1 + i);
      emps.add(&x);
      for (int k = 1; k <= 2; ++k) {
        Hsl y;
        y.empleado = x.empleado;
        y.fAumento = dateFromYmd(2020 + k, 1, 1);
        y.salario = i * 1000 + k;
        hsl.add(&y);
      }
    }
    emps.finish();
    hsl.finish();
  }
};

TEST_P(TableSqlTest, RowsFillTheBufferOfTheTable) {
  TableSql sql(db(), empTable(), &e);
  e.nombre = "stale";
  ASSERT_TRUE(sql.run("SELECT EMPLEADO, F_INGRESO FROM EMP WHERE AREA = ? ORDER BY EMPLEADO", {std::string("A2")}))
      << sql.lastError();
  std::vector<std::string> codes;
  while (sql.next()) {
    codes.push_back(e.empleado.str());
    EXPECT_EQ(e.nombre.str(), "");  // not selected: blank
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"E2", "E4", "E6"}));
  // The end of the rows leaves the buffer alone: it still holds E6, dated 2006-03-07.
  EXPECT_EQ(e.fIngreso, dateFromYmd(2006, 3, 7));
  EXPECT_EQ(sql.lastError(), "");
}

TEST_P(TableSqlTest, AJoinedStatementFillsBothBuffers) {
  TableSql sql(db(), empTable(), &e);
  sql.alsoFill(hslTable(), &h);
  ASSERT_TRUE(sql.run("SELECT * FROM EMP, HSL WHERE EMP.EMPLEADO = HSL.EMPLEADO AND EMP.AREA = 'A1' "
                      "ORDER BY HSL.SALARIO DESC"))
      << sql.lastError();
  std::vector<std::string> seen;
  while (sql.next()) {
    seen.push_back(e.empleado.str() + "/" + e.area.str() + "/" + h.empleado.str() + "/" +
                   std::to_string(static_cast<int>(h.salario)) + "/" + isoFromDate(h.fAumento));
  }
  // A1 has E1, E3 and E5 with two raises each. EMPLEADO comes from both tables, and each buffer
  // must get its own.
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen.front(), "E5/A1/E5/5002/2022-01-01");
  EXPECT_EQ(seen.back(), "E1/A1/E1/1001/2021-01-01");
}

TEST_P(TableSqlTest, DriverErrorTextIsAvailable) {
  TableSql sql(db(), empTable(), &e);
  EXPECT_FALSE(sql.run("SELECT * FROM EMP WHERE NOSUCHCOLUMN = 1"));
  // PostgreSQL folds unquoted names to lower case, so the message is compared in upper case.
  EXPECT_NE(upper(sql.lastError()).find("NOSUCHCOLUMN"), std::string::npos) << sql.lastError();
  EXPECT_FALSE(sql.next());
  EXPECT_EQ(sql.lastStatement(), "SELECT * FROM EMP WHERE NOSUCHCOLUMN = 1");
  // The connection goes on working, and a good statement clears the error.
  EXPECT_TRUE(sql.run("SELECT * FROM EMP"));
  EXPECT_EQ(sql.lastError(), "");
  EXPECT_TRUE(sql.next());
}

TEST_P(TableSqlTest, YieldEveryFewRowsAndCancel) {
  TableSql sql(db(), hslTable(), &h);
  int calls = 0;
  // Called at rows 3, 6 and 9; the third call returns false, so row 9 is read but not delivered.
  sql.setYield(3, [&] { return ++calls < 3; });
  ASSERT_TRUE(sql.run("SELECT * FROM HSL ORDER BY SALARIO"));
  int delivered = 0;
  while (sql.next()) ++delivered;
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(delivered, 8);  // the ninth row asked to stop
  EXPECT_TRUE(sql.cancelled());
  // Without cancelling, every row comes.
  sql.setYield(5, [&] { return true; });
  ASSERT_TRUE(sql.run("SELECT * FROM HSL"));
  delivered = 0;
  while (sql.next()) ++delivered;
  EXPECT_EQ(delivered, 12);
  // A new run() starts with the cancelled mark cleared.
  EXPECT_FALSE(sql.cancelled());
}

TEST_P(TableSqlTest, ColumnsThatNameNoFieldStayReadable) {
  TableSql sql(db(), empTable(), &e);
  ASSERT_TRUE(sql.run("SELECT AREA, COUNT(*) AS N FROM EMP GROUP BY AREA ORDER BY AREA"));
  ASSERT_TRUE(sql.next());
  EXPECT_EQ(e.area.str(), "A1");
  // Columns count from 0, so 1 is N, which no field of EMP is named after.
  EXPECT_EQ(sql.cursor()->integer(1), 3);
  // A statement without rows runs too.
  EXPECT_TRUE(sql.run("DELETE FROM HSL WHERE EMPLEADO = ?", {std::string("E1")}));
  EXPECT_FALSE(sql.next());
  auto c = db().query("SELECT COUNT(*) FROM HSL");
  ASSERT_TRUE(c->next());
  // E1 had two of the 12 raises.
  EXPECT_EQ(c->integer(0), 10);
}

QARU_DATABASE_TEST_SUITE(TableSqlTest);

}  // namespace
}  // namespace qaru::data
