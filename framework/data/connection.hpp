#pragma once
// The one small database interface: a connection, statements with bound
// parameters, forward-only cursors and transactions. Implementations on the
// databases' own client libraries (SQLite, libpq) live beside this file.
#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qaru::data {

enum class Dialect { Sqlite, Postgres };

// What kind of failure a database's own error was; Own for the errors this
// layer raises itself, whose text is already the user's.
enum class DataFault {
  Own,
  Other,          // the database refused the statement
  Connection,     // the connection was lost or never made
  Busy,           // locked by another user, a deadlock, a serialization failure
  ReadOnly,
  Permission,
  MissingObject,  // a table or column the database does not have
  DiskFull,
  Damaged,        // not a database, or a damaged one
  Cancelled,
  Conflict,       // a duplicate key or another rule of the table
};

// Carries the driver's own text and the statement that failed.
class DataError : public std::runtime_error {
 public:
  DataError(const std::string& driverText, const std::string& statement, DataFault fault = DataFault::Own)
      : std::runtime_error(driverText + (statement.empty() ? "" : " -- while running: " + statement)),
        driverText_(driverText),
        statement_(statement),
        fault_(fault) {}
  const std::string& driverText() const { return driverText_; }
  const std::string& statement() const { return statement_; }
  DataFault fault() const { return fault_; }
  // What a person reads: in Spanish, without the statement. A database's own
  // words (in English) are for the log, with driverText() and statement().
  std::string userText() const;

 private:
  std::string driverText_;
  std::string statement_;
  DataFault fault_;
};

// The text for a person of any failure: a DataError's userText(), its
// driver's words and statement written to the log; any other error's what().
std::string messageFor(const std::exception& error);

// NULL, an integer, a real or a text (UTF-8). Dates travel as ISO text.
using Param = std::variant<std::monostate, std::int64_t, double, std::string>;
using Params = std::vector<Param>;

class Cursor {
 public:
  virtual ~Cursor() = default;
  // Moves to the next row; false at the end.
  virtual bool next() = 0;
  virtual int columnCount() const = 0;
  virtual std::string columnName(int i) const = 0;
  virtual bool isNull(int i) const = 0;
  virtual std::string text(int i) const = 0;  // NULL reads as ""
  // The same text without a copy, valid until the cursor moves or reads
  // another column. Rows are read column by column into record buffers, so
  // the drivers answer from their own memory.
  virtual std::string_view textView(int i) const {
    scratch_ = text(i);
    return scratch_;
  }
  virtual std::int64_t integer(int i) const = 0;
  virtual double real(int i) const = 0;
  // textView(i) into text, or false for NULL: a row read column by column
  // asks the driver once per text instead of twice.
  virtual bool textUnlessNull(int i, std::string_view& text) const {
    if (isNull(i)) return false;
    text = textView(i);
    return true;
  }

 private:
  mutable std::string scratch_;
};

class Statement {
 public:
  virtual ~Statement() = default;
  // Placeholders are written "?" in the module's SQL on both databases;
  // the PostgreSQL implementation turns them into $1, $2, ...
  virtual void bind(int index, const Param& value) = 0;  // index from 1
  virtual void execute() = 0;
  // A cursor over the result. On PostgreSQL the whole result comes to the
  // client at once: right for key reads and small lists.
  virtual std::unique_ptr<Cursor> query() = 0;
  // A cursor that fetches batchRows rows at a time, so memory stays flat over
  // any number of rows (views, exports). Other statements may run on the same
  // connection while it reads. SQLite steps rows either way.
  virtual std::unique_ptr<Cursor> stream(int batchRows = 1000);
  // A stream that may stay open a long time between reads (a positioned
  // browse): on PostgreSQL the server keeps its rows apart from any
  // transaction, so leaving it half-read never holds other work uncommitted.
  virtual std::unique_ptr<Cursor> holdStream(int batchRows = 1000);
  // A stream that has the connection to itself: nothing else runs on the
  // connection until its last row is read or the cursor goes (another
  // command first drops the rows left, and the cursor then says it was
  // interrupted). On PostgreSQL it is a plain query read row by row, which
  // the server may plan in parallel, where a server-side cursor may not.
  // Leaving it early reads what is left unless the connection is interrupted.
  virtual std::unique_ptr<Cursor> streamAlone(int batchRows = 1000);
  // A stream read by a thread on a connection of its own while the caller
  // works on the rows before (a report's own long statement): the database's
  // work runs beside the caller's, and this connection stays free for other
  // commands. Where this connection may hold rows not yet committed, which
  // another connection would not see, or where no other connection is to be
  // had, it is stream(). A statement the database refuses is told here.
  virtual std::unique_ptr<Cursor> streamBeside(int batchRows = 1000);
  // A cursor reads from its statement: re-executing or destroying the
  // statement ends the cursor.
};

// A connection, its statements and cursors belong to one thread at a time.
class Connection {
 public:
  virtual ~Connection() = default;
  virtual Dialect dialect() const = 0;
  virtual std::unique_ptr<Statement> prepare(const std::string& sql) = 0;
  void execute(const std::string& sql, const Params& params = {});
  std::unique_ptr<Cursor> query(const std::string& sql, const Params& params = {});
  std::unique_ptr<Cursor> stream(const std::string& sql, const Params& params = {}, int batchRows = 1000);
  virtual void begin() = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;
  // Whether begin() has been called without its commit() or rollback().
  virtual bool inTransaction() const = 0;
  // Whether rows written here may not be committed yet: inside begin(), or,
  // without it, while the database holds what was written until a read
  // still open on this connection ends. Another connection would not see them.
  virtual bool mayHoldUncommitted() const { return inTransaction(); }
  // A second connection to the same database, for work on another thread
  // beside this one (a view counts its rows while they stream); it sees what
  // is committed. Null where there is none to be had (a database in memory).
  // Throws DataError when the database refuses it.
  virtual std::unique_ptr<Connection> openSibling() const { return nullptr; }
  // Makes the statement this connection runs now stop soon with an error.
  // The one call that may come from any thread.
  virtual void interrupt() {}

  // A query's rows counted as the database makes them, for a progress bar:
  // a select item to add after the query's own (its value is NULL) that
  // counts into *rows each row it is made for, on this connection. Empty,
  // and rows left null, where the database has no such thing.
  virtual std::string rowCountingItem(std::shared_ptr<std::atomic<long long>>& rows) {
    rows.reset();
    return {};
  }
  // Whether this connection makes every row of the query (and sorts them:
  // the order is no index's) before it gives the first, so that the rows
  // counted are all of them once the first row is read. False when unsure.
  virtual bool makesAllRowsFirst(const std::string& /*sql*/, const Params& /*params*/) { return false; }
};

// begin() now, rollback() when left without commit(): a failed batch leaves
// nothing half-written.
class Transaction {
 public:
  explicit Transaction(Connection& connection);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  Connection* connection_;
};

// "sqlite:PATH" (or the path of an existing file, or one ending in ".sqlite",
// ".sqlite3" or ".db") opens or creates a SQLite file; "postgresql://...",
// "postgres://..." or a libpq keyword string connects to PostgreSQL; any
// other text is refused (database_url.hpp).
std::unique_ptr<Connection> openConnection(const std::string& url);

// A second connection for work beside `connection` (rows read ahead, a count)
// that sees the same rows: null where `connection` may hold rows not yet
// committed, where there is none to be had, or where the database would
// rather not give one; the work is then done on `connection` itself.
std::unique_ptr<Connection> siblingFor(Connection& connection);

}  // namespace qaru::data
