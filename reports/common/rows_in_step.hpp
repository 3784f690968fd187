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

// "SELECT <side's columns>, <mainOrder>, <main's key> FROM SIDE JOIN MAIN ON
// <on> WHERE <where> ORDER BY <mainOrder>, <main's key>, <side's key>":
// `where` and `mainOrder` are the main statement's own (see selectStatement),
// so the side rows come grouped by main row in the main rows' order, and
// within one main row in the side table's key order. Each carries its main
// row's place in that order. `on` is the join's fixed text.
SqlStatement sideStatement(const data::TableDef& side, const data::TableDef& main,
                           const std::string& on, const SqlCondition& where,
                           const std::vector<std::string>& mainOrder, data::Dialect dialect);

class RowsInStep {
 public:
  // `statement`, a sideStatement() over `mainOrder`, is sent by send() or
  // else at the first seek(): once the database has taken the main
  // statement, so that a main statement the database refuses is told as
  // itself and no side statement goes with it.
  RowsInStep(data::Connection& connection, const data::TableDef& side, void* buffer,
             const data::TableDef& main, const std::vector<std::string>& mainOrder,
             SqlStatement statement);
  ~RowsInStep();
  RowsInStep(const RowsInStep&) = delete;
  RowsInStep& operator=(const RowsInStep&) = delete;

  // To the side rows of the main row `mainRow` is on (a row of the main
  // table's selectStatement()). Called for every main row, in the main
  // statement's order, whether or not its side rows are wanted: side rows
  // of a main row left unread are passed over at the next call. The two
  // statements go a moment apart: a side row whose main row the main
  // statement does not hold, or holds in another place of the order (a row
  // that changed in between), is passed over too, never handed to another
  // row nor left to hold back the rows after it. False, with failure(),
  // when the database refused the statement or a read failed.
  bool seek(const data::Cursor& mainRow);
  // Sends the statement without waiting for its rows: on a server that makes
  // them on a connection of their own, while the main statement's are made.
  void send();
  // The next side row of the main row sought into the buffer; false after
  // its last one, or when the read failed (failure() then says why).
  bool next();
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

 private:
  // A main row's place in the order: its order columns and key, as the
  // database gave them.
  struct Cell {
    bool null = false;
    std::string text;
    double number = 0;
  };
  using Place = std::vector<Cell>;
  enum class Order { Before, Same, After, Unknown };

  void open();
  // Moves the cursor to the following row and notes its main row's place.
  void advance();
  void readPlace(const data::Cursor& row, const std::vector<int>& columns, Place& out) const;
  // Where place `a` stands against `b` in the statements' order; Unknown
  // where the order cannot be told here (a NULL text, an order column of
  // no field), which then goes by the key alone.
  Order compare(const Place& a, const Place& b) const;
  bool sameKey(const Place& a, const Place& b) const;

  data::Connection& connection_;
  const data::TableDef& side_;
  void* buffer_;
  // Per place cell: how it compares (0 text byte by byte, 1 date or time,
  // 2 number, -1 not known), and its column in the main and the side rows.
  std::vector<int> kinds_;
  std::vector<int> mainColumns_;
  std::vector<int> sideColumns_;
  std::size_t keyCells_;
  SqlStatement sql_;
  bool sent_ = false;
  bool started_ = false;  // the cursor was moved to its first row
  std::unique_ptr<data::Statement> statement_;
  std::unique_ptr<data::Cursor> cursor_;  // on the row not handed out yet, when there is one
  Place pending_;  // that row's main row's place
  Place sought_;
  Place previous_;  // the main row sought before
  bool seeking_ = false;
  std::string failure_;
};

}  // namespace qaru::reports
