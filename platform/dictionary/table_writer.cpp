/*
 * Collects rows in memory and sends them as multi-row INSERT statements. add copies the record's
 * values, so the caller can refill the buffer at once, and writes when a batch is full. flush
 * writes the shorter remainder and must follow the last add, or those rows are lost with the
 * writer. No transaction is begun here, so a caller wanting all rows or none has to begin one.
 */
#include "platform/dictionary/table_writer.hpp"

#include <algorithm>

#include "framework/runtime/date.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::dict {

data::Param paramOf(const FieldDef& field, const Value& value) {
  switch (field.type) {
    case FieldType::CString:
    case FieldType::String:
      return clip(value.toText());
    case FieldType::Date: {
      auto day = static_cast<Date>(value.toNumber());
      if (day == 0) return std::monostate{};
      return isoFromDate(day);
    }
    case FieldType::Real:
      return value.toNumber();
    default:
      // The cast drops any fraction, so 2.9 is stored as 2.
      return static_cast<std::int64_t>(value.toNumber());
  }
}

TableWriter::TableWriter(data::Connection& db, const data::TableDef& table, int rowsPerStatement)
    : db_(db), table_(table) {
  // With 9 columns the bound is 3333 rows, so the default of 200 stands; with 300 columns it falls
  // to 100. The outer max keeps at least one row per statement.
  const int columns = static_cast<int>(table.columns.size());
  // SQLite allows 32766 parameters per statement, PostgreSQL 65535.
  batch_ = std::max(1, std::min(rowsPerStatement, 30000 / std::max(1, columns)));
  pending_.reserve(static_cast<std::size_t>(batch_));
}

TableWriter::~TableWriter() = default;

// For OGR and two rows the text ends in VALUES (?,?,?),(?,?,?).
std::string TableWriter::insertSql(int rows) const {
  std::string sql = "INSERT INTO " + table_.name + " (";
  std::string one = "(";
  for (std::size_t i = 0; i < table_.columns.size(); ++i) {
    if (i) {
      sql += ",";
      one += ",";
    }
    sql += table_.columns[i];
    one += "?";
  }
  one += ")";
  sql += ") VALUES ";
  for (int r = 0; r < rows; ++r) {
    if (r) sql += ",";
    sql += one;
  }
  return sql;
}

void TableWriter::add(const RecordRef& record) {
  data::Params row;
  row.reserve(table_.columns.size());
  const RecordDef& def = record.def();
  // Values are matched to columns by position, so the record must be one of this table's own.
  for (std::size_t i = 0; i < def.fields.size(); ++i) {
    row.push_back(paramOf(def.fields[i], record.get(static_cast<int>(i))));
  }
  pending_.push_back(std::move(row));
  if (static_cast<int>(pending_.size()) == batch_) {
    if (!full_) full_ = db_.prepare(insertSql(batch_));
    // Parameters count from 1 across the whole statement: with 9 columns the second row starts at
    // 10.
    int index = 1;
    for (const data::Params& r : pending_) {
      for (const data::Param& p : r) full_->bind(index++, p);
    }
    full_->execute();
    written_ += batch_;
    pending_.clear();
  }
}

void TableWriter::flush() {
  if (pending_.empty()) return;
  // The remainder has its own row count, so the full-batch statement cannot serve it.
  auto st = db_.prepare(insertSql(static_cast<int>(pending_.size())));
  int index = 1;
  for (const data::Params& r : pending_) {
    for (const data::Param& p : r) st->bind(index++, p);
  }
  st->execute();
  written_ += static_cast<long long>(pending_.size());
  pending_.clear();
}

}  // namespace qaru::dict
