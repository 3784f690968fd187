#include "platform/liquidation/sql_text.hpp"

#include <gtest/gtest.h>

#include "platform/liquidation/tests/dictionary_fixture.hpp"

namespace qaru::liquidation {
namespace {

TEST(SqlText, LiteralForms) {
  struct Case {
    const char* text;
    data::Dialect dialect;
    const char* literal;
  };
  const Case cases[] = {
      {"", data::Dialect::Sqlite, "''"},
      {"01", data::Dialect::Sqlite, "'01'"},
      {"O'Neil", data::Dialect::Sqlite, "'O''Neil'"},
      {"O'Neil", data::Dialect::Postgres, "'O''Neil'"},
      {"a\\b", data::Dialect::Sqlite, "'a\\b'"},
      {"a\\'b", data::Dialect::Postgres, "E'a\\\\''b'"},
  };
  for (const Case& c : cases) EXPECT_EQ(sqlLiteral(c.text, c.dialect), c.literal) << c.text;
}

TEST(SqlText, ColumnAndFieldNames) {
  EXPECT_EQ(oChgCampo("EMP.AREA", ".", ":"), "EMP:AREA");
  EXPECT_EQ(oChgCampo("Emp:tipo_nom,Emp:clase_nom", ":", "."), "Emp.tipo_nom,Emp.clase_nom");
  EXPECT_EQ(oChgCampo("EMP.AREA", "", ":"), "EMP.AREA");
  EXPECT_EQ(oDriverPegar(""), "||");
}

class SqlLiteralTest : public testing::DictionaryTest {};

// Each text, written as a literal into the statement, selects its own row
// and no other: quotes and backslashes cannot end the literal early.
TEST_P(SqlLiteralTest, SelectsExactlyThatText) {
  db().execute("CREATE TABLE T (V VARCHAR(40))");
  const std::vector<std::string> texts = {"O'Neil", "O''Neil",      "O",    "'",    "''", "a\\b",
                                          "a\\'b",  "x' OR '1'='1", "Peña", "100%_",
                                          // Placeholder marks and comment openers inside a
                                          // literal stay text on both databases.
                                          "a?b", "¿Qué? ?", "-- x", "/* y", "a\\?'b", "$1"};
  for (const std::string& t : texts) db().execute("INSERT INTO T (V) VALUES (?)", {t});
  for (const std::string& t : texts) {
    auto rows = db().query("SELECT V FROM T WHERE V = " + fnSqlFmt(t));
    ASSERT_TRUE(rows->next()) << t;
    EXPECT_EQ(rows->text(0), t);
    EXPECT_FALSE(rows->next()) << t;
  }
}
QARU_DATABASE_TEST_SUITE(SqlLiteralTest);

}  // namespace
}  // namespace qaru::liquidation
