#pragma once
// A statement text run on the database whose result rows are read into
// record buffers: into the buffer of the table it was set on, or, for a
// statement over joined tables ("SELECT * FROM EMP,HSL WHERE ..."), into the
// buffers of each of those tables.
//
// Result columns are matched to the tables' columns by name, in order: the
// columns of EMP.* then those of HSL.* fill EMP's buffer and then HSL's.
// Fields the result does not name read blank or 0. Columns that name no
// field (COUNT(*), expressions) stay readable through cursor().
//
// Errors do not throw: the driver's text is in lastError(), as a procedure
// reads it after a failed statement.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/connection.hpp"
#include "framework/data/table_def.hpp"

namespace qaru::data {

class TableSql {
 public:
  TableSql(Connection& connection, const TableDef& table, void* buffer);
  // Further tables a joined statement fills, after the first.
  TableSql& alsoFill(const TableDef& table, void* buffer);

  // Runs the text. True when the database ran it; false with lastError().
  // Values from outside go in params, never into the text.
  bool run(const std::string& statement, const Params& params = {});
  // The next result row into the buffers. False at the end, after an error
  // (lastError()) or when the yield hook asked to stop (cancelled()).
  bool next();
  void close();

  // Called after every `every` rows read, so that a long loop can let the
  // window handle its events; returning false stops the reading.
  void setYield(int every, std::function<bool()> hook);
  bool cancelled() const { return cancelled_; }

  const std::string& lastError() const { return lastError_; }
  const std::string& lastStatement() const { return statement_; }
  long long rowsRead() const { return rowsRead_; }
  // The current row as the database gave it; null when nothing is being read.
  const Cursor* cursor() const { return cursor_.get(); }
  void setBatchRows(int rows) { batchRows_ = rows > 0 ? rows : 1000; }

 private:
  struct Target {
    const TableDef* def;
    void* buffer;
  };
  struct Binding {
    const FieldDef* field;
    void* buffer;
    int column;
  };
  void mapColumns();
  bool fail(const DataError& e);

  Connection* connection_;
  std::vector<Target> targets_;
  std::vector<Binding> bindings_;
  std::unique_ptr<Statement> prepared_;
  std::unique_ptr<Cursor> cursor_;
  std::string statement_;
  std::string lastError_;
  std::function<bool()> yield_;
  int yieldEvery_ = 0;
  int batchRows_ = 1000;
  bool pending_ = false;  // run() already stepped to the first row
  bool cancelled_ = false;
  long long rowsRead_ = 0;
};

}  // namespace qaru::data
