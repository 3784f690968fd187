/*
 * Runs FileManager and TableWriter against a database filled with three small tables. A
 * FileManager is tied to one record buffer that serves as input and output: a test puts key values
 * there, calls fetch, or set and then next, and reads the row back from the same place. Key fields
 * therefore have to be filled again before another search. TableWriter collects rows, and finish()
 * must be called for the last ones to be kept.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/data/file_manager.hpp"
#include "framework/data/sql_ddl.hpp"
#include "framework/data/table_writer.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/runtime/date.hpp"
#include "tests/sample_tables.hpp"

namespace qaru::data {
namespace {

using namespace samples;

class FileManagerTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // A skip raised in the base SetUp returns from that function alone, so it is checked here
    // before db() is used.
    if (IsSkipped()) return;
    for (const TableDef* t : {&empTable(), &hslTable(), &ciuTable()}) createTable(db(), *t);
    TableWriter emps(db(), empTable());
    auto addEmp = [&](const char* code, const char* surname, const char* name, Date hired) {
      Emp e;
      e.empleado = code;
      e.apellido = surname;
      e.nombre = name;
      e.area = "A1";
      e.fIngreso = hired;
      e.nroHijos = 2;
      emps.add(&e);
    };
    // Adding 30, 10, 20 differs from the order of both keys, by code (10, 20, 30) and by surname
    // and name (20, 10, 30), so a test can tell which order was followed.
    addEmp("30", "ZAPATA", "ANA", dateFromYmd(2010, 5, 3));
    addEmp("10", "GOMEZ", "LUIS", dateFromYmd(1999, 12, 31));
    addEmp("20", "GOMEZ", "ANA", 0);
    emps.finish();
    TableWriter hsl(db(), hslTable());
    auto addHsl = [&](const char* code, Date d, double salary) {
      Hsl h;
      h.empleado = code;
      h.fAumento = d;
      h.salario = salary;
      hsl.add(&h);
    };
    addHsl("10", dateFromYmd(2020, 1, 1), 1000);
    // The blank date is added second but comes first in key order, so reading by key cannot pass
    // by following insertion order.
    addHsl("10", 0, 500);
    addHsl("10", dateFromYmd(2021, 1, 1), 1100);
    addHsl("20", dateFromYmd(2020, 6, 1), 900);
    hsl.finish();
    TableWriter ciu(db(), ciuTable());
    Ciu c;
    c.code = "BOG01";
    c.nombre = "Bogotá D.C.";
    ciu.add(&c);
    ciu.finish();
  }
};

TEST_P(FileManagerTest, FetchByKeyFindsOrClears) {
  Emp e;
  FileManager emp(db(), empTable(), &e);
  emp.open();
  emp.clear();
  e.empleado = "10";
  ASSERT_TRUE(emp.fetch("EMP:EMPLLAVE"));
  EXPECT_EQ(e.apellido.str(), "GOMEZ");
  EXPECT_EQ(e.fIngreso, dateFromYmd(1999, 12, 31));
  EXPECT_EQ(e.nroHijos, 2);
  // A STRING(2) field left unset reads as two spaces, not as an empty text.
  EXPECT_EQ(e.estado.str(), "  ");
  // Missing and empty codes: the buffer is cleared and no row comes.
  for (const char* code : {"99", ""}) {
    // The code is assigned again on each pass and the other fields get stale values, so an
    // untouched buffer would fail the checks.
    e.empleado = code;
    e.apellido = "stale";
    e.nroHijos = 7;
    EXPECT_FALSE(emp.fetch("emp:empllave")) << code;
    EXPECT_EQ(e.apellido.str(), "");
    EXPECT_EQ(e.nroHijos, 0);
    EXPECT_EQ(e.fIngreso, 0);
  }
  // An unknown key name is an error, not a miss: it throws instead of returning false.
  EXPECT_THROW(emp.fetch("EMP:NOKEY"), DataError);
  emp.close();
}

// The cut happens on assignment, so the search runs with "BOG01". A key can be given by position
// as well as by name, and fetch works here without a prior open().
TEST_P(FileManagerTest, CodeLongerThanTheKeyFieldIsCut) {
  Ciu c;
  FileManager ciu(db(), ciuTable(), &c);
  c.code = "BOG01XYZ";  // CSTRING(6): the buffer keeps five characters
  ASSERT_TRUE(ciu.fetch(0));
  EXPECT_EQ(c.nombre.str(), "Bogotá D.C.");
}

// lookup takes the key values as arguments, not from the buffer, so cutting to the field's size
// and ignoring trailing blanks must happen inside it. A miss also has to wipe the stale name.
TEST_P(FileManagerTest, LookupOfCodesFromAnotherRecord) {
  Ciu c;
  FileManager ciu(db(), ciuTable(), &c);
  struct Case {
    std::string code;
    std::string name;
  } cases[] = {
      {"BOG01", "Bogotá D.C."},
      {"BOG012345", "Bogotá D.C."},  // cut to the field's five characters
      {"BOG01   ", "Bogotá D.C."},
      {"", ""},
      {"XXX", ""},
  };
  for (const auto& k : cases) {
    c.nombre = "stale";
    EXPECT_EQ(ciu.lookup("CIU:CIULLAVE", {Value(k.code)}), !k.name.empty()) << k.code;
    EXPECT_EQ(c.nombre.str(), k.name) << k.code;
  }
}

// fetch misses silently; fetchOrReport passes one notice to the hook on a miss and none on a hit,
// so the count stays at 1 after BOG01 is found.
TEST_P(FileManagerTest, AReportedMissNamesTheTable) {
  Ciu c;
  FileManager ciu(db(), ciuTable(), &c);
  std::vector<FileNotice> notices;
  ciu.setNoticeHook([&](const FileNotice& n) { notices.push_back(n); });
  c.code = "NONE";
  EXPECT_FALSE(ciu.fetch(0));
  EXPECT_TRUE(notices.empty());
  EXPECT_FALSE(ciu.fetchOrReport("CIU:CIULLAVE"));
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].table, "CIU");
  EXPECT_EQ(notices[0].key, "CIU:CIULLAVE");
  EXPECT_NE(notices[0].message.find("CIU"), std::string::npos);
  c.code = "BOG01";
  EXPECT_TRUE(ciu.fetchOrReport(0));
  EXPECT_EQ(notices.size(), 1u);
}

// Blank dates are stored as NULL, and in SQL a comparison with = NULL is never true, so this key
// part needs a NULL test to find the 500 row.
TEST_P(FileManagerTest, KeyReadWithBlankDateComponent) {
  Hsl h;
  FileManager hsl(db(), hslTable(), &h);
  h.empleado = "10";
  h.fAumento = 0;
  ASSERT_TRUE(hsl.fetch(0));
  EXPECT_DOUBLE_EQ(h.salario, 500);
  h.empleado = "10";
  h.fAumento = dateFromYmd(2021, 1, 1);
  ASSERT_TRUE(hsl.fetch(0));
  EXPECT_DOUBLE_EQ(h.salario, 1100);
}

TEST_P(FileManagerTest, SetAndNextReadInKeyOrder) {
  Emp e;
  FileManager emp(db(), empTable(), &e);
  // set starts from the key values in the buffer, so the lowest values make it begin at the first
  // row.
  emp.clearLowest();
  emp.set("EMP:EMPLLAVE5");
  std::vector<std::string> seen;
  while (emp.next()) seen.push_back(e.apellido.str() + "/" + e.nombre.str());
  EXPECT_EQ(seen, (std::vector<std::string>{"GOMEZ/ANA", "GOMEZ/LUIS", "ZAPATA/ANA"}));
  // At the end the buffer keeps the last row.
  EXPECT_EQ(e.empleado.str(), "30");
  EXPECT_FALSE(emp.next());
  // From a surname on.
  emp.clearLowest();
  // The start is GOMEZ, B: GOMEZ/ANA sorts before it and is passed over, so LUIS is the first row
  // read.
  e.apellido = "GOMEZ";
  e.nombre = "B";
  emp.set("EMP:EMPLLAVE5");
  ASSERT_TRUE(emp.next());
  EXPECT_EQ(e.nombre.str(), "LUIS");
}

// Key parts are compared as one tuple, not column by column. From employee 10 at 2021-01-01, the
// row of employee 20 dated 2020-06-01 still follows, because its code is greater. Reading goes on
// past the starting employee to the end of the table.
TEST_P(FileManagerTest, PositionOnAKeyWithDates) {
  Hsl h;
  FileManager hsl(db(), hslTable(), &h);
  struct Case {
    const char* code;
    Date from;
    std::vector<double> salaries;
  } cases[] = {
      {"", 0, {500, 1000, 1100, 900}},                 // lowest: everything, blank date first
      {"10", 0, {500, 1000, 1100, 900}},               // the blank date is the first of employee 10
      {"10", dateFromYmd(2020, 1, 2), {1100, 900}},    // after a date
      {"10", dateFromYmd(2021, 1, 1), {1100, 900}},    // at a date
      {"11", 0, {900}},
  };
  for (const auto& c : cases) {
    hsl.clearLowest();
    h.empleado = c.code;
    h.fAumento = c.from;
    hsl.set(0);
    std::vector<double> got;
    while (hsl.next()) got.push_back(h.salario);
    EXPECT_EQ(got, c.salaries) << c.code << " " << c.from;
  }
}

// If an open position kept a transaction going, the insert would join it and stay invisible to
// other connections. The second connection counts 2: BOG01 from the setup and CAL.
TEST_P(FileManagerTest, AHalfReadPositionHoldsNoWorkUncommitted) {
  Emp e;
  FileManager emp(db(), empTable(), &e);
  emp.clearLowest();
  emp.set(0);
  ASSERT_TRUE(emp.next());
  Ciu c;
  FileManager ciu(db(), ciuTable(), &c);
  c.code = "CAL";
  ciu.insert();
  EXPECT_FALSE(db().inTransaction());
  auto other = database().openAnother();
  auto n = other->query("SELECT COUNT(*) FROM CIU");
  ASSERT_TRUE(n->next());
  EXPECT_EQ(n->integer(0), 2);  // seen at once by another connection
  n.reset();
  ASSERT_TRUE(emp.next());  // the position reads on
  EXPECT_EQ(e.empleado.str(), "20");
}

// setRecordOrder stands in for set(); calling next() with neither done throws.
TEST_P(FileManagerTest, RecordOrderIsTheOrderRowsWereAdded) {
  Emp e;
  FileManager emp(db(), empTable(), &e);
  emp.setRecordOrder();
  std::vector<std::string> codes;
  while (emp.next()) codes.push_back(e.empleado.str());
  EXPECT_EQ(codes, (std::vector<std::string>{"30", "10", "20"}));
  EXPECT_THROW(FileManager(db(), hslTable(), &e).next(), DataError);  // not positioned
}

TEST_P(FileManagerTest, InsertAndOpenOfAMissingTable) {
  Ciu c;
  FileManager ciu(db(), ciuTable(), &c);
  c.code = "MED";
  c.nombre = "Medellín  ";
  ciu.insert();
  // Emptying the buffer first proves that the name comes from the table and is not left over from
  // the insert.
  ciu.clear();
  c.code = "MED";
  ASSERT_TRUE(ciu.fetch(0));
  EXPECT_EQ(c.nombre.str(), "Medellín");  // stored clipped
  Tmt t;
  // SetUp does not create this table, so open() throws and the manager stays closed.
  FileManager tmt(db(), tmtTable(), &t);
  EXPECT_THROW(tmt.open(), DataError);
  EXPECT_FALSE(tmt.isOpen());
}

TEST_P(FileManagerTest, WriterSendsGroupsAndRollsBackWithoutFinish) {
  createTable(db(), tmtTable());
  {
    // 25 is a multiple of neither 7 nor 10, so a partial group is left at the end for finish() to
    // send and commit.
    TableWriter w(db(), tmtTable(), {.rowsPerStatement = 7, .rowsPerTransaction = 10});
    Tmt t;
    for (int i = 0; i < 25; ++i) {
      t.code = std::to_string(i);
      t.motivo = "Motivo " + std::to_string(i);
      w.add(&t);
    }
    w.finish();
    EXPECT_EQ(w.rowsWritten(), 25);
  }
  {
    // One row is far below the limit of 100, so no commit has happened when the writer is
    // destroyed and the row is lost.
    TableWriter w(db(), tmtTable(), {.rowsPerStatement = 7, .rowsPerTransaction = 100});
    Tmt t;
    t.code = "X";
    w.add(&t);
  }  // never finished: rolled back
  auto c = db().query("SELECT COUNT(*), MAX(MOTIVO) FROM TMT");
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->integer(0), 25);
  // MAX compares text, so "Motivo 9" is above "Motivo 24".
  EXPECT_EQ(c->text(1), "Motivo 9");
}

QARU_DATABASE_TEST_SUITE(FileManagerTest);

}  // namespace
}  // namespace qaru::data
