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
struct ViewSpec {
  const data::TableDef* primary = nullptr;
  void* primaryBuffer = nullptr;
  // Made once per thread (ViewBindingStub) and kept for later calls.
  std::function<std::vector<data::ViewJoin>()> joins;
  std::string sortKey;  // "EMP:EMPLLAVE"; empty for none
};

// A report that reads with its own statement over the logo row. The
// statement of each pass and what the report prints after a pass's rows are
// the report's own operations (ModuleReport::ownStatement, afterOwnRows).
struct OwnSourceSpec {
  // The table whose buffer receives each row (EMP).
  const data::TableDef* table = nullptr;
  void* buffer = nullptr;
  // The message of a statement the database refused or could not read (the
  // reader's words and the statement as a person reads it); the default puts
  // the two side by side.
  std::function<std::string(const std::string& failure, const std::string& statement)> stopText;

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
  ViewRecordSource(data::Connection& db, const ViewSpec& spec, std::vector<data::ViewJoin> joins);
  void open() override;
  void close() override { view_.close(); }
  data::ViewManager* view() override { return &view_; }
  bool next() override { return view_.next(); }
  std::optional<long> estimatedCount() const override;

 private:
  mutable data::ViewManager view_;  // its count is asked for as it becomes known
};

// Rows a report makes itself (ReportSpec::source), opened when made.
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

// The logo row drives the passes; each pass runs the statement and hands
// its rows one by one. A statement the database refuses goes to the
// clipboard, its message to `stop`, and the pass reads no rows.
class OwnRecordSource : public ReportRecordSource {
 public:
  // `statement` is asked at the start of each pass, so it sees the globals
  // as the run left them; `afterRows` runs when a pass's rows are over.
  OwnRecordSource(data::Connection& db, const OwnSourceSpec& spec,
                  std::function<SqlStatement()> statement, std::function<void()> afterRows,
                  std::function<void(const std::string&)> stop);
  void open() override;
  void close() override;
  bool next() override;

  // The passes begun (the logo rows read) and the last statement sent.
  int passes() const { return passes_; }
  const std::string& lastStatement() const { return statement_; }

 private:
  void beginPass();
  void refused(const std::string& error);

  data::Connection& db_;
  const OwnSourceSpec& spec_;
  std::function<SqlStatement()> statementOf_;
  std::function<void()> afterRows_;
  std::function<void(const std::string&)> stop_;
  data::ViewManager logo_;
  std::unique_ptr<OwnSqlLoop> rows_;
  std::string statement_;
  int passes_ = 0;
};

// The identifier of the system variable whose rows drive the own statements.
inline constexpr const char* kLogoVariable = "Rpt:Logo";

}  // namespace qaru::reports
