#pragma once
// One session of the host: the database opened for this thread, the user's
// KWD: globals set, the module started with the host's own error and
// settings managers (QARU:INIT), and stopped again (QARU:KILL) when the
// session ends.
#include <filesystem>
#include <memory>
#include <string>

#include "framework/data/connection.hpp"
#include "framework/window/error_manager.hpp"
#include "framework/window/ini_manager.hpp"

namespace qaru::host {

inline constexpr const char* kApplication = "QARU";
inline constexpr const char* kVersion = "1.0";

// $XDG_DATA_HOME/qaru/demo.sqlite, else ~/.local/share/qaru/demo.sqlite.
std::filesystem::path defaultDemoDatabase();
std::string defaultDatabaseUrl();

// Creates and fills a demo database (which must be empty) with the demo's
// default user, who has every right. salaryRows 0 gives each employee the
// salary history of a career (1 to 7 rows); N gives exactly N each.
// accumulationRows N gives each employee exactly N accumulated concepts in
// each month worked through (0: the concepts of the job).
void createDemo(data::Connection& db, int employees, unsigned long long seed, int salaryRows = 0,
                int accumulationRows = 0);

// The database must have the suite's tables that the module reads and the
// user must be one of the suite's users (KWDUSR); otherwise throws
// RuntimeError with one message, having changed nothing.
void checkSuiteDatabase(data::Connection& db, const std::string& user);

class HostSession {
 public:
  // Opens the database (the default demo file is created on first use; any
  // other is only opened) and checks it with checkSuiteDatabase. Throws
  // data::DataError (or RuntimeError) with a message for the user.
  HostSession(const std::string& databaseUrl, const std::string& user);
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  data::Connection& database() { return *db_; }
  const std::string& user() const { return user_; }

 private:
  std::unique_ptr<data::Connection> db_;
  std::string user_;
  ErrorManager errors_;
  IniManager settings_;
};

}  // namespace qaru::host
