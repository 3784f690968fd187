/*
 * Checks the SQL built from table definitions, first as plain text and then by running it on a
 * database. The TEST cases need no connection; the DdlTest ones create tables through db() and
 * probe them with inserts and queries. Both rest on the same storage rules: texts are clipped and
 * NOT NULL, and a blank date is NULL.
 */
#include <gtest/gtest.h>

#include "framework/data/record_io.hpp"
#include "framework/data/sql_ddl.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "tests/sample_tables.hpp"

namespace qaru::data {
namespace {

using namespace samples;

// COLLATE "C" makes PostgreSQL compare text by bytes, as SQLite does by default, so key order
// agrees on both. The date column is the one without NOT NULL, which leaves room for blank dates.
TEST(Ddl, ColumnTypesPerDialect) {
  const auto& f = empTable().record->fields;
  const auto& h = hslTable().record->fields;
  struct Case {
    const FieldDef& field;
    const char* sqlite;
    const char* postgres;
  } cases[] = {
      {f[0], "TEXT NOT NULL DEFAULT ''", "VARCHAR(20) COLLATE \"C\" NOT NULL DEFAULT ''"},
      {f[8], "TEXT NOT NULL DEFAULT ''", "VARCHAR(2) COLLATE \"C\" NOT NULL DEFAULT ''"},  // STRING(2)
      {f[5], "TEXT", "DATE"},
      {f[7], "INTEGER NOT NULL DEFAULT 0", "INTEGER NOT NULL DEFAULT 0"},
      {h[2], "REAL NOT NULL DEFAULT 0", "DOUBLE PRECISION NOT NULL DEFAULT 0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(columnType(c.field, Dialect::Sqlite), c.sqlite) << c.field.name;
    EXPECT_EQ(columnType(c.field, Dialect::Postgres), c.postgres) << c.field.name;
  }
}

// PostgreSQL puts NULL last in ascending order unless told otherwise; NULLS FIRST keeps blank
// dates ahead of real ones.
TEST(Ddl, IndexesForEveryKey) {
  auto list = createIndexSql(empTable(), Dialect::Postgres);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], "CREATE UNIQUE INDEX EMP_EMPLLAVE ON EMP (EMPLEADO)");
  EXPECT_EQ(list[1], "CREATE INDEX EMP_EMPLLAVE5 ON EMP (APELLIDO, NOMBRE, EMPLEADO)");
  EXPECT_EQ(createIndexSql(hslTable(), Dialect::Postgres)[0],
            "CREATE UNIQUE INDEX HSL_HSLLLAVE ON HSL (EMPLEADO, F_AUMENTO NULLS FIRST)");
}

// The table prefix is optional, but it must match when given: HSL:EMPLLAVE gives -1 although EMP
// has a key EMPLLAVE.
TEST(Ddl, KeyIndexByNameInAnyCase) {
  const TableDef& t = empTable();
  EXPECT_EQ(t.keyIndex("EMP:EMPLLAVE"), 0);
  EXPECT_EQ(t.keyIndex("emp:empllave5"), 1);
  EXPECT_EQ(t.keyIndex("EmpLlave5"), 1);
  EXPECT_EQ(t.keyIndex("HSL:EMPLLAVE"), -1);
  EXPECT_EQ(t.keyIndex("EMPLLAVE9"), -1);
}

TEST(Ddl, BadDefinitionsGetAClearMessage) {
  // Definitions are copied before being spoiled, so the shared samples stay intact for other
  // tests.
  TableDef t = empTable();
  t.columns.pop_back();
  EXPECT_THROW(createTableSql(t, Dialect::Sqlite), DataError);
  TableDef k = empTable();
  k.keys[0].fields = {99};
  EXPECT_THROW(createIndexSql(k, Dialect::Sqlite), DataError);
}

class DdlTest : public testing::DatabaseTest {};

TEST_P(DdlTest, TablesAreCreatedAndTextsStoredClipped) {
  createTable(db(), empTable());
  createTable(db(), hslTable());
  // Duplicate keys of a unique key are refused by its index.
  db().execute("INSERT INTO HSL (EMPLEADO, F_AUMENTO) VALUES ('1', '2024-01-31')");
  EXPECT_THROW(db().execute("INSERT INTO HSL (EMPLEADO, F_AUMENTO) VALUES ('1', '2024-01-31')"), DataError);
  Emp e;
  e.empleado = "E1";
  e.estado = "R";  // STRING(2) holds "R "
  EXPECT_EQ(e.estado.str(), "R ");
  e.fIngreso = 0;
  const auto& fields = empTable().record->fields;
  // Values are gathered in field order to line up with the column list. The INSERT has ten
  // placeholders, so a field added to Emp needs one more.
  Params p;
  for (const auto& f : fields) p.push_back(paramFromField(f, &e));
  db().execute("INSERT INTO EMP (" + columnList(empTable(), false) + ") VALUES (?,?,?,?,?,?,?,?,?,?)", p);
  // The padded "R " is stored as "R", hence length 1. NOMBRE was not set and gives 0, which shows
  // an empty text and not NULL, whose length would be NULL.
  auto c = db().query("SELECT LENGTH(ESTADO), F_INGRESO IS NULL, LENGTH(NOMBRE) FROM EMP");
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->integer(0), 1);
  EXPECT_EQ(c->integer(1), 1);  // blank date is NULL
  EXPECT_EQ(c->integer(2), 0);
  // The cursor is released before the drop, since SQLite refuses to drop a table while a statement
  // is still reading.
  c.reset();
  dropTable(db(), hslTable());
  EXPECT_THROW(db().query("SELECT * FROM HSL")->next(), DataError);
}

// The tables a database lacks, asked all at once: in the order asked, in any
// letter case, also inside a transaction, which the question leaves usable.
TEST_P(DdlTest, MissingTablesAreToldInTheirOrder) {
  createTable(db(), empTable());
  db().execute("CREATE TABLE Bb (A INTEGER)");
  EXPECT_TRUE(missingTables(db(), {}).empty());
  EXPECT_TRUE(missingTables(db(), {"EMP", "bb", "emp"}).empty());
  // In PostgreSQL a failed statement aborts the transaction, so probing for tables by provoking
  // errors would make the later INSERT fail.
  Transaction t(db());
  EXPECT_EQ(missingTables(db(), {"ZZZ", "EMP", "HSL", "BB", "AAA"}),
            (std::vector<std::string>{"ZZZ", "HSL", "AAA"}));
  EXPECT_TRUE(tableExists(db(), "emp"));
  EXPECT_FALSE(tableExists(db(), "HSL"));
  db().execute("INSERT INTO Bb (A) VALUES (1)");
  t.commit();
}

QARU_DATABASE_TEST_SUITE(DdlTest);

}  // namespace
}  // namespace qaru::data
