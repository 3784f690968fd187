#include "reports/common/own_sql_loop.hpp"

#include <gtest/gtest.h>

#include "framework/data/record_io.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"

namespace qaru::reports {
namespace {

class OwnSqlLoopTest : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    if (IsSkipped()) return;
    // Surnames whose order differs between byte order and a language's.
    for (const auto& [code, surname] : std::vector<std::pair<const char*, const char*>>{
             {"E1", "arias"}, {"E2", "Zapata"}, {"E3", "Ángel"}, {"E4", "Zapata"}}) {
      dict::Emp e;
      e.empleado = code;
      e.apellido = surname;
      put(dict::emp(), dict::empTable(), e);
    }
  }
  std::vector<std::string> read(OwnSqlLoop& loop) {
    std::vector<std::string> out;
    while (loop.next()) out.push_back(dict::emp().empleado.clipped());
    return out;
  }
};

// Texts sort byte by byte and the key breaks ties, so both databases give one order.
TEST_P(OwnSqlLoopTest, RowsComeInOneOrderOnBothDatabases) {
  SqlStatement s = selectStatement(dict::empTable(), {}, "", {"EMP.APELLIDO"}, dialect());
  EXPECT_EQ(s.shown, "SELECT * FROM EMP ORDER BY EMP.APELLIDO");
  OwnSqlLoop loop(db(), dict::empTable(), &dict::emp());
  ASSERT_TRUE(loop.open(s)) << loop.failure();
  EXPECT_EQ(read(loop), (std::vector<std::string>{"E2", "E4", "E1", "E3"}));
  EXPECT_FALSE(loop.failed());
  EXPECT_FALSE(loop.next());  // the end stays the end
}

// A joined table's columns follow the table's own: each row fills both
// buffers, the joined one with the row it joined (none: blanks, and found
// says so).
TEST_P(OwnSqlLoopTest, AJoinedTableFillsItsBufferFromTheSameRow) {
  for (const auto& [code, bank] : std::vector<std::pair<const char*, const char*>>{
           {"E1", "07"}, {"E3", "51"}}) {
    dict::Bco b;
    b.banco = bank;
    b.descripcion = std::string("Banco de ") + code;
    put(dict::bco(), dict::bcoTable(), b);
    db().execute("UPDATE EMP SET BANCO = '" + std::string(bank) + "' WHERE EMPLEADO = '" + code +
                 "'");
  }
  bool found = false;
  const JoinedRow bank{&dict::bcoTable(), &dict::bco(), "BCO.BANCO = EMP.BANCO", &found};
  OwnSqlLoop loop(db(), dict::empTable(), &dict::emp(), false, {bank});
  const SqlStatement s = selectStatement(dict::empTable(), {}, "", {}, dialect(), {bank});
  ASSERT_TRUE(loop.open(s)) << loop.failure();
  std::vector<std::string> rows;
  while (loop.next())
    rows.push_back(dict::emp().empleado.clipped() + " " + dict::emp().banco.clipped() + " " +
                   dict::bco().banco.clipped() + " " + dict::bco().descripcion.clipped() +
                   (found ? " +" : " -"));
  EXPECT_EQ(rows, (std::vector<std::string>{"E1 07 07 Banco de E1 +", "E2    -",
                                            "E3 51 51 Banco de E3 +", "E4    -"}));
  EXPECT_FALSE(loop.failed());
}

// A statement the database refuses, and a read that fails half way, are
// failures with the driver's words, never an end of rows.
TEST_P(OwnSqlLoopTest, RefusalsAndFailedReadsAreNotTheEnd) {
  OwnSqlLoop loop(db(), dict::empTable(), &dict::emp());
  SqlStatement bad{"SELECT " + data::columnList(dict::empTable(), true) + " FROM EMP WHERE NOPE = ?",
                   {std::string("x")}, "SELECT * FROM EMP WHERE NOPE = 'x'"};
  EXPECT_FALSE(loop.open(bad));
  EXPECT_EQ(loop.failure().rfind("La base de datos no acepta la consulta de la tabla EMP: ", 0), 0u)
      << loop.failure();
  EXPECT_EQ(loop.failure().find('\n'), std::string::npos);
  EXPECT_FALSE(loop.next());

  // The second employee's first column cannot be worked out.
  std::string columns = data::columnList(dict::empTable(), true);
  columns.replace(0, columns.find(','),
                  "CASE WHEN EMP.EMPLEADO = 'E2' THEN CAST(abs(-9223372036854775807 - 1) AS TEXT) "
                  "ELSE EMP.EMPLEADO END");
  SqlStatement halfway{"SELECT " + columns + " FROM EMP ORDER BY EMP.EMPLEADO", {}, "SELECT"};
  if (loop.open(halfway)) {
    std::vector<std::string> rows = read(loop);
    EXPECT_LE(rows.size(), 1u);
  }
  EXPECT_TRUE(loop.failed());
  EXPECT_FALSE(loop.failure().empty());

  SqlStatement tooLong{"SELECT 1", {}, std::string(kStatementWidth + 1, 'x')};
  EXPECT_FALSE(loop.open(tooLong));
  EXPECT_EQ(loop.failure(), "La consulta de la tabla EMP excede los 10039 caracteres permitidos");
}

QARU_DATABASE_TEST_SUITE(OwnSqlLoopTest);

}  // namespace
}  // namespace qaru::reports
