/*
 * Reads a side table through one statement joined to the main table, and walks its rows in step
 * with the main rows, as a merge does. sideStatement() puts the main row's order columns and key
 * after the side's own columns; the constructor works out where they stand, so both must get the
 * same mainOrder. seek() moves the cursor past side rows placed before the main row, then next()
 * hands out rows until one of another place comes. One row is read ahead, its place in pending_; a
 * database error ends the walk and stays in failure_.
 */
#include "reports/common/rows_in_step.hpp"

#include "framework/data/record_io.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::reports {

namespace {

constexpr int kText = 0;
constexpr int kDate = 1;
constexpr int kNumber = 2;
constexpr int kUnknown = -1;

// Date and time cells are read as text, yet keep a kind of their own: a null one has a known
// place, first, while a null text has not. Column -1, an order term of no field, must be caught
// before it indexes the fields.
int kindOf(const data::TableDef& table, int column) {
  if (column < 0) return kUnknown;
  switch (table.record->fields[static_cast<std::size_t>(column)].type) {
    case FieldType::CString:
    case FieldType::String:
      return kText;
    case FieldType::Date:
    case FieldType::Time:
      return kDate;
    default:
      return kNumber;
  }
}

}  // namespace

SqlStatement sideStatement(const data::TableDef& side, const data::TableDef& main,
                           const std::string& on, const SqlCondition& where,
                           const std::vector<std::string>& mainOrder, data::Dialect dialect) {
  SqlStatement s;
  s.sql = "SELECT " + data::columnList(side, true);
  // The main row's place: its order columns (known ones), then its key.
  for (const std::string& c : mainOrder)
    if (columnIndex(main, c) >= 0) s.sql += ", " + c;
  for (int k : main.primaryKey) s.sql += ", " + data::qualifiedColumn(main, k);
  s.sql += " FROM " + side.name + " JOIN " + main.name + " ON " + on;
  s.shown = "SELECT * FROM " + side.name + " JOIN " + main.name + " ON " + on;
  if (!where.empty()) {
    s.sql += "  WHERE " + where.sql;
    s.params = where.params;
  }
  std::string order;
  auto add = [&](const data::TableDef& table, const std::string& column) {
    order += (order.empty() ? "" : ", ") + orderTerm(table, column, dialect);
  };
  // Every order term goes in here, also one that names no main column and was left out of the
  // SELECT list, or the side rows would come in another order than the main rows.
  for (const std::string& c : mainOrder) add(main, c);
  for (int k : main.primaryKey) add(main, data::qualifiedColumn(main, k));
  for (int k : side.primaryKey) add(side, data::qualifiedColumn(side, k));
  s.sql += " ORDER BY " + order;
  return s;
}

RowsInStep::RowsInStep(data::Connection& connection, const data::TableDef& side, void* buffer,
                       const data::TableDef& main, const std::vector<std::string>& mainOrder,
                       SqlStatement statement)
    : connection_(connection),
      side_(side),
      buffer_(buffer),
      keyCells_(main.primaryKey.size()),
      sql_(std::move(statement)) {
  // Place columns follow the side's fields. With 5 side fields, an order of one known column and
  // one of no field, and a key of one column, sideColumns_ is 5, -1, 6: the unknown one takes no
  // number, as the SELECT list leaves it out.
  int sideColumn = static_cast<int>(side.record->fields.size());
  for (const std::string& c : mainOrder) {
    const int column = columnIndex(main, c);
    kinds_.push_back(kindOf(main, column));
    mainColumns_.push_back(column);
    // An order column of no field is not among the side statement's columns.
    sideColumns_.push_back(column < 0 ? -1 : sideColumn++);
  }
  for (int k : main.primaryKey) {
    kinds_.push_back(kindOf(main, k));
    mainColumns_.push_back(k);
    sideColumns_.push_back(sideColumn++);
  }
}

RowsInStep::~RowsInStep() = default;

void RowsInStep::send() {
  if (!sent_) open();
}

void RowsInStep::open() {
  // Set before the attempt, so a refused statement is not sent again at the next seek().
  sent_ = true;
  const SqlStatement& s = sql_;
  try {
    statement_ = connection_.prepare(s.sql);
    for (std::size_t i = 0; i < s.params.size(); ++i)
      statement_->bind(static_cast<int>(i) + 1, s.params[i]);
    cursor_ = statement_->streamBeside();
  } catch (const data::DataError& e) {
    failure_ = statementRefused(side_, e);
    cursor_.reset();
    statement_.reset();
  }
}

void RowsInStep::readPlace(const data::Cursor& row, const std::vector<int>& columns,
                           Place& out) const {
  out.resize(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    Cell& c = out[i];
    const int column = columns[i];
    c.null = column < 0 || row.isNull(column);
    c.text.clear();
    c.number = 0;
    if (c.null) continue;
    if (kinds_[i] == kNumber)
      c.number = row.real(column);
    else
      c.text = row.textView(column);
  }
}

void RowsInStep::advance() {
  if (!cursor_) return;
  try {
    // The end of the rows drops the cursor but leaves failure_ empty, so seek() still returns true
    // and next() false.
    if (!cursor_->next()) {
      cursor_.reset();
      return;
    }
    readPlace(*cursor_, sideColumns_, pending_);
  } catch (const data::DataError& e) {
    failure_ = rowsNotRead(side_, e);
    cursor_.reset();
  }
}

// The statements order texts byte by byte, and put a blank date or number
// first; a NULL text goes first on one database and last on the other.
RowsInStep::Order RowsInStep::compare(const Place& a, const Place& b) const {
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    const Cell& x = a[i];
    const Cell& y = b[i];
    if (kinds_[i] == kUnknown) return Order::Unknown;
    if (x.null || y.null) {
      if (x.null && y.null) continue;
      if (kinds_[i] == kText) return Order::Unknown;
      return x.null ? Order::Before : Order::After;
    }
    if (kinds_[i] == kNumber) {
      if (x.number != y.number) return x.number < y.number ? Order::Before : Order::After;
      continue;
    }
    const int c = x.text.compare(y.text);
    if (c != 0) return c < 0 ? Order::Before : Order::After;
  }
  return Order::Same;
}

bool RowsInStep::sameKey(const Place& a, const Place& b) const {
  // The key cells are the last ones: with one order column and a two-column key they start at cell
  // 1.
  for (std::size_t i = kinds_.size() - keyCells_; i < kinds_.size(); ++i)
    if (a[i].null != b[i].null || clip(a[i].text) != clip(b[i].text) || a[i].number != b[i].number)
      return false;
  return true;
}

bool RowsInStep::seek(const data::Cursor& mainRow) {
  if (!sent_) open();
  if (!started_) {
    started_ = true;
    advance();
  }
  const bool before = seeking_;
  // The swap keeps the last place sought in previous_. On the first call that is empty, and the
  // flag read above keeps sameKey() from indexing it.
  previous_.swap(sought_);
  readPlace(mainRow, mainColumns_, sought_);
  seeking_ = true;
  // The rows placed before this main row: those of the main rows before it
  // left unread, and those of rows the main statement does not hold there.
  // Where the order cannot be told, the rows of the main row sought before.
  while (cursor_) {
    const Order o = compare(pending_, sought_);
    if (o == Order::Before || (o == Order::Unknown && before && sameKey(pending_, previous_)))
      advance();
    else
      break;
  }
  return !failed();
}

bool RowsInStep::next() {
  if (!cursor_ || !seeking_) return false;
  // The same place is the same key; where the place cannot be told, the key alone.
  const Order o = compare(pending_, sought_);
  if (o != Order::Same && (o != Order::Unknown || !sameKey(pending_, sought_))) return false;
  try {
    const RecordDef& r = *side_.record;
    for (std::size_t i = 0; i < r.fields.size(); ++i)
      data::fieldFromColumn(r.fields[i], buffer_, *cursor_, static_cast<int>(i));
  } catch (const data::DataError& e) {
    failure_ = rowsNotRead(side_, e);
    cursor_.reset();
    return false;
  }
  // Done only after the fields are copied, as it moves the cursor off the row. If this read fails,
  // the row in the buffer is still handed out and the next call returns false.
  advance();
  return true;
}

}  // namespace qaru::reports
