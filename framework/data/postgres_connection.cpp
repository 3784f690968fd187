#include "framework/data/postgres_connection.hpp"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "framework/data/database_url.hpp"
#include "framework/runtime/log.hpp"

namespace qaru::data {

namespace {

constexpr Oid kInt8 = 20;
constexpr Oid kFloat8 = 701;

std::string trimMessage(const char* m) {
  std::string s = m ? m : "";
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Why a connection was not made, in the user's words, from libpq's.
std::string connectReason(const std::string& said) {
  auto has = [&](const char* t) { return said.find(t) != std::string::npos; };
  if (has("password authentication failed") || has("no password supplied") || has("authentication failed"))
    return "el servidor no aceptó el usuario o la clave";
  if (has("could not translate host name") || has("Name or service not known"))
    return "no se encontró el servidor";
  if (has("Connection refused")) return "el servidor no acepta conexiones en esa dirección y puerto";
  if (has("timeout expired") || has("timed out")) return "el servidor no respondió a tiempo";
  if (has("does not exist")) return "la base de datos o el usuario no existen en el servidor";
  if (has("invalid") || has("missing \"=\"") || has("unterminated"))
    return "la cadena de conexión no es válida";
  return "el servidor no aceptó la conexión (el detalle quedó en el registro)";
}

// The kind of a server failure, from its SQLSTATE; without one, a connection
// that has gone.
DataFault pgFault(const PGresult* r, const PGconn* conn) {
  const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  if (!state || !*state) return PQstatus(conn) == CONNECTION_BAD ? DataFault::Connection : DataFault::Other;
  const std::string s = state;
  auto cls = [&](const char* c) { return s.compare(0, 2, c) == 0; };
  if (cls("08") || s == "57P01" || s == "57P02" || s == "57P03") return DataFault::Connection;
  if (s == "57014") return DataFault::Cancelled;
  if (s == "42501" || cls("28")) return DataFault::Permission;
  if (s == "42P01" || s == "42703" || s == "3F000") return DataFault::MissingObject;
  if (s == "53100") return DataFault::DiskFull;
  if (s == "40001" || s == "40P01" || s == "55P03") return DataFault::Busy;
  if (s == "25006") return DataFault::ReadOnly;
  if (cls("23")) return DataFault::Conflict;
  if (s == "XX001" || s == "XX002") return DataFault::Damaged;
  return DataFault::Other;
}

class PgStreamCursor;
class PgRowCursor;
struct PgSession;

// A new connection to url, set up as every connection of this module is.
std::shared_ptr<PgSession> openSession(const std::string& url);

// What statements and cursors of one connection share. Streaming cursors
// read through server-side cursors, which live inside a transaction: when
// none is open, the first stream opens one of its own and the last stream to
// close commits it. A transaction the caller begins meanwhile becomes a
// savepoint inside it, so its commit or rollback keeps the streams reading.
struct PgSession {
  PGconn* conn = nullptr;
  std::string url;              // for a sibling connection; it may hold a password: never shown
  PGcancel* cancel = nullptr;   // made with the connection, so any thread may use it

  enum class Owner { None, Caller, Streams } owner = Owner::None;
  bool callerSavepoint = false;  // caller's transaction inside the streams' one
  int openStreams = 0;
  unsigned transactionGeneration = 0;  // streams of an ended transaction are over
  unsigned long nextName = 0;
  // The stream whose next batch is on its way: the connection carries one
  // command at a time, so any other command waits for that batch first.
  PgStreamCursor* ahead = nullptr;
  // The query whose rows come one by one, holding the connection until its
  // last row (a stream that has the connection to itself).
  PgRowCursor* alone = nullptr;
  // A connection of the same login whose stream read beside this one ended
  // cleanly, kept for the next such stream.
  std::vector<std::shared_ptr<PgSession>> idle;
  // The queries running beside this connection now: interrupt() stops them
  // too. The one part of a session another thread touches.
  std::mutex besideLock;
  std::vector<PGcancel*> beside;

  ~PgSession() {
    if (cancel) PQfreeCancel(cancel);
    PQfinish(conn);
  }

  void settle();
  Result exec(const std::string& sql) {
    settle();
    Result r(PQexec(conn, sql.c_str()), &PQclear);
    check(r.get(), sql);
    return r;
  }
  void check(PGresult* r, const std::string& sql) {
    ExecStatusType st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) return;
    std::string text = trimMessage(r ? PQresultErrorMessage(r) : PQerrorMessage(conn));
    if (text.empty()) text = trimMessage(PQerrorMessage(conn));
    const DataFault fault = pgFault(r, conn);
    afterError();
    throw DataError(text, sql, fault);
  }
  // An error inside the streams' own transaction aborts it: roll it back so
  // the connection stays usable; its streams then report that they ended.
  // Inside the caller's savepoint the caller's rollback() repairs it.
  void afterError() {
    settle();
    if (owner == Owner::Streams && !callerSavepoint && PQtransactionStatus(conn) == PQTRANS_INERROR) {
      Result r(PQexec(conn, "ROLLBACK"), &PQclear);
      endTransaction();
    }
  }
  // Server-side cursors end with their transaction: the streams still open
  // are over (they say so when read) and no longer counted.
  void endTransaction() {
    owner = Owner::None;
    callerSavepoint = false;
    openStreams = 0;
    ++transactionGeneration;
  }
  std::string newName(const char* stem) { return std::string(stem) + std::to_string(++nextName); }

  void openStream() {
    if (owner == Owner::None) {
      exec("BEGIN");
      owner = Owner::Streams;
    }
    ++openStreams;
  }
  void closeStream(unsigned generation, const std::string& cursorName) {
    if (generation != transactionGeneration) return;
    settle();
    --openStreams;
    if (PQtransactionStatus(conn) == PQTRANS_INTRANS) {
      Result r(PQexec(conn, ("CLOSE " + cursorName).c_str()), &PQclear);
    }
    if (openStreams == 0 && owner == Owner::Streams && !callerSavepoint) {
      Result r(PQexec(conn, "COMMIT"), &PQclear);
      endTransaction();
    }
  }
};

// A number as the server writes it ("12.5", "-3e-07", "NaN", "Infinity");
// 0 for anything else.
double realOf(std::string_view v) {
  double d = 0;
  if (std::from_chars(v.data(), v.data() + v.size(), d).ec == std::errc::result_out_of_range) {
    // Beyond a double (a numeric's digits): its infinity, or 0 for a tiny one.
    const std::size_t e = v.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < v.size() && v[e + 1] == '-';
    const bool negative = !v.empty() && v[0] == '-';
    d = tiny ? 0.0 : HUGE_VAL;
    if (negative) d = -d;
  }
  return d;
}

// The text rows of one result, read in order.
class PgResultReader {
 public:
  void reset(Result r) {
    result_ = std::move(r);
    row_ = -1;
    rows_ = result_ ? PQntuples(result_.get()) : 0;
  }
  bool advance() { return ++row_ < rows_; }
  bool exhausted() const { return row_ >= rows_; }
  int columnCount() const { return result_ ? PQnfields(result_.get()) : 0; }
  std::string columnName(int i) const {
    const char* n = result_ ? PQfname(result_.get(), i) : nullptr;
    return n ? n : "";
  }
  bool isNull(int i) const { return PQgetisnull(result_.get(), row_, i) != 0; }
  std::string text(int i) const { return std::string(textView(i)); }
  std::string_view textView(int i) const {
    return {PQgetvalue(result_.get(), row_, i), static_cast<std::size_t>(PQgetlength(result_.get(), row_, i))};
  }
  // A NULL reads as an empty text: only an empty one needs asking whether
  // it is NULL (every column of every row read ahead comes this way).
  bool textUnlessNull(int i, std::string_view& text) const {
    text = textView(i);
    return !text.empty() || PQgetisnull(result_.get(), row_, i) == 0;
  }
  // The server writes numbers the same way whatever the locale this process
  // runs in (a decimal comma): read them so too.
  std::int64_t integer(int i) const {
    const std::string_view v = textView(i);
    if (v == "t") return 1;  // booleans
    if (v.find_first_of(".eE") != std::string_view::npos) return static_cast<std::int64_t>(realOf(v));
    std::int64_t n = 0;
    if (std::from_chars(v.data(), v.data() + v.size(), n).ec == std::errc::result_out_of_range) {
      n = !v.empty() && v[0] == '-' ? INT64_MIN : INT64_MAX;
    }
    return n;
  }
  double real(int i) const { return realOf(textView(i)); }

 private:
  Result result_{nullptr, &PQclear};
  int row_ = -1;
  int rows_ = 0;
};

// A cursor whose current row stands in a result: the values of the row are
// read the same way whatever brought the result.
class PgReaderCursor : public Cursor {
 public:
  int columnCount() const override {
    ensureColumns();
    return reader_.columnCount();
  }
  std::string columnName(int i) const override {
    ensureColumns();
    return reader_.columnName(i);
  }
  bool isNull(int i) const override { return reader_.isNull(i); }
  std::string text(int i) const override { return reader_.text(i); }
  std::string_view textView(int i) const override { return reader_.textView(i); }
  bool textUnlessNull(int i, std::string_view& text) const override { return reader_.textUnlessNull(i, text); }
  std::int64_t integer(int i) const override { return reader_.integer(i); }
  double real(int i) const override { return reader_.real(i); }

 protected:
  // A cursor that reads its first result late brings it in for the names.
  virtual void ensureColumns() const {}
  PgResultReader reader_;
};

class PgCursor : public PgReaderCursor {
 public:
  explicit PgCursor(Result r) { reader_.reset(std::move(r)); }
  bool next() override { return reader_.advance(); }
};

// A server-side cursor fetched batchRows rows at a time.
class PgStreamCursor : public PgReaderCursor {
 public:
  PgStreamCursor(std::shared_ptr<PgSession> session, std::string name, std::string sql, int batchRows,
                 bool held = false)
      : held_(held),
        session_(std::move(session)),
        name_(std::move(name)),
        sql_(std::move(sql)),
        batchRows_(batchRows > 0 ? batchRows : 1000),
        fetch_("FETCH " + std::to_string(batchRows_) + " FROM " + name_),
        generation_(session_->transactionGeneration) {}
  ~PgStreamCursor() override {
    session_->settle();
    if (!held_) {
      session_->closeStream(generation_, name_);
    } else if (PQtransactionStatus(session_->conn) != PQTRANS_INERROR) {
      Result r(PQexec(session_->conn, ("CLOSE " + name_).c_str()), &PQclear);
    }
  }
  bool next() override {
    if (reader_.advance()) return true;
    if (finished_) return false;
    fetchBatch();
    return reader_.advance();
  }

 private:
  void fetchBatch() {
    if (!held_ && generation_ != session_->transactionGeneration) {
      finished_ = true;
      throw DataError("la lectura se interrumpió: terminó la transacción en que se leía", sql_);
    }
    Result r(nullptr, &PQclear);
    if (stored_) {
      r = std::move(stored_);
    } else if (sent_) {
      r = collect();
    } else {
      session_->settle();
      r.reset(PQexec(session_->conn, fetch_.c_str()));
    }
    fetched_ = true;
    try {
      session_->check(r.get(), sql_);
    } catch (...) {
      finished_ = true;
      throw;
    }
    // A short batch is the last one: no need to ask again.
    if (PQntuples(r.get()) < batchRows_) finished_ = true;
    reader_.reset(std::move(r));
    sendAhead();
  }

 public:
  // Another command needs the connection: take the batch on its way now and
  // keep it for when this stream's rows run out.
  void settleAhead() { stored_ = collect(); }

 private:
  // The server computes the next batch while this one is being read.
  void sendAhead() {
    if (finished_ || (!held_ && generation_ != session_->transactionGeneration)) return;
    if (PQsendQuery(session_->conn, fetch_.c_str()) != 1) return;  // told by the next plain fetch
    sent_ = true;
    session_->ahead = this;
  }
  Result collect() {
    Result r(nullptr, &PQclear);
    if (!sent_) return r;
    while (PGresult* next = PQgetResult(session_->conn)) {
      if (!r) r.reset(next);
      else PQclear(next);
    }
    sent_ = false;
    session_->ahead = nullptr;
    return r;
  }
  // Column names before the first row: fetch the first batch early.
  void ensureColumns() const override {
    if (!fetched_) const_cast<PgStreamCursor*>(this)->fetchBatch();
  }
  bool held_;  // WITH HOLD: outside any transaction, not counted among the streams
  std::shared_ptr<PgSession> session_;
  std::string name_, sql_;
  int batchRows_;
  std::string fetch_;
  unsigned generation_;
  bool fetched_ = false, finished_ = false;
  bool sent_ = false;                   // the next FETCH is on its way
  Result stored_{nullptr, &PQclear};  // the batch taken early by settleAhead()
};

// A plain query read row by row: no server-side cursor, so the server may
// plan it like any query (in parallel), and rows come as the server makes
// them. The connection carries nothing else until the last row.
class PgRowCursor : public PgReaderCursor {
 public:
  PgRowCursor(std::shared_ptr<PgSession> session, std::string sql)
      : session_(std::move(session)), sql_(std::move(sql)) {
    session_->alone = this;
  }
  ~PgRowCursor() override { abandon(); }
  bool next() override {
    if (row_ && reader_.advance()) return true;
    if (over_) {
      if (!error_.empty()) throw DataError(error_, sql_);
      return false;
    }
    Result r = nextResult();
    if (!r) return false;
    reader_.reset(std::move(r));
    row_ = true;
    return reader_.advance();
  }

  // Another command needs the connection (or the cursor goes): what is left
  // of the rows is read and dropped, and a later next() says so.
  void abandon() {
    if (over_) return;
    while (PGresult* r = PQgetResult(session_->conn)) PQclear(r);
    finish("la lectura se interrumpió: otra orden ocupó la conexión");
  }

 private:
  // The next row's result; null at the end. Throws on an error.
  Result nextResult() {
    Result r(PQgetResult(session_->conn), &PQclear);
    if (!r) {
      finish("");
      return r;
    }
    const ExecStatusType st = PQresultStatus(r.get());
    if (st == PGRES_SINGLE_TUPLE) return r;
    // The closing result (no rows) or an error: the rest is read to its end.
    std::string text;
    DataFault fault = DataFault::Other;
    if (st != PGRES_TUPLES_OK) {
      text = trimMessage(PQresultErrorMessage(r.get()));
      fault = pgFault(r.get(), session_->conn);
    }
    r.reset();
    while (PGresult* rest = PQgetResult(session_->conn)) PQclear(rest);
    finish("");
    if (!text.empty()) throw DataError(text, sql_, fault);
    return r;
  }
  void finish(std::string error) {
    over_ = true;
    error_ = std::move(error);
    if (session_->alone == this) session_->alone = nullptr;
  }
  void ensureColumns() const override {
    if (row_ || over_) return;
    auto* self = const_cast<PgRowCursor*>(this);
    Result r = self->nextResult();
    if (!r) return;
    // The first row is kept for next(): the reader stands before it.
    self->reader_.reset(std::move(r));
    self->row_ = true;
  }
  std::shared_ptr<PgSession> session_;
  std::string sql_;
  bool row_ = false;   // reader_ holds a row result
  bool over_ = false;  // no more results on the connection
  std::string error_;
};

// A plain query read row by row by a thread of its own, on a connection of
// its own, and handed over in chunks of rows: the server plans it like any
// query (in parallel) and makes its rows while the caller works on the ones
// before, and the caller's connection stays free for other commands. The
// rows stay the server's results, so they read as any other cursor's do.
class PgBesideCursor : public PgReaderCursor {
 public:
  struct Query {
    std::string sql, numbered;
    std::vector<std::string> values;
    std::vector<bool> nulls;
    std::vector<Oid> types;
  };
  PgBesideCursor(std::shared_ptr<PgSession> owner, std::shared_ptr<PgSession> sibling, Query query)
      : owner_(std::move(owner)), sibling_(std::move(sibling)), query_(std::move(query)) {
    {
      std::lock_guard lock(owner_->besideLock);
      owner_->beside.push_back(sibling_->cancel);
    }
    thread_ = std::thread([this] { run(); });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return opened_ || finished_; });
    if (!opened_ && error_) {
      DataError refused = *error_;
      lock.unlock();
      end();
      throw refused;
    }
  }
  ~PgBesideCursor() override { end(); }
  PgBesideCursor(const PgBesideCursor&) = delete;
  PgBesideCursor& operator=(const PgBesideCursor&) = delete;

  bool next() override {
    if (taken_ < current_.size()) {
      reader_.reset(std::move(current_[taken_++]));
      return reader_.advance();
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !ready_.empty() || finished_; });
    if (ready_.empty()) {
      current_.clear();
      taken_ = 0;
      reader_.reset(Result(nullptr, &PQclear));
      if (error_) throw DataError(*error_);
      return false;
    }
    current_ = std::move(ready_.front());
    ready_.pop_front();
    lock.unlock();
    changed_.notify_all();
    taken_ = 1;
    reader_.reset(std::move(current_[0]));
    return reader_.advance();
  }
  int columnCount() const override { return static_cast<int>(names_.size()); }
  std::string columnName(int i) const override { return names_.at(static_cast<std::size_t>(i)); }

 private:
  using Chunk = std::vector<Result>;
  // A row's result holds the column descriptions too (some kilobytes for a
  // wide row): a few hundred rows ahead keep the server busy enough.
  static constexpr std::size_t kRowsPerChunk = 64;
  static constexpr std::size_t kChunksAhead = 4;

  // Errors before the first row the database gives for the statement itself
  // (its words, its tables, the user's rights) are told by the constructor,
  // as a refused statement; the others, met while making rows, by next().
  static bool refusesStatement(const PGresult* r) {
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    if (!state || !*state) return true;
    return std::strncmp(state, "42", 2) == 0 || std::strncmp(state, "0A", 2) == 0;
  }

  void run() {
    PGconn* conn = sibling_->conn;
    std::vector<const char*> pointers(query_.values.size());
    for (std::size_t i = 0; i < pointers.size(); ++i)
      pointers[i] = query_.nulls[i] ? nullptr : query_.values[i].c_str();
    if (PQsendQueryParams(conn, query_.numbered.c_str(), static_cast<int>(pointers.size()), query_.types.data(),
                          pointers.data(), nullptr, nullptr, 0) != 1 ||
        PQsetSingleRowMode(conn) != 1) {
      fail(DataError(trimMessage(PQerrorMessage(conn)), query_.sql, pgFault(nullptr, conn)), true);
      drain();
      return;
    }
    Chunk chunk;
    bool first = true, going = true;
    while (PGresult* raw = PQgetResult(conn)) {
      Result r(raw, &PQclear);
      const ExecStatusType st = PQresultStatus(raw);
      if (st != PGRES_SINGLE_TUPLE && st != PGRES_TUPLES_OK) {
        std::string text = trimMessage(PQresultErrorMessage(raw));
        if (text.empty()) text = trimMessage(PQerrorMessage(conn));
        fail(DataError(text, query_.sql, pgFault(raw, conn)), first && refusesStatement(raw));
        going = false;
        break;
      }
      if (first) {
        first = false;
        open(raw);
      }
      if (st == PGRES_SINGLE_TUPLE) {
        chunk.push_back(std::move(r));
        if (chunk.size() == kRowsPerChunk) {
          going = hand(chunk);
          if (!going) break;
        }
      }
    }
    if (going && !chunk.empty()) going = hand(chunk);
    if (going) clean_ = PQstatus(conn) == CONNECTION_OK;
    drain();
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    changed_.notify_all();
  }
  // The columns, from the first result; the constructor may return.
  void open(const PGresult* r) {
    std::vector<std::string> names;
    for (int i = 0; i < PQnfields(r); ++i) names.emplace_back(PQfname(r, i));
    {
      std::lock_guard lock(mutex_);
      names_ = std::move(names);
      opened_ = true;
    }
    changed_.notify_all();
  }
  void fail(DataError error, bool refused) {
    std::lock_guard lock(mutex_);
    error_.emplace(std::move(error));
    if (!refused) opened_ = true;
  }
  // What is left of the results: the connection is free again after it.
  void drain() {
    while (PGresult* r = PQgetResult(sibling_->conn)) PQclear(r);
    std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
  }
  bool hand(Chunk& chunk) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return ready_.size() < kChunksAhead || stop_; });
    if (stop_) return false;
    ready_.push_back(std::move(chunk));
    chunk = Chunk();
    chunk.reserve(kRowsPerChunk);
    lock.unlock();
    changed_.notify_all();
    return true;
  }
  // Stops the thread (the server's work with it, when it is still making
  // rows) and gives the connection back to its owner for the next stream
  // when its query ended cleanly.
  void end() {
    bool running;
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
      running = !finished_;
    }
    changed_.notify_all();
    if (running && sibling_->cancel) {
      char message[256];
      PQcancel(sibling_->cancel, message, sizeof message);
    }
    if (thread_.joinable()) thread_.join();
    {
      std::lock_guard lock(owner_->besideLock);
      auto& list = owner_->beside;
      list.erase(std::remove(list.begin(), list.end(), sibling_->cancel), list.end());
    }
    ready_.clear();
    current_.clear();
    // One kept for the next stream of a run; more would stay open on the
    // server for as long as this connection lives, doing nothing.
    constexpr std::size_t kIdleKept = 1;
    if (clean_ && !running && PQtransactionStatus(sibling_->conn) == PQTRANS_IDLE &&
        owner_->idle.size() < kIdleKept) {
      owner_->idle.push_back(std::move(sibling_));
    }
    sibling_.reset();
  }

  std::shared_ptr<PgSession> owner_, sibling_;
  const Query query_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Chunk> ready_;
  std::vector<std::string> names_;
  bool opened_ = false, finished_ = false, stop_ = false;
  bool clean_ = false;  // every row came and the connection is sound
  std::optional<DataError> error_;
  Chunk current_;
  std::size_t taken_ = 0;  // rows of current_ handed to the reader
  std::thread thread_;
};

void PgSession::settle() {
  if (ahead) ahead->settleAhead();
  if (alone) alone->abandon();
}

bool isSelect(const std::string& sql) {
  std::size_t i = 0;
  while (i < sql.size() && (std::isspace(static_cast<unsigned char>(sql[i])) || sql[i] == '(')) ++i;
  std::string word;
  while (i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i]))) {
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i++])));
  }
  return word == "SELECT" || word == "WITH" || word == "VALUES" || word == "TABLE";
}

class PgStatement : public Statement {
 public:
  PgStatement(std::shared_ptr<PgSession> session, std::string sql)
      : session_(std::move(session)), sql_(std::move(sql)) {
    int n = 0;
    numbered_ = numberPlaceholders(sql_, &n);
    values_.resize(n);
    nulls_.assign(n, true);
    types_.assign(n, 0);
  }
  ~PgStatement() override {
    if (!name_.empty() && session_->conn) session_->settle();
    if (!name_.empty() && session_->conn && PQtransactionStatus(session_->conn) != PQTRANS_INERROR) {
      Result r(PQexec(session_->conn, ("DEALLOCATE " + name_).c_str()), &PQclear);
    }
  }
  void bind(int index, const Param& value) override {
    if (index < 1 || index > static_cast<int>(values_.size())) {
      throw DataError("parámetro " + std::to_string(index) + " fuera de rango", sql_);
    }
    std::size_t k = static_cast<std::size_t>(index - 1);
    nulls_[k] = false;
    Oid type = 0;
    if (std::holds_alternative<std::monostate>(value)) {
      nulls_[k] = true;
      values_[k].clear();
    } else if (auto* i = std::get_if<std::int64_t>(&value)) {
      values_[k] = std::to_string(*i);
      type = kInt8;
    } else if (auto* d = std::get_if<double>(&value)) {
      values_[k] = realText(*d);
      type = kFloat8;
    } else {
      values_[k] = std::get<std::string>(value);
    }
    if (name_.empty() && type != 0) types_[k] = type;
  }
  void execute() override { run(); }
  std::unique_ptr<Cursor> query() override { return std::make_unique<PgCursor>(run()); }
  std::unique_ptr<Cursor> stream(int batchRows) override {
    if (!isSelect(sql_)) return query();
    session_->openStream();
    const unsigned generation = session_->transactionGeneration;
    std::string cursorName = session_->newName("qaru_c");
    Result r = declare(cursorName, "NO SCROLL CURSOR FOR ");
    try {
      session_->check(r.get(), sql_);
    } catch (...) {
      session_->closeStream(generation, cursorName);  // a no-op when the error ended the transaction
      throw;
    }
    return std::make_unique<PgStreamCursor>(session_, std::move(cursorName), sql_, batchRows);
  }
  std::unique_ptr<Cursor> streamAlone(int batchRows) override {
    if (!isSelect(sql_)) return query();
    if (session_->owner != PgSession::Owner::None) return stream(batchRows);
    auto pointers = valuePointers();
    session_->settle();
    if (PQsendQueryParams(session_->conn, numbered_.c_str(), static_cast<int>(values_.size()), types_.data(),
                          pointers.data(), nullptr, nullptr, 0) != 1 ||
        PQsetSingleRowMode(session_->conn) != 1) {
      std::string text = trimMessage(PQerrorMessage(session_->conn));
      while (PGresult* r = PQgetResult(session_->conn)) PQclear(r);
      throw DataError(text, sql_, pgFault(nullptr, session_->conn));
    }
    return std::make_unique<PgRowCursor>(session_, sql_);
  }
  std::unique_ptr<Cursor> streamBeside(int batchRows) override {
    if (!isSelect(sql_) || session_->owner != PgSession::Owner::None || session_->url.empty())
      return stream(batchRows);
    std::shared_ptr<PgSession> sibling;
    if (!session_->idle.empty()) {
      sibling = std::move(session_->idle.back());
      session_->idle.pop_back();
    } else {
      try {
        sibling = openSession(session_->url);
      } catch (const DataError&) {
        return stream(batchRows);  // the server would rather not: the rows are read here
      }
    }
    return std::make_unique<PgBesideCursor>(session_, std::move(sibling),
                                            PgBesideCursor::Query{sql_, numbered_, values_, nulls_, types_});
  }
  // With no transaction open, a cursor WITH HOLD: the server computes the
  // rows at once and keeps them for later fetches, holding no transaction.
  std::unique_ptr<Cursor> holdStream(int batchRows) override {
    if (!isSelect(sql_) || session_->owner != PgSession::Owner::None) return stream(batchRows);
    std::string cursorName = session_->newName("qaru_h");
    Result r = declare(cursorName, "NO SCROLL CURSOR WITH HOLD FOR ");
    session_->check(r.get(), sql_);
    return std::make_unique<PgStreamCursor>(session_, std::move(cursorName), sql_, batchRows, true);
  }

 private:
  static std::string realText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // The shortest text that reads back as the same number, with a point
    // whatever the locale.
    char buffer[32];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, r.ptr);
  }
  // DECLARE name KIND the statement, with the bound values; checked by the caller.
  Result declare(const std::string& cursorName, const char* kind) {
    const std::string sql = "DECLARE " + cursorName + " " + kind + numbered_;
    auto pointers = valuePointers();
    session_->settle();
    return Result(PQexecParams(session_->conn, sql.c_str(), static_cast<int>(values_.size()), types_.data(),
                               pointers.data(), nullptr, nullptr, 0),
                  &PQclear);
  }
  std::vector<const char*> valuePointers() const {
    std::vector<const char*> p(values_.size());
    for (std::size_t i = 0; i < values_.size(); ++i) p[i] = nulls_[i] ? nullptr : values_[i].c_str();
    return p;
  }
  // Prepared on first use, when the bound values tell the numeric types of
  // placeholders the server could not infer ("? IS NULL", "SELECT ?").
  void ensurePrepared() {
    if (!name_.empty()) return;
    std::string name = session_->newName("qaru_s");
    session_->settle();
    Result r(PQprepare(session_->conn, name.c_str(), numbered_.c_str(), static_cast<int>(types_.size()),
                       types_.data()),
             &PQclear);
    session_->check(r.get(), sql_);
    name_ = std::move(name);
  }
  // The first run sends the statement with its values in one exchange; a
  // statement run again is prepared then, once, and reused from there on. A
  // statement run once (most are) so costs the server one message and no
  // DEALLOCATE.
  Result run() {
    auto pointers = valuePointers();
    Result r(nullptr, &PQclear);
    if (name_.empty() && !ranOnce_) {
      session_->settle();
      r.reset(PQexecParams(session_->conn, numbered_.c_str(), static_cast<int>(values_.size()), types_.data(),
                           pointers.data(), nullptr, nullptr, 0));
      ranOnce_ = true;
    } else {
      ensurePrepared();
      session_->settle();
      r.reset(PQexecPrepared(session_->conn, name_.c_str(), static_cast<int>(values_.size()), pointers.data(),
                             nullptr, nullptr, 0));
    }
    session_->check(r.get(), sql_);
    return r;
  }

  std::shared_ptr<PgSession> session_;
  std::string sql_, numbered_, name_;
  std::vector<std::string> values_;
  std::vector<bool> nulls_;
  std::vector<Oid> types_;
  bool ranOnce_ = false;
};

class PgConnection : public Connection {
 public:
  explicit PgConnection(std::shared_ptr<PgSession> s) : s_(std::move(s)) {}
  Dialect dialect() const override { return Dialect::Postgres; }
  std::unique_ptr<Statement> prepare(const std::string& sql) override {
    return std::make_unique<PgStatement>(s_, sql);
  }
  void begin() override {
    using Owner = PgSession::Owner;
    if (s_->owner == Owner::Streams && !s_->callerSavepoint) {
      s_->exec("SAVEPOINT qaru_caller");
      s_->callerSavepoint = true;
    } else if (s_->owner == Owner::None) {
      s_->exec("BEGIN");
      s_->owner = Owner::Caller;
    } else {
      throw DataError("ya hay una transacción abierta", "BEGIN");
    }
  }
  void commit() override { finish(true); }
  void rollback() override { finish(false); }
  bool inTransaction() const override {
    return s_->owner == PgSession::Owner::Caller || s_->callerSavepoint;
  }
  // The streams' own transaction carries what is written while they read.
  bool mayHoldUncommitted() const override {
    return inTransaction() || s_->owner == PgSession::Owner::Streams;
  }
  std::unique_ptr<Connection> openSibling() const override { return openPostgres(s_->url); }
  void interrupt() override {
    char message[256];
    if (s_->cancel) PQcancel(s_->cancel, message, sizeof message);
    std::lock_guard lock(s_->besideLock);
    for (PGcancel* beside : s_->beside) PQcancel(beside, message, sizeof message);
  }

 private:
  void finish(bool commit) {
    using Owner = PgSession::Owner;
    if (s_->callerSavepoint) {
      s_->callerSavepoint = false;
      s_->exec(commit ? "RELEASE SAVEPOINT qaru_caller" : "ROLLBACK TO SAVEPOINT qaru_caller");
      if (!commit) s_->exec("RELEASE SAVEPOINT qaru_caller");
      if (s_->openStreams == 0) {
        s_->exec("COMMIT");
        s_->endTransaction();
      }
      return;
    }
    if (s_->owner != Owner::Caller) throw DataError("no hay una transacción abierta", commit ? "COMMIT" : "ROLLBACK");
    s_->endTransaction();
    s_->exec(commit ? "COMMIT" : "ROLLBACK");
  }
  std::shared_ptr<PgSession> s_;
};

void ignoreNotice(void*, const char*) {}

std::shared_ptr<PgSession> openSession(const std::string& url) {
  auto session = std::make_shared<PgSession>();
  // The encoding goes with the connection request rather than as a command
  // after it; it comes after the URL so that the URL cannot change it.
  const char* keywords[] = {"dbname", "client_encoding", nullptr};
  const char* values[] = {url.c_str(), "UTF8", nullptr};
  session->conn = PQconnectdbParams(keywords, values, 1);
  if (PQstatus(session->conn) != CONNECTION_OK) {
    // libpq may repeat the connection text, password and all: what it says
    // goes to the log without it, the user reads why in Spanish.
    const std::string said = hidePassword(trimMessage(PQerrorMessage(session->conn)), url);
    log::warning("PostgreSQL: " + said);
    throw DataError("No se pudo conectar con la base de datos PostgreSQL: " + connectReason(said), "");
  }
  PQsetNoticeProcessor(session->conn, ignoreNotice, nullptr);
  session->url = url;
  session->cancel = PQgetCancel(session->conn);
  // Streams are read to their end: plan them for the whole result, not the
  // first rows. Both settings in one exchange.
  session->exec("SET DateStyle = ISO, YMD; SET cursor_tuple_fraction = 1.0");
  return session;
}

}  // namespace

std::unique_ptr<Connection> openPostgres(const std::string& url) {
  return std::make_unique<PgConnection>(openSession(url));
}

}  // namespace qaru::data
