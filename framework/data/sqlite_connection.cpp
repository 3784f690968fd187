#include "framework/data/sqlite_connection.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <deque>

#include "framework/runtime/log.hpp"

namespace qaru::data {

namespace {

// The kind of a SQLite failure, from its result code and, for the general
// error, its text.
DataFault sqliteFault(int rc, const char* text) {
  switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return DataFault::Busy;
    case SQLITE_READONLY:
      return DataFault::ReadOnly;
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return DataFault::Permission;
    case SQLITE_FULL:
      return DataFault::DiskFull;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return DataFault::Damaged;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
      return DataFault::Connection;
    case SQLITE_INTERRUPT:
      return DataFault::Cancelled;
    case SQLITE_CONSTRAINT:
      return DataFault::Conflict;
    default:
      break;
  }
  if (text && (std::strstr(text, "no such table") || std::strstr(text, "no such column")))
    return DataFault::MissingObject;
  return DataFault::Other;
}

DataError sqliteError(sqlite3* db, const std::string& sql) {
  const char* text = sqlite3_errmsg(db);
  return DataError(text ? text : "", sql, sqliteFault(sqlite3_errcode(db), text));
}

class SqliteCursor;

int bindParam(sqlite3_stmt* stmt, int index, const Param& value) {
  if (std::holds_alternative<std::monostate>(value)) return sqlite3_bind_null(stmt, index);
  if (auto* i = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(stmt, index, *i);
  if (auto* d = std::get_if<double>(&value)) return sqlite3_bind_double(stmt, index, *d);
  const std::string& t = std::get<std::string>(value);
  return sqlite3_bind_text(stmt, index, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

// The function a view's query counts its rows with (rowCountingItem).
constexpr const char* kRowCounter = "qaru_row_counter";

// The positioned reads (hold streams) open on one connection: a write
// transaction takes their rows left into memory first, so that no read of
// this connection holds the lock every other connection's writer waits for.
struct HeldCursors {
  std::vector<SqliteCursor*> cursors;
};

// The prepared statement, shared by the Statement and the cursors it hands
// out, so a cursor left behind never reads a finalized statement.
struct SqliteStmt {
  std::shared_ptr<HeldCursors> held;
  sqlite3_stmt* stmt = nullptr;
  std::string sql;
  unsigned generation = 0;  // bumped on every execution; older cursors are over
  bool stepped = false;
  ~SqliteStmt() { sqlite3_finalize(stmt); }
  [[noreturn]] void fail() const { throw sqliteError(sqlite3_db_handle(stmt), sql); }
  void reset() {
    if (stepped) {
      sqlite3_reset(stmt);
      stepped = false;
    }
  }
};

class SqliteCursor : public Cursor {
 public:
  SqliteCursor(std::shared_ptr<SqliteStmt> s, bool hold)
      : s_(std::move(s)), generation_(s_->generation), hold_(hold) {
    if (hold_) s_->held->cursors.push_back(this);
  }
  // A statement left part-read keeps its read transaction open, and with it
  // a lock that makes every writer of another connection wait (a key read
  // stops after its one row, and its statement is kept for the next one).
  ~SqliteCursor() override {
    if (hold_) {
      auto& list = s_->held->cursors;
      list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    freeRow(current_);
    for (auto& row : rows_) freeRow(row);
    if (!done_ && !buffered_ && s_->generation == generation_) s_->reset();
  }
  bool next() override {
    if (buffered_) {
      freeRow(current_);
      if (rows_.empty()) return false;
      current_ = std::move(rows_.front());
      rows_.pop_front();
      return true;
    }
    if (done_) return false;
    if (s_->generation != generation_) {
      throw DataError("la lectura terminó: su sentencia se volvió a ejecutar", s_->sql);
    }
    s_->stepped = true;
    int rc = sqlite3_step(s_->stmt);
    if (rc == SQLITE_ROW) return onRow_ = true;
    done_ = true;
    onRow_ = false;
    if (rc == SQLITE_DONE) return false;
    s_->fail();
  }
  int columnCount() const override {
    return buffered_ ? static_cast<int>(names_.size()) : sqlite3_column_count(s_->stmt);
  }
  std::string columnName(int i) const override {
    if (buffered_) return names_.at(static_cast<std::size_t>(i));
    const char* n = sqlite3_column_name(s_->stmt, i);
    return n ? n : "";
  }
  bool isNull(int i) const override {
    return buffered_ ? sqlite3_value_type(value(i)) == SQLITE_NULL : sqlite3_column_type(s_->stmt, i) == SQLITE_NULL;
  }
  std::string text(int i) const override { return std::string(textView(i)); }
  std::string_view textView(int i) const override {
    const unsigned char* t = buffered_ ? sqlite3_value_text(value(i)) : sqlite3_column_text(s_->stmt, i);
    if (!t) return {};
    const int n = buffered_ ? sqlite3_value_bytes(value(i)) : sqlite3_column_bytes(s_->stmt, i);
    return {reinterpret_cast<const char*>(t), static_cast<std::size_t>(n)};
  }
  bool textUnlessNull(int i, std::string_view& text) const override {
    if (buffered_) return Cursor::textUnlessNull(i, text);
    // The column's value asked for once, and its type, text and length then
    // read from it: each call by column pays the statement's checks again.
    // The value is read on this cursor's thread only, as it must be.
    sqlite3_value* v = sqlite3_column_value(s_->stmt, i);
    if (sqlite3_value_type(v) == SQLITE_NULL) return false;
    // A text the library had no memory for reads as empty, as before.
    const unsigned char* t = sqlite3_value_text(v);
    text = t ? std::string_view(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_value_bytes(v)))
             : std::string_view();
    return true;
  }
  std::int64_t integer(int i) const override {
    return buffered_ ? sqlite3_value_int64(value(i)) : sqlite3_column_int64(s_->stmt, i);
  }
  double real(int i) const override {
    return buffered_ ? sqlite3_value_double(value(i)) : sqlite3_column_double(s_->stmt, i);
  }

  // Reads the rows left into memory and lets the statement go.
  void detach() {
    if (buffered_ || s_->generation != generation_) return;
    const int columns = sqlite3_column_count(s_->stmt);
    for (int i = 0; i < columns; ++i) {
      const char* n = sqlite3_column_name(s_->stmt, i);
      names_.push_back(n ? n : "");
    }
    auto copyRow = [&] {
      std::vector<sqlite3_value*> row;
      for (int i = 0; i < columns; ++i) row.push_back(sqlite3_value_dup(sqlite3_column_value(s_->stmt, i)));
      return row;
    };
    // The row the reader stands on stays readable.
    if (onRow_ && !done_) current_ = copyRow();
    while (!done_) {
      s_->stepped = true;
      int rc = sqlite3_step(s_->stmt);
      if (rc == SQLITE_ROW) {
        rows_.push_back(copyRow());
        continue;
      }
      done_ = true;
      if (rc != SQLITE_DONE) s_->fail();
    }
    s_->reset();
    buffered_ = true;
  }

 private:
  sqlite3_value* value(int i) const { return current_.at(static_cast<std::size_t>(i)); }
  static void freeRow(std::vector<sqlite3_value*>& row) {
    for (sqlite3_value* v : row) sqlite3_value_free(v);
    row.clear();
  }

  std::shared_ptr<SqliteStmt> s_;
  unsigned generation_;
  bool hold_;
  bool done_ = false;
  bool buffered_ = false;
  bool onRow_ = false;
  std::vector<std::string> names_;
  std::vector<sqlite3_value*> current_;
  std::deque<std::vector<sqlite3_value*>> rows_;
};

class SqliteStatement : public Statement {
 public:
  explicit SqliteStatement(std::shared_ptr<SqliteStmt> s) : s_(std::move(s)) {}
  void bind(int index, const Param& value) override {
    s_->reset();
    if (bindParam(s_->stmt, index, value) != SQLITE_OK) s_->fail();
  }
  void execute() override {
    start();
    int rc;
    while ((rc = sqlite3_step(s_->stmt)) == SQLITE_ROW) {
    }
    s_->reset();
    if (rc != SQLITE_DONE) s_->fail();
  }
  std::unique_ptr<Cursor> query() override {
    start();
    return std::make_unique<SqliteCursor>(s_, false);
  }
  std::unique_ptr<Cursor> holdStream(int /*batchRows*/) override {
    start();
    return std::make_unique<SqliteCursor>(s_, true);
  }

 private:
  void start() {
    s_->reset();
    ++s_->generation;
    s_->stepped = true;  // a failed step must be reset before the next run
  }
  std::shared_ptr<SqliteStmt> s_;
};

std::unique_ptr<Connection> openSqliteFile(const std::string& path, bool readOnly);

class SqliteConnection : public Connection {
 public:
  SqliteConnection(sqlite3* db, std::string path)
      : db_(db), path_(std::move(path)), held_(std::make_shared<HeldCursors>()) {}
  ~SqliteConnection() override { sqlite3_close_v2(db_); }
  Dialect dialect() const override { return Dialect::Sqlite; }
  std::unique_ptr<Statement> prepare(const std::string& sql) override {
    auto s = std::make_shared<SqliteStmt>();
    s->sql = sql;
    s->held = held_;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &s->stmt, &tail) != SQLITE_OK) {
      throw sqliteError(db_, sql);
    }
    if (!s->stmt) throw DataError("la sentencia está vacía", sql);
    // One statement per text: a second one after ";" would be silently ignored.
    if (tail && *tail) {
      std::string rest(tail);
      if (rest.find_first_not_of(" \t\r\n;") != std::string::npos) {
        throw DataError("el texto tiene más de una sentencia", sql);
      }
    }
    return std::make_unique<SqliteStatement>(std::move(s));
  }
  // A writer from the start: a read lock raised to a write lock later gets
  // BUSY at once when another connection writes, whatever the busy timeout.
  // A positioned read left open would hold its read lock through the
  // transaction; its rows are taken into memory first.
  void begin() override {
    for (SqliteCursor* c : std::vector<SqliteCursor*>(held_->cursors)) c->detach();
    run("BEGIN IMMEDIATE");
  }
  void commit() override { run("COMMIT"); }
  void rollback() override { run("ROLLBACK"); }
  bool inTransaction() const override { return sqlite3_get_autocommit(db_) == 0; }
  bool mayHoldUncommitted() const override {
    return inTransaction() || sqlite3_txn_state(db_, nullptr) == SQLITE_TXN_WRITE;
  }
  std::unique_ptr<Connection> openSibling() const override {
    // A database in memory or in a temporary file is this connection's alone.
    if (path_.empty() || path_ == ":memory:" || path_.rfind("file:", 0) == 0) return nullptr;
    return openSqliteFile(path_, true);
  }
  void interrupt() override { sqlite3_interrupt(db_); }

  std::string rowCountingItem(std::shared_ptr<std::atomic<long long>>& rows) override {
    rows = std::make_shared<std::atomic<long long>>(0);
    // The function holds its count while the connection has it; a later
    // one of the same name takes its place and lets it go.
    auto* held = new std::shared_ptr<std::atomic<long long>>(rows);
    const int rc = sqlite3_create_function_v2(
        db_, kRowCounter, 0, SQLITE_UTF8 | SQLITE_DIRECTONLY, held,
        [](sqlite3_context* context, int, sqlite3_value**) {
          auto* count = static_cast<std::shared_ptr<std::atomic<long long>>*>(sqlite3_user_data(context));
          (*count)->fetch_add(1, std::memory_order_relaxed);
          sqlite3_result_null(context);
        },
        nullptr, nullptr, [](void* p) { delete static_cast<std::shared_ptr<std::atomic<long long>>*>(p); });
    if (rc != SQLITE_OK) {  // the library called the destructor already
      rows.reset();
      return {};
    }
    return std::string(kRowCounter) + "()";
  }

  // SQLite's plan tells it: one temporary tree for the whole ORDER BY is
  // filled with every row before the first comes out. A tree for only the
  // last terms of the order is filled a group at a time, and no tree means
  // the rows stream as they are found.
  bool makesAllRowsFirst(const std::string& sql, const Params& params) override {
    sqlite3_stmt* plan = nullptr;
    const std::string text = "EXPLAIN QUERY PLAN " + sql;
    if (sqlite3_prepare_v2(db_, text.c_str(), static_cast<int>(text.size()), &plan, nullptr) != SQLITE_OK || !plan) {
      sqlite3_finalize(plan);
      return false;
    }
    bool wholeOrder = false, partOrder = false;
    int index = 1;
    for (const Param& p : params) bindParam(plan, index++, p);
    while (sqlite3_step(plan) == SQLITE_ROW) {
      const unsigned char* detail = sqlite3_column_text(plan, 3);
      const std::string_view d = detail ? reinterpret_cast<const char*>(detail) : "";
      if (d == "USE TEMP B-TREE FOR ORDER BY")
        wholeOrder = true;
      else if (d.find("ORDER BY") != std::string_view::npos || d.find("GROUP BY") != std::string_view::npos ||
               d.find("DISTINCT") != std::string_view::npos)
        partOrder = true;
    }
    sqlite3_finalize(plan);
    return wholeOrder && !partOrder;
  }

 private:
  void run(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
      std::string text = message ? message : sqlite3_errmsg(db_);
      sqlite3_free(message);
      throw DataError(text, sql, sqliteFault(rc, text.c_str()));
    }
  }
  sqlite3* db_;
  std::string path_;
  std::shared_ptr<HeldCursors> held_;
};

std::unique_ptr<Connection> openSqliteFile(const std::string& path, bool readOnly) {
  sqlite3* db = nullptr;
  // A connection belongs to one thread at a time (connection.hpp), so SQLite
  // need not lock it around every call: a report reads each column of every
  // row through such calls.
  const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                    SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    const std::string text = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    // The library's words go to the log; the user reads why in Spanish.
    log::warning("SQLite: " + path + ": " + text);
    const DataFault fault = sqliteFault(rc, text.c_str());
    throw DataError("No se pudo abrir la base de datos " + path + ": " +
                        (fault == DataFault::Other || fault == DataFault::Connection
                             ? std::string("no se pudo abrir el archivo")
                             : DataError("", "", fault).userText()),
                    "");
  }
  // Several users share one file, and a report's long read keeps a writer
  // (another run's page count, say) waiting until the read ends: a writer
  // waits up to half a minute before it gives up.
  sqlite3_busy_timeout(db, 30000);
  sqlite3_extended_result_codes(db, 0);
  return std::make_unique<SqliteConnection>(db, path);
}

}  // namespace

std::unique_ptr<Connection> openSqlite(const std::string& path) { return openSqliteFile(path, false); }

}  // namespace qaru::data
