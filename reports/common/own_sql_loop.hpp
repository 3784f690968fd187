#pragma once
// The reports that read their rows with their own statement: the statement
// is composed from a table's columns, a parameterised condition and an order
// of known columns (never from text a global handed over), run once, and
// read forward a row at a time into the table's record buffer. A statement
// the database refuses, or a read that fails, is told apart from the end of
// the rows and carries the driver's message (not the statement's values).
#include <memory>
#include <string>
#include <vector>

#include "framework/data/connection.hpp"
#include "framework/data/table_def.hpp"
#include "reports/common/sql_criteria.hpp"

namespace qaru::reports {

// The most a statement may hold; a longer one is refused, never cut.
inline constexpr std::size_t kStatementWidth = 10039;

struct SqlStatement {
  std::string sql;  // with "?" placeholders
  data::Params params;
  std::string shown;  // the same as a person reads it: literals written by FNSQLFMT
};

// The column ("EMP.AREA", any letter case) of the table's columns, which
// are its record's fields in order; -1 for none.
int columnIndex(const data::TableDef& table, const std::string& qualified);

// "SELECT <the table's columns> FROM T  WHERE <condition> ORDER BY <columns>":
// texts in the order compare byte by byte and the table's primary key ends
// the order, so both databases give the rows in one order.
// One term of such an order on a column of `table` ("EMP.AREA"): a text
// compared byte by byte, a blank date or number first. `expression`, when
// given, stands in the column's place (its value read from another row).
std::string orderTerm(const data::TableDef& table, const std::string& column,
                      data::Dialect dialect, const std::string& expression = {});

// A table joined to every row of such a statement by a condition that finds
// at most one of its rows (on its unique key), so the rows stay one per row
// of the table read: what a look-up per row would have found comes in the
// same row, with no statement of its own. Its columns follow the table's
// own; a row without one reads it blank and says so in *found.
struct JoinedRow {
  const data::TableDef* table = nullptr;
  void* buffer = nullptr;
  std::string on;  // the join's condition, fixed text over both tables' columns
  bool* found = nullptr;
};

// `joined` go in as LEFT JOINs; the statement as shown names the table alone.
SqlStatement selectStatement(const data::TableDef& table, const SqlCondition& where,
                             const std::string& shownWhere,
                             const std::vector<std::string>& orderColumns, data::Dialect dialect,
                             const std::vector<JoinedRow>& joined = {});

// What a reader of such rows tells of a statement the database refused, and
// of a read that failed: the driver's first line, never the statement's values.
std::string statementRefused(const data::TableDef& table, const data::DataError& e);
std::string rowsNotRead(const data::TableDef& table, const data::DataError& e);

class OwnSqlLoop {
 public:
  // `fewRows`: a statement run again and again for a handful of rows each
  // time (an employee's affiliations): prepared once, its rows read at once.
  // `joined`: the tables the statement joins (selectStatement), read into
  // their buffers with each row.
  OwnSqlLoop(data::Connection& connection, const data::TableDef& table, void* buffer,
             bool fewRows = false, std::vector<JoinedRow> joined = {});
  ~OwnSqlLoop();
  OwnSqlLoop(const OwnSqlLoop&) = delete;
  OwnSqlLoop& operator=(const OwnSqlLoop&) = delete;

  // Sends the statement; false, with failure(), when it is too long or the
  // database refuses it.
  bool open(const SqlStatement& statement);
  // The next row into the buffer; false at the end of the rows or when the
  // read failed (failure() then says why).
  bool next();
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  // The row next() read, as the database gave it; nullptr after the last.
  const data::Cursor* row() const { return cursor_.get(); }

 private:
  std::unique_ptr<data::Cursor> readAhead(const SqlStatement& statement);

  data::Connection& connection_;
  const data::TableDef& table_;
  void* buffer_;
  bool fewRows_;
  std::vector<JoinedRow> joined_;
  std::string prepared_;  // the text of statement_
  std::unique_ptr<data::Statement> statement_;
  std::unique_ptr<data::Cursor> cursor_;
  std::string failure_;
};

}  // namespace qaru::reports
