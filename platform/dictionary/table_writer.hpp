#pragma once
// Writes rows of one table from its record buffer, many rows per INSERT so
// that large databases build quickly on both servers. The statements are
// prepared once and reused; values travel as bound parameters, dates as ISO
// text (the blank date as NULL) and texts clipped.
#include <memory>

#include "framework/data/connection.hpp"
#include "framework/data/table_def.hpp"
#include "framework/runtime/record.hpp"

namespace qaru::dict {

class TableWriter {
 public:
  // rowsPerStatement is bounded so that a statement stays within the
  // parameter limits of both databases.
  TableWriter(data::Connection& db, const data::TableDef& table, int rowsPerStatement = 200);
  ~TableWriter();  // does not flush: an exception must not write half a batch
  TableWriter(const TableWriter&) = delete;
  TableWriter& operator=(const TableWriter&) = delete;

  // Appends the current contents of the record as one row.
  void add(const RecordRef& record);
  // Writes the rows still pending.
  void flush();
  long long rowsWritten() const { return written_; }

 private:
  std::string insertSql(int rows) const;

  data::Connection& db_;
  const data::TableDef& table_;
  int batch_;
  std::unique_ptr<data::Statement> full_;
  std::vector<data::Params> pending_;
  long long written_ = 0;
};

// The parameter a field's value is stored as.
data::Param paramOf(const FieldDef& field, const Value& value);

}  // namespace qaru::dict
