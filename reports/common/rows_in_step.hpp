#pragma once
// Rows of another table read beside a report's own statement, for the whole
// run at once: rather than a statement per main row (a round trip each on a
// server), one side statement joins the side table to the main one under the
// main statement's condition and in its order, each side row carrying the
// key of its main row. As the main rows come, the side cursor is moved on in
// step with them and hands out the side rows of each, so memory holds one
// row at a time whatever the number of rows.
#include <memory>
#include <string>
#include <vector>

#include "framework/data/connection.hpp"
#include "framework/data/table_def.hpp"
#include "reports/common/own_sql_loop.hpp"

namespace qaru::reports {

// "SELECT <side's columns>, <main's key> FROM SIDE JOIN MAIN ON <on> WHERE
// <where> ORDER BY <mainOrder>, <main's key>, <side's key>": `where` and
// `mainOrder` are the main statement's own (see selectStatement), so the
// side rows come grouped by main row in the main rows' order, and within one
// main row in the side table's key order. `on` is the join's fixed text.
SqlStatement sideStatement(const data::TableDef& side, const data::TableDef& main,
                           const std::string& on, const SqlCondition& where,
                           const std::vector<std::string>& mainOrder, data::Dialect dialect);

class RowsInStep {
 public:
  // `statement`, a sideStatement(), is sent at the first seek(): once the
  // main statement has given a row, so that a main statement the database
  // refuses is told as itself and no side statement goes with it.
  RowsInStep(data::Connection& connection, const data::TableDef& side, void* buffer,
             const data::TableDef& main, SqlStatement statement);
  ~RowsInStep();
  RowsInStep(const RowsInStep&) = delete;
  RowsInStep& operator=(const RowsInStep&) = delete;

  // To the side rows of the main row whose key (the main table's key
  // columns, as clipped texts) is `key`. Called for every main row, in the
  // main statement's order, whether or not its side rows are wanted: side
  // rows of a main row left unread are passed over at the next call. False,
  // with failure(), when the database refused the statement or a read failed.
  bool seek(std::vector<std::string> key);
  // The next side row of the main row sought into the buffer; false after
  // its last one, or when the read failed (failure() then says why).
  bool next();
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

 private:
  void open();
  // Moves the cursor to the following row and notes its main key.
  void advance();

  data::Connection& connection_;
  const data::TableDef& side_;
  void* buffer_;
  std::size_t keyColumns_;
  SqlStatement sql_;
  bool sent_ = false;
  std::unique_ptr<data::Statement> statement_;
  std::unique_ptr<data::Cursor> cursor_;  // on the row not handed out yet, when there is one
  std::vector<std::string> pendingKey_;    // that row's main key
  std::vector<std::string> sought_;
  std::string failure_;
};

}  // namespace qaru::reports
