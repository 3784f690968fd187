#include "framework/data/table_sql.hpp"

#include "framework/data/record_io.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::data {

TableSql::TableSql(Connection& connection, const TableDef& table, void* buffer) : connection_(&connection) {
  alsoFill(table, buffer);
}

TableSql& TableSql::alsoFill(const TableDef& table, void* buffer) {
  checkTableDef(table);
  targets_.push_back({&table, buffer});
  return *this;
}

void TableSql::setYield(int every, std::function<bool()> hook) {
  yieldEvery_ = every > 0 ? every : 0;
  yield_ = std::move(hook);
}

bool TableSql::fail(const DataError& e) {
  lastError_ = e.driverText();
  close();
  return false;
}

void TableSql::close() {
  cursor_.reset();
  prepared_.reset();
  pending_ = false;
}

bool TableSql::run(const std::string& statement, const Params& params) {
  close();
  statement_ = statement;
  lastError_.clear();
  cancelled_ = false;
  rowsRead_ = 0;
  try {
    prepared_ = connection_->prepare(statement);
    for (std::size_t i = 0; i < params.size(); ++i) prepared_->bind(static_cast<int>(i) + 1, params[i]);
    cursor_ = prepared_->stream(batchRows_);
    // Stepping once runs the statement now, so that its errors are told here.
    pending_ = cursor_->next();
    if (!pending_) {
      cursor_.reset();
      prepared_.reset();
      return true;
    }
    mapColumns();
  } catch (const DataError& e) {
    return fail(e);
  }
  return true;
}

// Each result column fills the first field of that name not yet filled,
// preferring the table the previous column went to: "SELECT *" over several
// tables gives each table's columns in a block.
void TableSql::mapColumns() {
  bindings_.clear();
  std::vector<std::vector<bool>> filled;
  for (const Target& t : targets_) {
    RecordRef(t.def->record, t.buffer).clear();
    filled.emplace_back(t.def->columns.size(), false);
  }
  std::size_t current = 0;
  const int n = cursor_->columnCount();
  for (int c = 0; c < n; ++c) {
    std::string name = cursor_->columnName(c);
    auto findIn = [&](std::size_t t) -> int {
      const auto& cols = targets_[t].def->columns;
      for (std::size_t i = 0; i < cols.size(); ++i) {
        if (!filled[t][i] && equalTextNoCase(cols[i], name)) return static_cast<int>(i);
      }
      return -1;
    };
    int field = findIn(current);
    for (std::size_t t = 0; field < 0 && t < targets_.size(); ++t) {
      field = findIn(t);
      if (field >= 0) current = t;
    }
    if (field < 0) continue;
    filled[current][static_cast<std::size_t>(field)] = true;
    bindings_.push_back({&targets_[current].def->record->fields[static_cast<std::size_t>(field)],
                         targets_[current].buffer, c});
  }
}

bool TableSql::next() {
  if (!cursor_) return false;
  try {
    if (pending_) {
      pending_ = false;
    } else if (!cursor_->next()) {
      close();
      return false;
    }
    for (const Binding& b : bindings_) fieldFromColumn(*b.field, b.buffer, *cursor_, b.column);
  } catch (const DataError& e) {
    return fail(e);
  }
  ++rowsRead_;
  if (yieldEvery_ > 0 && yield_ && rowsRead_ % yieldEvery_ == 0 && !yield_()) {
    cancelled_ = true;
    close();
    return false;
  }
  return true;
}

}  // namespace qaru::data
