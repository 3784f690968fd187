#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>

#include <algorithm>
#include <atomic>
#include <functional>
#include <chrono>
#include <filesystem>
#include <thread>

#include "framework/data/connection.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/runtime/testing/decimal_comma_locale.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::data {
namespace {

using testing::DatabaseTest;
using qaru::DecimalCommaLocale;

class ConnectionTest : public DatabaseTest {
 protected:
  void makeTable() {
    db().execute("CREATE TABLE T (ID INTEGER, NAME VARCHAR(40), AMOUNT DOUBLE PRECISION)");
    db().execute("CREATE TABLE X (A INTEGER)");
  }
  // Rows 1 to n of T: NAME "N<i>" but every fifth NULL, AMOUNT i / 2.
  void fillT(int n) {
    // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
    for (int i = 1; i <= n; ++i)
      db().execute("INSERT INTO T (ID, NAME, AMOUNT) VALUES (?, ?, ?)",
                   {std::int64_t{i}, i % 5 ? Param{std::string("N").append(std::to_string(i))} : Param{}, i * 0.5});
  }
  std::int64_t count(const std::string& table) {
    auto c = db().query("SELECT COUNT(*) FROM " + table);
    EXPECT_TRUE(c->next());
    return c->integer(0);
  }
};

TEST_P(ConnectionTest, ValuesRoundTripThroughBoundParameters) {
  makeTable();
  db().execute("INSERT INTO T (ID, NAME, AMOUNT) VALUES (?, ?, ?)", {std::int64_t{7}, std::string("Peña"), 1234.5});
  db().execute("INSERT INTO T (ID, NAME, AMOUNT) VALUES (?, ?, ?)", {std::int64_t{8}, Param{}, Param{}});
  auto c = db().query("SELECT ID, NAME, AMOUNT FROM T ORDER BY ID");
  ASSERT_EQ(c->columnCount(), 3);
  EXPECT_EQ(upper(c->columnName(1)), "NAME");
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->integer(0), 7);
  EXPECT_EQ(c->text(1), "Peña");
  EXPECT_DOUBLE_EQ(c->real(2), 1234.5);
  EXPECT_FALSE(c->isNull(1));
  ASSERT_TRUE(c->next());
  EXPECT_TRUE(c->isNull(1));
  EXPECT_TRUE(c->isNull(2));
  EXPECT_EQ(c->text(1), "");
  EXPECT_EQ(c->real(2), 0.0);
  EXPECT_FALSE(c->next());
  EXPECT_FALSE(c->next());
}

TEST_P(ConnectionTest, NumbersTravelTheSameUnderADecimalCommaLocale) {
  makeTable();
  db().execute("CREATE TABLE N (ID INTEGER, PRICE NUMERIC(14,2))");
  db().execute("INSERT INTO N (ID, PRICE) VALUES (1, 1500000.75), (2, -0.5)");
  DecimalCommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma at hand";
  // Bound values reach the database as the numbers they are...
  db().execute("INSERT INTO T (ID, NAME, AMOUNT) VALUES (?, ?, ?)", {std::int64_t{1}, std::string("a"), 1234.5});
  db().execute("INSERT INTO T (ID, NAME, AMOUNT) VALUES (?, ?, ?)", {std::int64_t{2}, std::string("b"), -1.25e-7});
  auto c = db().query("SELECT AMOUNT, AMOUNT * 2 FROM T ORDER BY ID");
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->real(0), 1234.5);
  EXPECT_EQ(c->real(1), 2469.0);
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->real(0), -1.25e-7);
  // ...and the database's numbers read back whole, as reals and as integers.
  auto n = db().query("SELECT PRICE FROM N ORDER BY ID");
  ASSERT_TRUE(n->next());
  EXPECT_EQ(n->real(0), 1500000.75);
  EXPECT_EQ(n->integer(0), 1500000);
  ASSERT_TRUE(n->next());
  EXPECT_EQ(n->real(0), -0.5);
  EXPECT_EQ(n->integer(0), 0);
  auto bound = db().query("SELECT COUNT(*) FROM T WHERE AMOUNT > ?", {Param{1234.25}});
  ASSERT_TRUE(bound->next());
  EXPECT_EQ(bound->integer(0), 1);
}

TEST_P(ConnectionTest, QuotesAndSemicolonsInValuesNeverChangeTheStatement) {
  makeTable();
  const std::string hostile = "O'Neil'; DROP TABLE X;--";
  db().execute("INSERT INTO X (A) VALUES (1)");
  db().execute("INSERT INTO T (ID, NAME) VALUES (?, ?)", {std::int64_t{1}, hostile});
  db().execute("INSERT INTO T (ID, NAME) VALUES (?, ?)", {std::int64_t{2}, std::string("other")});
  auto c = db().query("SELECT ID, NAME FROM T WHERE NAME = ?", {hostile});
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->integer(0), 1);
  EXPECT_EQ(c->text(1), hostile);
  EXPECT_FALSE(c->next());
  c.reset();
  // The same text as a "?" inside a literal is a literal, not a placeholder.
  auto q = db().query("SELECT '?', ? FROM X", {std::string("a'b")});
  ASSERT_TRUE(q->next());
  EXPECT_EQ(q->text(0), "?");
  EXPECT_EQ(q->text(1), "a'b");
  q.reset();
  EXPECT_EQ(count("X"), 1);
  EXPECT_EQ(count("T"), 2);
}

TEST_P(ConnectionTest, OneStatementPerText) {
  makeTable();
  EXPECT_THROW(db().execute("SELECT 1; DROP TABLE X"), DataError);
  EXPECT_EQ(count("X"), 0);
  db().execute("INSERT INTO X (A) VALUES (1);");  // a closing semicolon is fine
  EXPECT_EQ(count("X"), 1);
}

TEST_P(ConnectionTest, ErrorsCarryDriverTextAndStatement) {
  makeTable();
  const std::string bad = "SELECT NOPE FROM T";
  try {
    db().query(bad)->next();
    FAIL() << "no error";
  } catch (const DataError& e) {
    EXPECT_EQ(e.statement(), bad);
    EXPECT_NE(upper(e.driverText()).find("NOPE"), std::string::npos) << e.driverText();
    EXPECT_NE(std::string(e.what()).find(bad), std::string::npos);
  }
  EXPECT_THROW(db().execute("INSERT INTO MISSING VALUES (1)"), DataError);
  // The connection stays usable after an error.
  EXPECT_EQ(count("T"), 0);
}

TEST_P(ConnectionTest, PreparedStatementIsReusedWithNewValues) {
  makeTable();
  auto insert = db().prepare("INSERT INTO T (ID, NAME) VALUES (?, ?)");
  for (int i = 1; i <= 50; ++i) {
    insert->bind(1, std::int64_t{i});
    insert->bind(2, std::string("n") + std::to_string(i));
    insert->execute();
  }
  auto read = db().prepare("SELECT NAME FROM T WHERE ID = ?");
  for (int i : {3, 50, 51}) {
    read->bind(1, std::int64_t{i});
    auto c = read->query();
    if (i == 51) {
      EXPECT_FALSE(c->next());
    } else {
      ASSERT_TRUE(c->next());
      EXPECT_EQ(c->text(0), "n" + std::to_string(i));
    }
  }
  EXPECT_EQ(count("T"), 50);
}

// A statement sent once costs the server no prepared statement to keep and
// drop; one run again is prepared once and kept until the statement goes.
TEST_P(ConnectionTest, OnlyStatementsRunAgainStayPreparedOnTheServer) {
  if (dialect() != Dialect::Postgres) GTEST_SKIP() << "the server's prepared statements";
  makeTable();
  auto prepared = [&] {
    auto c = db().query("SELECT COUNT(*) FROM pg_prepared_statements");
    EXPECT_TRUE(c->next());
    return c->integer(0);
  };
  db().execute("INSERT INTO T (ID, NAME) VALUES (?, ?)", {std::int64_t{1}, std::string("uno")});
  EXPECT_EQ(db().query("SELECT NAME FROM T WHERE ID = ?", {std::int64_t{1}})->next(), true);
  EXPECT_EQ(prepared(), 0);
  {
    // The value's type comes from the first binding, for a placeholder the
    // server could not type by itself, on every run.
    auto plus = db().prepare("SELECT ? + 1");
    for (std::int64_t i : {1, 2, 40}) {
      plus->bind(1, i);
      auto c = plus->query();
      ASSERT_TRUE(c->next());
      EXPECT_EQ(c->integer(0), i + 1);
      EXPECT_EQ(prepared(), i == 1 ? 0 : 1);
    }
  }
  EXPECT_EQ(prepared(), 0);
}

TEST_P(ConnectionTest, TransactionsCommitAndRollBack) {
  makeTable();
  {
    Transaction t(db());
    db().execute("INSERT INTO X (A) VALUES (1)");
  }  // left without commit
  EXPECT_EQ(count("X"), 0);
  {
    Transaction t(db());
    db().execute("INSERT INTO X (A) VALUES (2)");
    t.commit();
  }
  EXPECT_EQ(count("X"), 1);
  db().begin();
  db().execute("INSERT INTO X (A) VALUES (3)");
  db().rollback();
  EXPECT_EQ(count("X"), 1);
}

TEST_P(ConnectionTest, StreamReadsInBatchesWhileOtherStatementsRun) {
  makeTable();
  {
    Transaction t(db());
    auto insert = db().prepare("INSERT INTO T (ID, NAME) VALUES (?, ?)");
    for (int i = 1; i <= 2500; ++i) {
      insert->bind(1, std::int64_t{i});
      insert->bind(2, std::to_string(i));
      insert->execute();
    }
    t.commit();
  }
  auto stream = db().stream("SELECT ID, NAME FROM T WHERE ID > ? ORDER BY ID", {std::int64_t{0}}, 1000);
  EXPECT_EQ(stream->columnCount(), 2);
  auto lookup = db().prepare("SELECT NAME FROM T WHERE ID = ?");
  std::int64_t expected = 0;
  while (stream->next()) {
    ++expected;
    ASSERT_EQ(stream->integer(0), expected);
    if (expected % 500 == 0) {
      lookup->bind(1, expected);
      auto c = lookup->query();
      ASSERT_TRUE(c->next());
      EXPECT_EQ(c->text(0), std::to_string(expected));
      // A caller's transaction in the middle of the reading.
      Transaction t(db());
      db().execute("INSERT INTO X (A) VALUES (?)", {expected});
      t.commit();
    }
  }
  EXPECT_EQ(expected, 2500);
  stream.reset();
  auto other = database().openAnother();
  auto c = other->query("SELECT COUNT(*) FROM X");
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->integer(0), 5);  // committed, seen by another connection
}

TEST_P(ConnectionTest, EmptyStreamStillNamesItsColumns) {
  makeTable();
  auto s = db().stream("SELECT ID, NAME FROM T");
  EXPECT_EQ(s->columnCount(), 2);
  EXPECT_FALSE(s->next());
}

TEST_P(ConnectionTest, TwoStreamsReadInTurnsWithQueriesBetweenKeepEveryRowInOrder) {
  makeTable();
  for (int i = 0; i < 7; ++i) db().execute("INSERT INTO X (A) VALUES (?)", {std::int64_t{i}});
  // Small batches: the next one is on its way while the other stream and the
  // queries between them use the same connection.
  auto up = db().stream("SELECT A FROM X ORDER BY A", {}, 2);
  auto down = db().stream("SELECT A FROM X ORDER BY A DESC", {}, 3);
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(up->next());
    EXPECT_EQ(up->integer(0), i);
    EXPECT_EQ(count("X"), 7);
    ASSERT_TRUE(down->next());
    EXPECT_EQ(down->integer(0), 6 - i);
  }
  EXPECT_FALSE(up->next());
  EXPECT_FALSE(down->next());
}

TEST_P(ConnectionTest, AnErrorDuringAStreamLeavesTheConnectionUsable) {
  makeTable();
  for (int i = 0; i < 3; ++i) db().execute("INSERT INTO X (A) VALUES (?)", {std::int64_t{i}});
  auto s = db().stream("SELECT A FROM X ORDER BY A", {}, 1);
  ASSERT_TRUE(s->next());
  EXPECT_THROW(db().execute("INSERT INTO NOWHERE VALUES (1)"), DataError);
  EXPECT_EQ(count("X"), 3);
  // On SQLite the reading goes on; on PostgreSQL the failure ended the
  // transaction it read in, and the stream says so instead of stopping quietly.
  if (dialect() == Dialect::Sqlite) {
    EXPECT_TRUE(s->next());
  } else {
    EXPECT_THROW(s->next(), DataError);
  }
}

TEST_P(ConnectionTest, AStreamInsideACommittedTransactionEndsClearly) {
  makeTable();
  for (int i = 0; i < 3; ++i) db().execute("INSERT INTO X (A) VALUES (?)", {std::int64_t{i}});
  db().begin();
  auto s = db().stream("SELECT A FROM X ORDER BY A", {}, 1);
  ASSERT_TRUE(s->next());
  db().commit();
  if (dialect() == Dialect::Postgres) {
    EXPECT_THROW(s->next(), DataError);
  } else {
    EXPECT_TRUE(s->next());
  }
  s.reset();
  // Later streams open and commit transactions of their own again: a row
  // written while one reads is seen by another connection once it is closed.
  auto t = db().stream("SELECT A FROM X ORDER BY A", {}, 1);
  ASSERT_TRUE(t->next());
  db().execute("INSERT INTO X (A) VALUES (9)");
  t.reset();
  EXPECT_FALSE(db().inTransaction());
  auto other = database().openAnother();
  auto c = other->query("SELECT COUNT(*) FROM X");
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->integer(0), 4);
}

TEST_P(ConnectionTest, AFailedStreamLeavesNoTransactionBehind) {
  makeTable();
  for (int round = 0; round < 2; ++round) {
    EXPECT_THROW(db().stream("SELECT NOPE FROM X"), DataError);
    EXPECT_FALSE(db().inTransaction());
    auto s = db().stream("SELECT A FROM X");
    db().execute("INSERT INTO X (A) VALUES (?)", {std::int64_t{round}});
    s.reset();
    auto other = database().openAnother();
    auto c = other->query("SELECT COUNT(*) FROM X");
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->integer(0), round + 1);
  }
}

TEST_P(ConnectionTest, AStreamAloneReadsEveryRowAndNamesItsColumns) {
  makeTable();
  fillT(2500);
  auto s = db().prepare("SELECT ID, NAME, AMOUNT FROM T WHERE ID > ? ORDER BY ID");
  s->bind(1, std::int64_t{500});
  auto c = s->streamAlone(100);
  ASSERT_EQ(c->columnCount(), 3);  // before the first row
  EXPECT_EQ(upper(c->columnName(2)), "AMOUNT");
  int n = 0;
  while (c->next()) {
    ++n;
    ASSERT_EQ(c->integer(0), 500 + n);
    ASSERT_EQ(c->isNull(1), (500 + n) % 5 == 0);
    ASSERT_DOUBLE_EQ(c->real(2), (500 + n) * 0.5);
  }
  EXPECT_EQ(n, 2000);
  EXPECT_FALSE(c->next());
  c.reset();
  EXPECT_EQ(count("T"), 2500);  // the connection is free again
}

// Two streams read beside the connection, in turns, while it writes: every
// row comes in order, and on a server what is written is committed at once,
// as no transaction of the streams holds it.
TEST_P(ConnectionTest, StreamsBesideReadInTurnsWhileTheConnectionWrites) {
  makeTable();
  fillT(2500);
  auto up = db().prepare("SELECT ID, NAME, AMOUNT FROM T WHERE ID > ? ORDER BY ID");
  up->bind(1, std::int64_t{500});
  auto down = db().prepare("SELECT ID FROM T ORDER BY ID DESC");
  auto a = up->streamBeside(100);
  auto b = down->streamBeside();
  ASSERT_EQ(a->columnCount(), 3);  // before the first row
  EXPECT_EQ(upper(a->columnName(1)), "NAME");
  auto other = database().openAnother();
  int n = 0, m = 0;
  bool aGoing = true, bGoing = true;
  while (aGoing || bGoing) {
    if (aGoing && (aGoing = a->next())) {
      ++n;
      ASSERT_EQ(a->integer(0), 500 + n);
      ASSERT_EQ(a->isNull(1), (500 + n) % 5 == 0);
      if ((500 + n) % 5) {
        ASSERT_EQ(a->text(1), "N" + std::to_string(500 + n));
      }
      ASSERT_DOUBLE_EQ(a->real(2), (500 + n) * 0.5);
    }
    if (bGoing && (bGoing = b->next())) {
      ++m;
      ASSERT_EQ(b->integer(0), 2501 - m);
    }
    if ((n + m) % 400 == 0 && aGoing) {
      db().execute("INSERT INTO X (A) VALUES (?)", {std::int64_t{n}});
      if (dialect() == Dialect::Postgres) {
        EXPECT_FALSE(db().mayHoldUncommitted());
        auto c = other->query("SELECT COUNT(*) FROM X");
        ASSERT_TRUE(c->next());
        EXPECT_EQ(c->integer(0), count("X"));
      }
    }
  }
  EXPECT_EQ(n, 2000);
  EXPECT_EQ(m, 2500);
  EXPECT_FALSE(a->next());
  a.reset();
  b.reset();
  EXPECT_EQ(count("T"), 2500);
}

TEST_P(ConnectionTest, AStreamBesideRefusedCutOrLeftEarlyLeavesTheConnectionUsable) {
  makeTable();
  for (int i = 1; i <= 300; ++i) db().execute("INSERT INTO T (ID) VALUES (?)", {std::int64_t{i}});
  // Refused: told when prepared or opened, never among the rows.
  try {
    auto bad = db().prepare("SELECT NO_SUCH_COLUMN FROM T");
    auto c = bad->streamBeside();
    ADD_FAILURE() << "a refused statement opened";
  } catch (const DataError& e) {
    if (dialect() == Dialect::Postgres) {
      EXPECT_EQ(e.fault(), DataFault::MissingObject);
    }
  }
  // Left after a few rows of very many: the database stops making them.
  const auto started = std::chrono::steady_clock::now();
  {
    auto many = db().prepare(dialect() == Dialect::Postgres
                                 ? "SELECT generate_series(1, 200000000)"
                                 : "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c "
                                   "WHERE n < 200000000) SELECT n FROM c");
    auto c = many->streamBeside();
    for (int i = 1; i <= 3; ++i) {
      ASSERT_TRUE(c->next());
      EXPECT_EQ(c->integer(0), i);
    }
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
  EXPECT_EQ(count("T"), 300);
  if (dialect() == Dialect::Postgres) {
    // A failure met while making the rows is told by the reading, as one.
    auto cut = db().prepare("SELECT 10 / (ID - 150) FROM T ORDER BY ID");
    auto c = cut->streamBeside();
    EXPECT_THROW(
        {
          while (c->next()) {
          }
        },
        DataError);
    EXPECT_THROW(c->next(), DataError);
  }
  // The next stream reads every row.
  auto all = db().prepare("SELECT ID FROM T ORDER BY ID");
  for (int round = 0; round < 2; ++round) {
    auto c = all->streamBeside();
    int n = 0;
    while (c->next()) ASSERT_EQ(c->integer(0), ++n);
    EXPECT_EQ(n, 300);
  }
  // Inside a transaction the rows are read here, uncommitted ones with them.
  db().begin();
  db().execute("INSERT INTO X (A) VALUES (1)");
  {
    auto c = db().prepare("SELECT COUNT(*) FROM X")->streamBeside();
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->integer(0), 1);
  }
  db().rollback();
  EXPECT_EQ(count("X"), 0);
}

TEST_P(ConnectionTest, AnInterruptStopsAStreamBeside) {
  if (dialect() != Dialect::Postgres) GTEST_SKIP() << "a server's long query";
  const auto started = std::chrono::steady_clock::now();
  // Told again and again until the query has stopped: however long the
  // second connection takes to open, one call comes while it runs.
  std::atomic<bool> stopped = false;
  std::thread stopper([&] {
    while (!stopped) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (!stopped) db().interrupt();
    }
  });
  try {
    auto slow = db().prepare("SELECT 1 FROM pg_sleep(60)");
    auto c = slow->streamBeside();
    c->next();
    ADD_FAILURE() << "the long query ran to its end";
  } catch (const DataError& e) {
    EXPECT_EQ(e.fault(), DataFault::Cancelled) << e.what();
  }
  stopped = true;
  stopper.join();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
  auto c = db().query("SELECT 1");
  EXPECT_TRUE(c->next());
}

TEST_P(ConnectionTest, AStreamAloneLeftEarlyOrRefusedLeavesTheConnectionUsable) {
  makeTable();
  for (int i = 1; i <= 300; ++i) db().execute("INSERT INTO T (ID) VALUES (?)", {std::int64_t{i}});
  {
    auto s = db().prepare("SELECT ID FROM T ORDER BY ID");
    auto c = s->streamAlone();
    ASSERT_TRUE(c->next());
  }
  EXPECT_EQ(count("T"), 300);
  EXPECT_THROW(
      {
        // Told when prepared, or with the first row.
        auto bad = db().prepare("SELECT ID FROM T WHERE NO_SUCH_COLUMN = 1");
        auto c = bad->streamAlone();
        c->next();
      },
      DataError);
  EXPECT_EQ(count("T"), 300);
  if (db().dialect() == Dialect::Postgres) {
    // Another command takes the connection: the rows left are dropped and
    // the reading says it was cut, never that the rows ended.
    auto s = db().prepare("SELECT ID FROM T ORDER BY ID");
    auto c = s->streamAlone();
    ASSERT_TRUE(c->next());
    EXPECT_EQ(count("X"), 0);
    try {
      while (c->next()) {
      }
      ADD_FAILURE() << "the cut reading ended as if complete";
    } catch (const DataError& e) {
      EXPECT_NE(e.driverText().find("se interrumpió"), std::string::npos);
    }
  }
}

TEST_P(ConnectionTest, StatementsMayOutliveTheirConnection) {
  makeTable();
  auto other = database().openAnother();
  auto statement = other->prepare("SELECT COUNT(*) FROM X");
  other.reset();
  statement.reset();  // no crash
  SUCCEED();
}

// The database's own words are English and for the log; a person reads the
// kind of failure in Spanish.
TEST_P(ConnectionTest, FailuresAreToldInSpanishByTheirKind) {
  makeTable();
  db().execute("CREATE UNIQUE INDEX X_A ON X (A)");
  db().execute("INSERT INTO X (A) VALUES (1)");
  auto reader = database().openReadOnly();
  struct Case {
    std::function<void()> run;
    std::vector<DataFault> faults;
    const char* words;
  } cases[] = {
      {[&] { db().query("SELECT * FROM NO_EXISTE"); }, {DataFault::MissingObject}, "le falta una tabla"},
      {[&] { db().execute("INSERT INTO X (A) VALUES (1)"); }, {DataFault::Conflict}, "chocan"},
      {[&] { reader->execute("INSERT INTO X (A) VALUES (2)"); },
       {DataFault::ReadOnly, DataFault::Permission},
       ""},
  };
  for (const Case& c : cases) {
    try {
      c.run();
      ADD_FAILURE() << c.words;
    } catch (const DataError& e) {
      SCOPED_TRACE(e.what());
      EXPECT_NE(std::find(c.faults.begin(), c.faults.end(), e.fault()), c.faults.end());
      EXPECT_NE(e.userText().find(c.words), std::string::npos) << e.userText();
      EXPECT_EQ(e.userText().find(e.driverText()), std::string::npos) << e.userText();
      EXPECT_EQ(e.userText().find("INSERT"), std::string::npos) << e.userText();
    }
  }
}

QARU_DATABASE_TEST_SUITE(ConnectionTest);

// Two writers on one SQLite file, one of them with a positioned read left
// open: each waits its turn instead of failing at once with "database is
// locked", and the read goes on where it stood.
TEST(SqliteWriters, AWriterWaitsItsTurnAlsoWithAReadLeftOpen) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("qaru_writers_" + std::to_string(::getpid()) + ".db")).string();
  std::filesystem::remove(path);
  auto a = openConnection("sqlite:" + path);
  auto b = openConnection("sqlite:" + path);
  a->execute("CREATE TABLE T (N INTEGER)");
  a->execute("CREATE TABLE C (N INTEGER)");
  for (int i = 1; i <= 5; ++i) a->execute("INSERT INTO T (N) VALUES (?)", {std::int64_t{i}});
  auto scan = a->prepare("SELECT N FROM T ORDER BY N");
  auto held = scan->holdStream();
  ASSERT_TRUE(held->next());
  ASSERT_TRUE(held->next());  // stands on row 2
  std::atomic<bool> writing{false};
  std::string otherFailed;
  std::thread other([&] {
    try {
      Transaction tx(*b);
      b->execute("INSERT INTO C (N) VALUES (1)");
      writing = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      tx.commit();
    } catch (const DataError& e) {
      otherFailed = e.what();
      writing = true;
    }
  });
  while (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  try {
    Transaction tx(*a);
    a->execute("INSERT INTO C (N) VALUES (2)");
    tx.commit();
  } catch (const DataError& e) {
    ADD_FAILURE() << e.what();
  }
  other.join();
  EXPECT_EQ(otherFailed, "");
  EXPECT_EQ(held->integer(0), 2);
  std::vector<std::int64_t> rest;
  while (held->next()) rest.push_back(held->integer(0));
  EXPECT_EQ(rest, (std::vector<std::int64_t>{3, 4, 5}));
  auto c = a->query("SELECT COUNT(*) FROM C");
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->integer(0), 2);
  c.reset();
  held.reset();
  scan.reset();
  a.reset();
  b.reset();
  std::filesystem::remove(path);
}

TEST(OpenConnection, ClearMessagesForBadTargets) {
  EXPECT_THROW(openConnection("sqlite:"), DataError);
  EXPECT_THROW(openConnection("sqlite:/nonexistent-dir/x/y.db"), DataError);
  try {
    openConnection("postgresql://someone:secreto@127.0.0.1:1/none");
    FAIL();
  } catch (const DataError& e) {
    EXPECT_EQ(std::string(e.what()).find("secreto"), std::string::npos);
    EXPECT_NE(messageFor(e).find("no acepta conexiones en esa dirección y puerto"), std::string::npos) << e.what();
    EXPECT_EQ(messageFor(e).find("refused"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace qaru::data
