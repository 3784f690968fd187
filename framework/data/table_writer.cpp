#include "framework/data/table_writer.hpp"

#include <algorithm>

#include "framework/data/key_read_memory.hpp"
#include "framework/data/record_io.hpp"

namespace qaru::data {

namespace {

std::string insertSql(const TableDef& t, int rows) {
  std::string row = "(";
  for (std::size_t i = 0; i < t.columns.size(); ++i) row += i ? ", ?" : "?";
  row += ")";
  std::string sql = "INSERT INTO " + t.name + " (" + columnList(t, false) + ") VALUES ";
  sql.reserve(sql.size() + static_cast<std::size_t>(rows) * (row.size() + 2));
  for (int r = 0; r < rows; ++r) {
    if (r) sql += ", ";
    sql += row;
  }
  return sql;
}

}  // namespace

TableWriter::TableWriter(Connection& connection, const TableDef& table) : TableWriter(connection, table, Options{}) {}

TableWriter::TableWriter(Connection& connection, const TableDef& table, Options options)
    : connection_(&connection), table_(&table), options_(options) {
  checkTableDef(table);
  fieldCount_ = static_cast<int>(table.columns.size());
  if (options_.rowsPerStatement <= 0) {
    // SQLite takes at most 32766 parameters a statement; stay well below.
    options_.rowsPerStatement = std::max(1, std::min(100, 30000 / std::max(1, fieldCount_)));
  }
  pending_.reserve(static_cast<std::size_t>(options_.rowsPerStatement * fieldCount_));
}

TableWriter::~TableWriter() {
  if (inTransaction_) {
    try {
      connection_->rollback();
    } catch (...) {
      // Nothing more to undo.
    }
  }
}

void TableWriter::add(const void* record) {
  // Writers of several tables may share one connection: whichever finds no
  // transaction open begins one and commits it later; the others write
  // inside it.
  if (options_.rowsPerTransaction > 0 && !inTransaction_ && !connection_->inTransaction()) {
    connection_->begin();
    inTransaction_ = true;
    rowsInTransaction_ = 0;
  }
  const auto& fields = table_->record->fields;
  for (const FieldDef& f : fields) pending_.push_back(paramFromField(f, record));
  if (++pendingRows_ == options_.rowsPerStatement) flush();
  ++rowsInTransaction_;
  if (inTransaction_ && rowsInTransaction_ >= options_.rowsPerTransaction) {
    flush();
    connection_->commit();
    inTransaction_ = false;
    rowsInTransaction_ = 0;
  }
}

void TableWriter::flush() {
  if (pendingRows_ == 0) return;
  std::unique_ptr<Statement> tail;
  Statement* s;
  if (pendingRows_ == options_.rowsPerStatement) {
    if (!full_) full_ = connection_->prepare(insertSql(*table_, pendingRows_));
    s = full_.get();
  } else {
    tail = connection_->prepare(insertSql(*table_, pendingRows_));  // only the last, short group
    s = tail.get();
  }
  for (std::size_t i = 0; i < pending_.size(); ++i) s->bind(static_cast<int>(i) + 1, pending_[i]);
  s->execute();
  KeyReadMemory::tableWritten(*table_);
  written_ += pendingRows_;
  pending_.clear();
  pendingRows_ = 0;
}

void TableWriter::finish() {
  flush();
  if (inTransaction_) {
    inTransaction_ = false;
    rowsInTransaction_ = 0;
    connection_->commit();
  }
}

}  // namespace qaru::data
