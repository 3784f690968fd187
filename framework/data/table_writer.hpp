#pragma once
// Adds many rows to one table fast: rows are sent several to a statement
// (one prepared multi-row INSERT, reused) and committed in batches, so
// filling a database with a million rows takes seconds, not minutes.
#include <memory>

#include "framework/data/connection.hpp"
#include "framework/data/table_def.hpp"

namespace qaru::data {

class TableWriter {
 public:
  struct Options {
    int rowsPerStatement = 0;      // 0: as many as the databases allow comfortably (about 100)
    int rowsPerTransaction = 20000;  // 0: the caller manages the transaction
  };
  TableWriter(Connection& connection, const TableDef& table);
  TableWriter(Connection& connection, const TableDef& table, Options options);
  // Without finish() the rows of the open batch are rolled back.
  ~TableWriter();
  TableWriter(const TableWriter&) = delete;
  TableWriter& operator=(const TableWriter&) = delete;

  // A record of the type table.record describes.
  void add(const void* record);
  void add(RecordRef record) { add(record.data()); }
  // Sends what is pending and commits.
  void finish();
  long long rowsWritten() const { return written_; }

 private:
  void flush();

  Connection* connection_;
  const TableDef* table_;
  Options options_;
  int fieldCount_;
  Params pending_;
  int pendingRows_ = 0;
  int rowsInTransaction_ = 0;
  bool inTransaction_ = false;
  long long written_ = 0;
  std::unique_ptr<Statement> full_;  // the statement for a whole group of rows
};

}  // namespace qaru::data
