// The key-read memory of a run that writes nothing: rows are changed behind
// its back with plain SQL, so a read that still shows the old value ran no
// statement, and one that shows the new value did.
#include <gtest/gtest.h>

#include "framework/data/file_manager.hpp"
#include "framework/data/key_read_memory.hpp"
#include "framework/data/sql_ddl.hpp"
#include "framework/data/table_writer.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/data/view_manager.hpp"
#include "framework/runtime/date.hpp"
#include "tests/sample_tables.hpp"

namespace qaru::data {
namespace {

using namespace samples;

class KeyReadMemoryTest : public testing::DatabaseTest {
 protected:
  Emp e;
  Hsl h;
  Tmt t;

  void SetUp() override {
    DatabaseTest::SetUp();
    if (IsSkipped()) return;
    for (const TableDef* d : {&empTable(), &hslTable(), &tmtTable()}) createTable(db(), *d);
    TableWriter emps(db(), empTable());
    for (const char* code : {"E1", "E2"}) {
      Emp x;
      x.empleado = code;
      x.apellido = "GOMEZ";
      x.nombre = code;
      x.area = "A1";
      x.nroHijos = 2;
      emps.add(&x);
    }
    emps.finish();
    TableWriter hsl(db(), hslTable());
    for (int year : {2020, 2021}) {
      Hsl x;
      x.empleado = "E1";
      x.fAumento = dateFromYmd(year, 1, 1);
      x.salario = year == 2020 ? 1000 : 1100;
      x.codMotivo = "01";
      hsl.add(&x);
    }
    hsl.finish();
    TableWriter tmt(db(), tmtTable());
    Tmt x;
    x.code = "01";
    x.motivo = "Ingreso";
    tmt.add(&x);
    tmt.finish();
  }

  bool fetchMotive(FileManager& file, const char* code) {
    t = {};
    t.code = code;
    return file.fetch("TMTLLAVE");
  }
  double fetchSalary(FileManager& file, const char* code, Date d) {
    h = {};
    h.empleado = code;
    h.fAumento = d;
    return file.fetch("HSLLLAVE") ? h.salario : -1;
  }
};

TEST_P(KeyReadMemoryTest, ARowReadOnceAnswersFromMemoryUntilTheRunEnds) {
  FileManager tmt(db(), tmtTable(), &t);
  tmt.open();
  {
    KeyReadMemory memory;
    ASSERT_TRUE(fetchMotive(tmt, "01"));
    EXPECT_FALSE(fetchMotive(tmt, "02"));
    db().execute("UPDATE TMT SET MOTIVO = 'Cambiado' WHERE CODIGO = '01'");
    db().execute("INSERT INTO TMT (CODIGO, MOTIVO) VALUES ('02', 'Ascenso')");
    t.motivo = "basura";
    ASSERT_TRUE(fetchMotive(tmt, "01"));
    EXPECT_EQ(t.motivo.str(), "Ingreso");  // the whole row comes back into the buffer
    t.motivo = "basura";
    EXPECT_FALSE(fetchMotive(tmt, "02"));  // a missing code stays missing, buffer cleared
    EXPECT_EQ(t.motivo.str(), "");
    EXPECT_EQ(memory.recalled(), 2);
  }
  ASSERT_TRUE(fetchMotive(tmt, "01"));
  EXPECT_EQ(t.motivo.str(), "Cambiado");
  EXPECT_TRUE(fetchMotive(tmt, "02"));
}

TEST_P(KeyReadMemoryTest, RowsWrittenThroughTheManagersAreReadAgain) {
  FileManager tmt(db(), tmtTable(), &t);
  tmt.open();
  KeyReadMemory outer;
  EXPECT_FALSE(fetchMotive(tmt, "02"));
  {
    KeyReadMemory inner;
    EXPECT_FALSE(fetchMotive(tmt, "03"));
    t.code = "03";
    t.motivo = "Merito";
    tmt.insert();
    EXPECT_TRUE(fetchMotive(tmt, "03"));
  }
  TableWriter writer(db(), tmtTable());
  Tmt x;
  x.code = "02";
  x.motivo = "Ascenso";
  writer.add(&x);
  writer.finish();
  ASSERT_TRUE(fetchMotive(tmt, "02"));  // the outer memory forgot it too
  EXPECT_EQ(t.motivo.str(), "Ascenso");
}

TEST_P(KeyReadMemoryTest, TheViewRowAnswersAReadOfThatRowOnly) {
  FileManager hsl(db(), hslTable(), &h);
  hsl.open();
  ViewManager view(db(), empTable(), &e);
  view.join(throughKey(hslTable(), &h, "HSL:HSLLLAVE", {"EMP:EMPLEADO"}));
  view.setSortKey("EMP:EMPLLAVE");
  KeyReadMemory memory;
  EXPECT_EQ(fetchSalary(hsl, "E9", 0), -1);  // the run reads HSL by key
  view.open();
  ASSERT_TRUE(view.next());  // E1 with its 2020 row
  ASSERT_EQ(h.salario, 1000);
  db().execute("UPDATE HSL SET SALARIO = SALARIO + 1");
  EXPECT_EQ(fetchSalary(hsl, "E1", dateFromYmd(2020, 1, 1)), 1000);  // no statement
  EXPECT_EQ(fetchSalary(hsl, "E1", dateFromYmd(2021, 1, 1)), 1101);  // another row: read
  ASSERT_TRUE(view.next());  // E1 with its 2021 row
  ASSERT_TRUE(view.next());  // E2, no history: its blank HSL is no row of HSL
  EXPECT_EQ(h.empleado.str(), "");
  EXPECT_EQ(fetchSalary(hsl, "", 0), -1);
  EXPECT_EQ(fetchSalary(hsl, "E2", 0), -1);
  EXPECT_FALSE(view.next());
}

TEST_P(KeyReadMemoryTest, TablesNeverReadByKeyAreNotKeptFromTheView) {
  FileManager emp(db(), empTable(), &e);
  emp.open();
  ViewManager view(db(), empTable(), &e);
  view.setSortKey("EMP:EMPLLAVE");
  KeyReadMemory memory;
  view.open();
  ASSERT_TRUE(view.next());
  db().execute("UPDATE EMP SET NRO_HIJOS = 5");
  e.nroHijos = 0;
  ASSERT_TRUE(emp.fetch("EMPLLAVE"));  // read: no copy of EMP was kept
  EXPECT_EQ(e.nroHijos, 5);
  EXPECT_EQ(memory.recalled(), 0);
}

TEST_P(KeyReadMemoryTest, KeysThatAllowDuplicatesAreAlwaysRead) {
  FileManager emp(db(), empTable(), &e);
  emp.open();
  KeyReadMemory memory;
  auto surname = [&] {
    e = {};
    e.apellido = "GOMEZ";
    e.nombre = "E1";
    e.empleado = "E1";
    return emp.fetch("EMPLLAVE5") ? e.nroHijos : -1;
  };
  EXPECT_EQ(surname(), 2);
  db().execute("UPDATE EMP SET NRO_HIJOS = 3");
  EXPECT_EQ(surname(), 3);
  EXPECT_EQ(memory.recalled(), 0);
}

QARU_DATABASE_TEST_SUITE(KeyReadMemoryTest);

}  // namespace
}  // namespace qaru::data
