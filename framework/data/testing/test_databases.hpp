#pragma once
// Databases for tests: every test that touches a database runs on SQLite (a
// temporary file) and on PostgreSQL (when QARU_TEST_PG holds a server URL), each
// in a place of its own, so tests running in parallel never meet.
//
//   class MyTest : public qaru::data::testing::DatabaseTest {};
//   TEST_P(MyTest, Works) { db().execute("CREATE TABLE T (A INTEGER)"); ... }
//   QARU_DATABASE_TEST_SUITE(MyTest);
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/connection.hpp"

namespace qaru::data::testing {

inline constexpr const char* kSqlite = "Sqlite";
inline constexpr const char* kPostgres = "Postgres";

// One fresh, empty database: a temporary SQLite file, or a PostgreSQL schema
// "qaru_t_<random>" on the QARU_TEST_PG server. Removed when destroyed.
class TestDatabase {
 public:
  // kind is kSqlite or kPostgres; throws DataError for PostgreSQL when
  // QARU_TEST_PG is unset (check postgresAvailable() first).
  explicit TestDatabase(const std::string& kind);
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  const std::string& kind() const { return kind_; }
  // A URL for openConnection() or for a child process (`qaru run --db URL`):
  // on PostgreSQL it carries the schema as the search path.
  const std::string& url() const { return url_; }
  Connection& connection() { return *connection_; }
  std::unique_ptr<Connection> openAnother() const { return openConnection(url_); }
  // A connection whose login may only read what the database holds now: on
  // PostgreSQL a role with USAGE on the schema and SELECT on its tables (made
  // at the first call), on SQLite a connection that refuses to write.
  std::unique_ptr<Connection> openReadOnly();
  // The same login as a URL for a child process (PostgreSQL only).
  std::string readOnlyUrl();

 private:
  void makeReadOnlyRole();
  std::string kind_, url_, path_, schema_, readOnlyRole_;
  std::unique_ptr<Connection> admin_;  // PostgreSQL: creates and drops the schema
  std::unique_ptr<Connection> connection_;
};

bool postgresAvailable();
// kSqlite always, kPostgres when QARU_TEST_PG is set.
std::vector<std::string> testDatabaseKinds();
// A fresh database of each available kind.
std::vector<std::unique_ptr<TestDatabase>> openTestDatabases();

// Parameterised over kSqlite and kPostgres; the PostgreSQL case skips when
// QARU_TEST_PG is unset. SetUp opens a fresh database, TearDown removes it.
class DatabaseTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override;
  void TearDown() override;
  Connection& db() { return database_->connection(); }
  TestDatabase& database() { return *database_; }
  Dialect dialect() { return db().dialect(); }

 private:
  std::unique_ptr<TestDatabase> database_;
};

std::string databaseTestName(const ::testing::TestParamInfo<std::string>& info);

}  // namespace qaru::data::testing

#define QARU_DATABASE_TEST_SUITE(Suite)                                                              \
  INSTANTIATE_TEST_SUITE_P(Db, Suite,                                                               \
                           ::testing::Values(std::string(::qaru::data::testing::kSqlite),           \
                                             std::string(::qaru::data::testing::kPostgres)),        \
                           ::qaru::data::testing::databaseTestName)
