#pragma once
// Where a report's records come from. Most reports read a framework view
// under the calling window's criteria; a few compose a statement of their
// own and are driven, as the suite's reports always were, by the logo row of
// the system variables: for each such row the statement runs once and every
// row it returns reaches the report's record routine. Both are sources the
// frame's process loops over, with the same progress, Cancel and per-record
// step.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/connection.hpp"
#include "framework/data/table_def.hpp"
#include "framework/data/view_manager.hpp"
#include "framework/report/process.hpp"
#include "reports/common/own_sql_loop.hpp"

namespace qaru::reports {

// The view a report reads: its primary table, the tables joined to it and
// the primary key whose fields follow the order text.
struct ViewDef {
  const data::TableDef* primary = nullptr;
  void* primaryBuffer = nullptr;
  // Made once per thread (ViewBindingStub) and kept for later calls.
  std::function<std::vector<data::ViewJoin>()> joins;
  std::string sortKey;  // "EMP:EMPLLAVE"; empty for none
};

// A report that reads with its own statement over the logo row. The
// statement of each pass and what the report prints after a pass's rows are
// the report's own operations (ModuleReport::ownStatement, afterOwnRows).
struct OwnSourceDef {
  // The table whose buffer receives each row (EMP).
  const data::TableDef* table = nullptr;
  void* buffer = nullptr;
  // The tables the statement joins to each row (selectStatement's), read
  // with it into their buffers.
  std::vector<JoinedRow> joined;
  // Once the database has taken the statement, before its first row: what
  // the report reads beside it may go now, for the database to make both
  // at once.
  std::function<void()> accepted;
  // The message of a statement the database refused or could not read,
  // from the reader's words (the driver's, which name no value of the
  // statement); the default is those words.
  std::function<std::string(const std::string& failure)> stopText;

  explicit operator bool() const { return table != nullptr; }
};

// One run's source, as the frame opens, loops over and closes it.
class ReportRecordSource : public report::RecordSource {
 public:
  // Throws data::DataError when the database cannot give the records.
  virtual void open() = 0;
  virtual void close() = 0;
  // The view the criteria step gives its order and filter to; none for a
  // report that composes its own statement.
  virtual data::ViewManager* view() { return nullptr; }
};

class ViewRecordSource : public ReportRecordSource {
 public:
  ViewRecordSource(data::Connection& db, const ViewDef& decl, std::vector<data::ViewJoin> joins);
  void open() override;
  void close() override { view_.close(); }
  data::ViewManager* view() override { return &view_; }
  bool next() override { return view_.next(); }
  std::optional<long> estimatedCount() const override;

 private:
  mutable data::ViewManager view_;  // its count is asked for as it becomes known
};

// Rows a report makes itself (ReportDef::source), opened when made.
class MadeRecordSource : public ReportRecordSource {
 public:
  explicit MadeRecordSource(std::unique_ptr<report::RecordSource> s) : source_(std::move(s)) {}
  void open() override {}
  void close() override {}
  bool next() override { return source_->next(); }
  std::optional<long> estimatedCount() const override { return source_->estimatedCount(); }

 private:
  std::unique_ptr<report::RecordSource> source_;
};

// A run that cannot give its report: the message the user reads. The frame
// ends such a run with it, as failed: nothing it wrote is kept, and its
// answer is not "completed".
class RunFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The logo row is the reports' configuration: with it, the statement runs
// once, however many rows of that name the system variables hold, and its
// rows are handed one by one. A missing logo row, a statement the database
// refuses and a read that fails end the run (RunFailure): never an empty
// report that looks finished, and the statement goes nowhere.
class OwnRecordSource : public ReportRecordSource {
 public:
  // `statement` is asked when the rows are first wanted, so it sees the
  // globals as the run left them; `afterRows` runs once the rows are over.
  OwnRecordSource(data::Connection& db, const OwnSourceDef& decl,
                  std::function<SqlStatement()> statement, std::function<void()> afterRows);
  void open() override;
  void close() override;
  bool next() override;

  // The passes made (0 or 1) and the statement sent, as a person reads it.
  int passes() const { return passes_; }
  const std::string& lastStatement() const { return statement_; }
  // The row next() read, as the database gave it (see OwnSqlLoop::row).
  const data::Cursor* row() const { return rows_ ? rows_->row() : nullptr; }

 private:
  void beginPass();
  [[noreturn]] void fail(const std::string& failure) const;

  data::Connection& db_;
  const OwnSourceDef& decl_;
  std::function<SqlStatement()> statementOf_;
  std::function<void()> afterRows_;
  data::ViewManager logo_;
  std::unique_ptr<OwnSqlLoop> rows_;
  std::string statement_;
  int passes_ = 0;
  bool done_ = false;
};

inline constexpr const char* kMissingLogo =
    "Falta la variable del sistema Rpt:Logo en VSV: revise la configuración de los informes";

// The identifier of the system variable whose rows drive the own statements.
inline constexpr const char* kLogoVariable = "Rpt:Logo";

}  // namespace qaru::reports
