#include "framework/data/testing/test_databases.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace qaru::data::testing {

namespace {

std::string randomSuffix() {
  static std::mt19937_64 generator(std::random_device{}() ^ static_cast<std::uint64_t>(::getpid()));
  static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string s;
  std::uniform_int_distribution<int> pick(0, 35);
  for (int i = 0; i < 12; ++i) s += digits[pick(generator)];
  return s;
}

// Test files live in memory where the machine offers it: every commit of a
// small fixture would otherwise wait for the disk.
std::filesystem::path testFolder() {
  std::error_code ec;
  std::filesystem::path shm("/dev/shm");
  if (std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0) return shm;
  return std::filesystem::temp_directory_path();
}

const char* postgresUrl() {
  const char* url = std::getenv("QARU_TEST_PG");
  return url && *url ? url : nullptr;
}

}  // namespace

bool postgresAvailable() { return postgresUrl() != nullptr; }

std::vector<std::string> testDatabaseKinds() {
  std::vector<std::string> kinds{kSqlite};
  if (postgresAvailable()) kinds.emplace_back(kPostgres);
  return kinds;
}

std::vector<std::unique_ptr<TestDatabase>> openTestDatabases() {
  std::vector<std::unique_ptr<TestDatabase>> list;
  for (const auto& kind : testDatabaseKinds()) list.push_back(std::make_unique<TestDatabase>(kind));
  return list;
}

TestDatabase::TestDatabase(const std::string& kind) : kind_(kind) {
  if (kind == kSqlite) {
    path_ = (testFolder() / ("qaru_t_" + randomSuffix() + ".db")).string();
    url_ = "sqlite:" + path_;
    connection_ = openConnection(url_);
    return;
  }
  if (kind != kPostgres) throw DataError("tipo de base de datos de prueba desconocido: " + kind, "");
  const char* base = postgresUrl();
  if (!base) throw DataError("QARU_TEST_PG no está definida", "");
  std::string baseUrl = base;
  schema_ = "qaru_t_" + randomSuffix();
  admin_ = openConnection(baseUrl);
  admin_->execute("CREATE SCHEMA " + schema_);
  url_ = baseUrl + (baseUrl.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema_;
  connection_ = openConnection(url_);
  connection_->execute("SET search_path TO " + schema_);
}

TestDatabase::~TestDatabase() {
  connection_.reset();
  if (!path_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    std::filesystem::remove(path_ + "-journal", ignored);
  }
  if (admin_) {
    try {
      admin_->execute("DROP SCHEMA " + schema_ + " CASCADE");
      if (!readOnlyRole_.empty()) admin_->execute("DROP ROLE " + readOnlyRole_);
    } catch (...) {
      // Left behind only if the server went away; the cluster is throwaway.
    }
  }
}

void TestDatabase::makeReadOnlyRole() {
  if (readOnlyRole_.empty()) {
    readOnlyRole_ = schema_ + "_ro";
    admin_->execute("CREATE ROLE " + readOnlyRole_ + " LOGIN");
  }
  admin_->execute("GRANT USAGE ON SCHEMA " + schema_ + " TO " + readOnlyRole_);
  admin_->execute("GRANT SELECT ON ALL TABLES IN SCHEMA " + schema_ + " TO " + readOnlyRole_);
}

std::unique_ptr<Connection> TestDatabase::openReadOnly() {
  auto c = openAnother();
  if (kind_ == kSqlite) {
    c->execute("PRAGMA query_only = ON");
    return c;
  }
  makeReadOnlyRole();
  c->execute("SET SESSION AUTHORIZATION " + readOnlyRole_);
  return c;
}

std::string TestDatabase::readOnlyUrl() {
  if (kind_ != kPostgres) throw DataError("solo PostgreSQL tiene un usuario de solo lectura por URL", "");
  makeReadOnlyRole();
  // The server trusts loopback logins in the test cluster: the role's name is its login.
  std::string url = url_;
  std::size_t scheme = url.find("://");
  std::size_t at = url.find('@', scheme + 3);
  std::size_t slash = url.find('/', scheme + 3);
  if (at != std::string::npos && at < slash) url.erase(scheme + 3, at + 1 - (scheme + 3));
  return url.insert(scheme + 3, readOnlyRole_ + "@");
}

void DatabaseTest::SetUp() {
  if (GetParam() == kPostgres && !postgresAvailable()) GTEST_SKIP() << "QARU_TEST_PG no está definida";
  database_ = std::make_unique<TestDatabase>(GetParam());
}

void DatabaseTest::TearDown() { database_.reset(); }

std::string databaseTestName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace qaru::data::testing
