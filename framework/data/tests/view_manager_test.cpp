/*
 * Checks ViewManager, which joins a primary table to others and, on each next(), fills one
 * caller-owned buffer per table. The fixture owns the buffers e, h and t, and the views of a test
 * share them, so a value has to be copied out before the next row or the next view overwrites it.
 * Counts are tested along two paths: count() answers at once, while countBeside() starts a count
 * that countIfReady() is then asked for. A second fixture adds thousands of rows and compares
 * reading ahead on a separate connection with reading on the view's own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "framework/data/sql_ddl.hpp"
#include "framework/data/table_writer.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/data/view_manager.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/log.hpp"
#include "tests/sample_tables.hpp"

namespace qaru::data {
namespace {

using namespace samples;

class ViewManagerTest : public testing::DatabaseTest {
 protected:
  Emp e;
  Hsl h;
  Tmt t;

  void SetUp() override {
    DatabaseTest::SetUp();
    if (IsSkipped()) return;
    for (const TableDef* d : {&empTable(), &hslTable(), &tmtTable()}) createTable(db(), *d);
    TableWriter emps(db(), empTable());
    auto addEmp = [&](const char* code, const char* area, const char* dpto, const char* name) {
      Emp x;
      x.empleado = code;
      x.area = area;
      x.dpto = dpto;
      x.nombre = name;
      emps.add(&x);
    };
    // Written out of key order, so rows that come back sorted owe it to the view's ORDER BY.
    addEmp("E4", "A2", "D1", "Sin historia");
    addEmp("E1", "A2", "D2", "Tres aumentos");
    // The quotes and the SQL inside the name must stay plain data when it is written, bound as a
    // parameter and read back.
    addEmp("E2", "A1", "D9", "O'Neil'; DROP TABLE HSL;--");
    addEmp("E3", "A1", "D1", "Uno");
    emps.finish();
    TableWriter hsl(db(), hslTable());
    auto addHsl = [&](const char* code, int year, double salary, const char* motive) {
      Hsl x;
      x.empleado = code;
      x.fAumento = dateFromYmd(year, 1, 1);
      x.salario = salary;
      x.codMotivo = motive;
      hsl.add(&x);
    };
    addHsl("E1", 2022, 1200, "02");
    addHsl("E1", 2020, 1000, "01");
    addHsl("E1", 2021, 1100, "99");  // a motive missing from TMT
    addHsl("E2", 2020, 2000, "01");
    addHsl("E3", 2019, 3000, "02");
    hsl.finish();
    TableWriter tmt(db(), tmtTable());
    for (auto [code, text] : {std::pair{"01", "Ingreso"}, std::pair{"02", "Ascenso"}}) {
      Tmt x;
      x.code = code;
      x.motivo = text;
      tmt.add(&x);
    }
    tmt.finish();
  }

  // The view keeps pointers to e and h, which the fixture owns, so returning it by value is fine.
  // throughKey also sets HSLLLAVE as the order of the joined table, so E1's raises come by date
  // although 2022 was written first.
  ViewManager employeesWithHistory(JoinKind kind = JoinKind::Outer) {
    ViewManager v(db(), empTable(), &e);
    v.join(throughKey(hslTable(), &h, "HSL:HSLLLAVE", {"EMP:EMPLEADO"}, kind));
    v.setSortKey("EMP:EMPLLAVE");
    return v;
  }

  // open() starts the read over, so the same view can be run again after its order or filter
  // changes. Afterwards e and h still hold the last row read, even one the filter hook turned
  // down.
  std::vector<std::string> rows(ViewManager& v) {
    std::vector<std::string> out;
    v.open();
    while (v.next()) out.push_back(e.empleado.str() + ":" + std::to_string(static_cast<int>(h.salario)));
    return out;
  }
};

TEST_P(ViewManagerTest, AnEmployeeWithThreeSalaryRowsComesThreeTimes) {
  auto v = employeesWithHistory();
  // Outer join: the employee without history comes once with HSL cleared,
  // although the buffer held the previous row's values.
  EXPECT_EQ(rows(v), (std::vector<std::string>{"E1:1000", "E1:1100", "E1:1200", "E2:2000", "E3:3000", "E4:0"}));
  EXPECT_EQ(h.fAumento, 0);
  EXPECT_EQ(h.empleado.str(), "");
  EXPECT_EQ(v.rowsRead(), 6);
  EXPECT_FALSE(v.next());  // stays at the end
}

TEST_P(ViewManagerTest, InnerJoinLeavesOutEmployeesWithoutHistory) {
  auto v = employeesWithHistory(JoinKind::Inner);
  EXPECT_EQ(rows(v), (std::vector<std::string>{"E1:1000", "E1:1100", "E1:1200", "E2:2000", "E3:3000"}));
  // count() sends its own SELECT COUNT(*) with the same joins and SQL filter, so it works after
  // the rows have ended.
  EXPECT_EQ(v.count(), 5);
}

TEST_P(ViewManagerTest, OrderTextComesBeforeTheSortKey) {
  auto v = employeesWithHistory();
  // Names are trimmed and matched without regard to case. Within A1, D1 (E3) precedes D9 (E2);
  // within A2, D1 (E4) precedes D2 (E1), and E1's three raises fall back on the key order.
  v.setOrder(" Emp:Area , emp:DPTO ");
  EXPECT_EQ(rows(v), (std::vector<std::string>{"E3:3000", "E2:2000", "E4:0", "E1:1000", "E1:1100", "E1:1200"}));
  // A dot works like a colon, and a leading minus sorts descending. E4 has no raise; its salary is
  // sorted as 0 and so comes last, where PostgreSQL would otherwise put the NULL first.
  v.setOrder("EMP.AREA,-Hsl:Salario");
  EXPECT_EQ(rows(v), (std::vector<std::string>{"E3:3000", "E2:2000", "E1:1200", "E1:1100", "E1:1000", "E4:0"}));
  // An empty text drops the order items but keeps the sort key.
  v.setOrder("");
  EXPECT_EQ(rows(v).front(), "E1:1000");
}

TEST_P(ViewManagerTest, UnknownOrderNameIsAClearError) {
  auto v = employeesWithHistory();
  try {
    v.setOrder("Emp:Area,Emp:Nada");
    FAIL();
  } catch (const DataError& err) {
    // setOrder passes the whole order text along with the error. It replaces the old order only
    // once every name has been found.
    EXPECT_NE(err.driverText().find("Emp:Nada"), std::string::npos);
  }
  EXPECT_THROW(v.setOrder("Cco:Ccosto"), DataError);
}

TEST_P(ViewManagerTest, FilterHookAndSqlFilter) {
  auto v = employeesWithHistory();
  // The current-salary row only, decided on the buffers.
  v.setFilter([&] { return h.salario >= 1200 || (h.salario > 0 && e.empleado.str() != "E1"); });
  EXPECT_EQ(rows(v), (std::vector<std::string>{"E1:1200", "E2:2000", "E3:3000"}));
  // Rows are counted before the hook sees them, so the three it rejected are included.
  EXPECT_EQ(v.rowsRead(), 6);
  v.setFilter(nullptr);
  v.setSqlFilter("EMP.AREA = ? AND EMP.NOMBRE <> ?", {std::string("A1"), std::string("O'Neil'; DROP TABLE HSL;--")});
  EXPECT_EQ(rows(v), (std::vector<std::string>{"E3:3000"}));
  // The hook plays no part in count(); only the SQL filter reaches the database.
  EXPECT_EQ(v.count(), 1);
  v.setSqlFilter("EMP.NOMBRE = ?", {std::string("O'Neil'; DROP TABLE HSL;--")});
  EXPECT_EQ(rows(v), (std::vector<std::string>{"E2:2000"}));
  EXPECT_EQ(e.nombre.str(), "O'Neil'; DROP TABLE HSL;--");
}

TEST_P(ViewManagerTest, JoinFromAJoinedTable) {
  auto v = employeesWithHistory();
  // The parent field is looked up among the tables already in the view, so HSL has to be joined
  // first.
  v.join(throughKey(tmtTable(), &t, "TMT:TMTLLAVE", {"HSL:COD_MOTIVO"}));
  std::vector<std::string> motives;
  v.open();
  while (v.next()) motives.push_back(t.motivo.str());
  // The blanks are E1's 2021 raise, whose motive 99 is not in TMT, and E4, which has no raise to
  // take a motive from.
  EXPECT_EQ(motives, (std::vector<std::string>{"Ingreso", "", "Ascenso", "Ingreso", "Ascenso", ""}));
  EXPECT_EQ(v.records().size(), 3u);
  // The pair is table and field, both from 0: TMT is the third table and MOTIVO its second field.
  EXPECT_EQ(v.findField("tmt:motivo"), (std::pair<int, int>{2, 1}));
}

// The count made beside the rows, as a progress bar waits for it.
long long countWhenReady(ViewManager& v) {
  // Waits about ten seconds at least before giving up. A count that failed also gives nullopt, so
  // it shows up here as a timeout.
  for (int i = 0; i < 5000; ++i) {
    if (auto n = v.countIfReady()) return *n;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ADD_FAILURE() << "the count never came";
  return -1;
}

TEST_P(ViewManagerTest, TheCountMadeBesideIsTheViewsCountAndRowsStillCome) {
  auto v = employeesWithHistory(JoinKind::Inner);
  v.setSqlFilter("EMP.AREA = ?", {std::string("A2")});
  v.countBeside();
  v.open();
  ASSERT_TRUE(v.next());
  EXPECT_EQ(e.empleado.str() + ":" + std::to_string(static_cast<int>(h.salario)), "E1:1000");
  // A2 holds E1 and E4, and the inner join drops E4, which leaves E1's three raises.
  EXPECT_EQ(countWhenReady(v), 3);  // while the rows are read
  ASSERT_TRUE(v.next());
  ASSERT_TRUE(v.next());
  EXPECT_FALSE(v.next());
  // Reaching the end closes the view and drops the counting connection, but the number already
  // taken stays in the view.
  EXPECT_EQ(v.countIfReady(), 3);  // kept once known, after the rows too
}

TEST_P(ViewManagerTest, InsideATransactionTheCountSeesWhatIsNotCommitted) {
  Transaction tx(db());
  {
    TableWriter w(db(), empTable());
    Emp x;
    x.empleado = "E5";
    x.area = "A2";
    w.add(&x);
    w.finish();
  }
  ViewManager v(db(), empTable(), &e);
  v.setSqlFilter("EMP.AREA = ?", {std::string("A2")});
  v.countBeside();
  // Counted at once, on this connection: another one would not see E5.
  EXPECT_EQ(v.countIfReady(), 3);
}

TEST_P(ViewManagerTest, AViewDroppedWhileItCountsEndsCleanly) {
  // Each view is destroyed right after its count starts. Its destructor interrupts a count still
  // running and waits for the thread, which uses the connection until then. Repeating this gives
  // different timings a chance.
  for (int i = 0; i < 20; ++i) {
    auto v = employeesWithHistory();
    v.countBeside();
  }
  auto v = employeesWithHistory();
  v.countBeside();
  EXPECT_EQ(countWhenReady(v), 6);
}

// Adds 3000 raises of E9 to the fixture's five, 3005 rows in all. E9 is not in EMP, which does not
// matter here because these views start from HSL.
class ReadAheadTest : public ViewManagerTest {
 protected:
  void SetUp() override {
    ViewManagerTest::SetUp();
    if (IsSkipped()) return;
    TableWriter w(db(), hslTable());
    Hsl x;
    x.empleado = "E9";
    for (int i = 1; i <= 3000; ++i) {
      x.fAumento = i;
      x.salario = i + 0.1;
      // For example, 7 gets a blank motive and 14 gets 99. TMT has neither, so both must come back
      // with an empty text.
      x.codMotivo = i % 7 ? "01" : (i % 2 ? "" : "99");  // blank and missing motives too
      w.add(&x);
    }
    w.finish();
  }
  // Every row of the salary rows with their motives, as read with or
  // without a reader of its own.
  std::vector<std::string> salaryRows(bool ahead, int batchRows = 1000) {
    ViewManager v(db(), hslTable(), &h);
    v.join(throughKey(tmtTable(), &t, "TMT:TMTLLAVE", {"HSL:COD_MOTIVO"}));
    v.setSortKey("HSL:HSLLLAVE");
    v.setBatchRows(batchRows);
    // This is a request only: when open() gets no second connection, it reads on the view's own.
    v.setReadAhead(ahead);
    v.open();
    std::vector<std::string> out;
    while (v.next()) {
      out.push_back(h.empleado.str() + "|" + std::to_string(h.fAumento) + "|" + std::to_string(h.salario) + "|" +
                    h.codMotivo.str() + "|" + t.motivo.str());
    }
    return out;
  }
};

TEST_P(ReadAheadTest, RowsReadAheadAreTheRowsReadHere) {
  const auto here = salaryRows(false);
  ASSERT_EQ(here.size(), 3005u);
  EXPECT_EQ(salaryRows(true), here);
  // Batches of 7 split the 3005 rows into 430 reads, the last one short.
  EXPECT_EQ(salaryRows(true, 7), here);  // many small batches behind the chunks
}

TEST_P(ReadAheadTest, AViewLeftHalfReadLetsItsConnectionWriteAtOnce) {
  ViewManager v(db(), hslTable(), &h);
  v.setSortKey("HSL:HSLLLAVE");
  v.setReadAhead(true);
  v.open();
  // Stops with thousands of rows unread, so close() has to end a read in progress.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(v.next());
  v.close();
  // The reader's connection is gone with its lock: a write waits for nothing.
  TableWriter w(db(), hslTable());
  Hsl x;
  x.empleado = "E10";
  w.add(&x);
  EXPECT_NO_THROW(w.finish());
  EXPECT_EQ(salaryRows(true).size(), 3006u);
}

TEST_P(ReadAheadTest, InsideATransactionTheRowsAreReadHere) {
  Transaction tx(db());
  {
    TableWriter w(db(), hslTable());
    Hsl x;
    x.empleado = "E11";
    w.add(&x);
    w.finish();
  }
  EXPECT_EQ(salaryRows(true).size(), 3006u);  // another connection would not see E11
}

TEST_P(ReadAheadTest, RowsWrittenWhileAReadIsOpenAreSeen) {
  // A read left open on the connection can keep what is written meanwhile
  // uncommitted: the rows are then read on this connection.
  auto reading = db().stream("SELECT EMPLEADO FROM HSL", {}, 10);
  ASSERT_TRUE(reading->next());
  {
    TableWriter w(db(), hslTable());
    Hsl x;
    x.empleado = "E12";
    w.add(&x);
    w.finish();
  }
  EXPECT_EQ(salaryRows(true).size(), 3006u);
}

TEST_P(ReadAheadTest, AStatementTheDatabaseRefusesFailsAtOpen) {
  ViewManager v(db(), hslTable(), &h);
  v.setSqlFilter("HSL.NO_SUCH_COLUMN = ?", {std::int64_t{1}});
  v.setReadAhead(true);
  // Reading ahead fetches the first row inside open(), so the error comes from there and not from
  // a later next().
  EXPECT_THROW(v.open(), DataError);
}

TEST_P(ReadAheadTest, ACountAskedBeforeTheRowsIsTheirsWhateverTheOrder) {
  // Sorted whole by a field no index orders (the rows are all made before
  // the first comes), in an index's order (they come as they are found), and
  // sorted only under an index's first field (a group at a time); filtered
  // by the database too.
  for (const char* order : {"-HSL:SALARIO,HSL:COD_MOTIVO", "", "HSL:EMPLEADO,-HSL:SALARIO"}) {
    for (bool filtered : {false, true}) {
      auto view = [&](bool ahead) {
        ViewManager v(db(), hslTable(), &h);
        v.join(throughKey(tmtTable(), &t, "TMT:TMTLLAVE", {"HSL:COD_MOTIVO"}));
        v.setSortKey("HSL:HSLLLAVE");
        v.setOrder(order);
        // Keeps 2005 rows: four of the fixture's five, since 1000 itself is not above the limit,
        // and E9's from 1000.1 to 3000.1.
        if (filtered) v.setSqlFilter("HSL.SALARIO > ?", {1000.0});
        v.setReadAhead(ahead);
        return v;
      };
      const std::string what = std::string(order) + (filtered ? " filtered" : "");
      auto here = view(false);
      // The plain count on the view's own connection is the yardstick for both the rows and the
      // count made with reading ahead.
      const long long expected = here.count();
      std::vector<std::string> rowsHere;
      here.open();
      while (here.next()) rowsHere.push_back(h.empleado.str() + "|" + std::to_string(h.salario) + "|" + t.motivo.str());
      ASSERT_EQ(static_cast<long long>(rowsHere.size()), expected) << what;

      auto ahead = view(true);
      // Must come before open(): with reading ahead set, it only leaves a note, and open() decides
      // whether the count travels with the rows or runs beside them.
      ahead.countBeside();
      ahead.open();
      EXPECT_EQ(countWhenReady(ahead), expected) << what;
      std::vector<std::string> rowsAhead;
      while (ahead.next()) rowsAhead.push_back(h.empleado.str() + "|" + std::to_string(h.salario) + "|" + t.motivo.str());
      EXPECT_EQ(rowsAhead, rowsHere) << what;  // the counting leaves the rows as they were
      EXPECT_EQ(ahead.countIfReady(), expected) << what;
    }
  }
}

TEST_P(ReadAheadTest, SqliteKnowsTheCountOfRowsItSortsWithTheFirstRow) {
  if (db().dialect() != Dialect::Sqlite) GTEST_SKIP() << "SQLite counts as it sorts";
  ViewManager v(db(), hslTable(), &h);
  // The one key of HSL is employee and date, so no index gives this order and SQLite must sort
  // every row before it can return the first.
  v.setOrder("-HSL:SALARIO");
  v.setReadAhead(true);
  v.countBeside();
  v.open();
  EXPECT_EQ(v.countIfReady(), 3005);  // at once: no statement counts beside
  ASSERT_TRUE(v.next());
  EXPECT_EQ(h.salario, 3000.1);
}

// ReadAheadTest inherits the fixture but not its tests, so each of the two suites is instantiated
// separately.
QARU_DATABASE_TEST_SUITE(ReadAheadTest);

TEST_P(ViewManagerTest, ManyRowsInSmallBatches) {
  {
    TableWriter w(db(), hslTable());
    Hsl x;
    x.empleado = "E9";
    for (int i = 1; i <= 5000; ++i) {
      x.fAumento = i;
      x.salario = i;
      w.add(&x);
    }
    w.finish();
  }
  ViewManager v(db(), hslTable(), &h);
  v.setSortKey("HSL:HSLLLAVE");
  v.setSqlFilter("HSL.EMPLEADO = ?", {std::string("E9")});
  // 5000 rows in batches of 300 make 17 reads, the last of 200.
  v.setBatchRows(300);
  v.open();
  int n = 0;
  double sum = 0;
  while (v.next()) {
    ++n;
    // E9's dates run from 1 to 5000 in key order, so a row lost or repeated where two batches meet
    // breaks the match at once.
    ASSERT_EQ(h.fAumento, n);
    sum += h.salario;
  }
  EXPECT_EQ(n, 5000);
  EXPECT_DOUBLE_EQ(sum, 5000.0 * 5001 / 2);
}

// A date the database holds as text that is no date is an unknown date, told
// once a run in the log with its table, field and row.
TEST_P(ViewManagerTest, AnUnreadableDateIsUnknownAndToldOnceARun) {
  if (dialect() != Dialect::Sqlite) GTEST_SKIP() << "a PostgreSQL date column holds only dates";
  // Shaped like a date, but February has no 30th; the next update stores text that is not even
  // shaped like one.
  db().execute("UPDATE HSL SET F_AUMENTO = '2022-02-30' WHERE SALARIO = 1200");
  db().execute("UPDATE HSL SET F_AUMENTO = 'basura' WHERE SALARIO = 1100");
  std::vector<std::string> logged;
  // setSink returns the sink it replaces, which is put back at the end because this one writes to
  // a local vector.
  auto before = log::setSink([&](const std::string& line) { logged.push_back(line); });
  ViewManager v = employeesWithHistory();
  for (int run = 1; run <= 2; ++run) {
    v.open();
    int unknown = 0;
    while (v.next())
      if (e.empleado.str() == "E1" && h.fAumento == 0) ++unknown;
    EXPECT_EQ(unknown, 2);
    // Each open() begins a new run. Both bad dates are in the same field, so a run adds one line:
    // one after the first run, two after the second.
    ASSERT_EQ(logged.size(), static_cast<std::size_t>(run));
    // The line names the row by its key fields, so it is written only after the whole row is in
    // the buffer.
    EXPECT_NE(logged.back().find("de HSL.F_AUMENTO (fila EMPLEADO=E1, F_AUMENTO="), std::string::npos) << logged.back();
    EXPECT_NE(logged.back().find("se toma como desconocida"), std::string::npos) << logged.back();
  }
  log::setSink(before);
}

QARU_DATABASE_TEST_SUITE(ViewManagerTest);

}  // namespace
}  // namespace qaru::data
