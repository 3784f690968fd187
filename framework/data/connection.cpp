/*
 * Implements the parts of the database interface that do not depend on a driver: opening a
 * connection from its address, running one-shot statements, guarding transactions and wording
 * errors for people. The one-shot calls prepare, bind and run a statement; those that return rows
 * wrap cursor and statement together, so the caller holds a single object. Everything else goes
 * through the virtual methods of the SQLite or PostgreSQL connection chosen in openConnection().
 */
#include "framework/data/connection.hpp"

#include "framework/data/database_url.hpp"
#include "framework/data/postgres_connection.hpp"
#include "framework/data/sqlite_connection.hpp"
#include "framework/runtime/log.hpp"

namespace qaru::data {

namespace {

// Connection::query keeps its statement alive for as long as the cursor reads.
class OwningCursor : public Cursor {
 public:
  OwningCursor(std::unique_ptr<Statement> statement, std::unique_ptr<Cursor> cursor)
      : statement_(std::move(statement)), cursor_(std::move(cursor)) {}
  ~OwningCursor() override {
    cursor_.reset();  // the cursor goes before the statement it reads from
  }
  bool next() override { return cursor_->next(); }
  int columnCount() const override { return cursor_->columnCount(); }
  std::string columnName(int i) const override { return cursor_->columnName(i); }
  bool isNull(int i) const override { return cursor_->isNull(i); }
  std::string text(int i) const override { return cursor_->text(i); }
  std::string_view textView(int i) const override { return cursor_->textView(i); }
  std::int64_t integer(int i) const override { return cursor_->integer(i); }
  double real(int i) const override { return cursor_->real(i); }

 private:
  std::unique_ptr<Statement> statement_;
  std::unique_ptr<Cursor> cursor_;
};

// Parameters are numbered from 1 while the vector counts from 0: params[0] is bound as 1,
// params[2] as 3.
void bindAll(Statement& statement, const Params& params) {
  for (std::size_t i = 0; i < params.size(); ++i) statement.bind(static_cast<int>(i) + 1, params[i]);
}

}  // namespace

// Only an Own fault shows its stored text; the others get a fixed sentence, so a driver's words
// never reach the person through here. Other, and a value outside the enum, fall through to the
// general sentence at the end.
std::string DataError::userText() const {
  switch (fault_) {
    case DataFault::Own:
      return driverText_;
    case DataFault::Connection:
      return "se perdió la conexión con la base de datos, o no se pudo establecer";
    case DataFault::Busy:
      return "la base de datos está ocupada por otro trabajo; intente de nuevo";
    case DataFault::ReadOnly:
      return "la base de datos solo admite lectura";
    case DataFault::Permission:
      return "el usuario de la base de datos no tiene permiso para esta operación";
    case DataFault::MissingObject:
      return "a la base de datos le falta una tabla o una columna que se necesita";
    case DataFault::DiskFull:
      return "el disco de la base de datos está lleno";
    case DataFault::Damaged:
      return "el archivo no es una base de datos o está dañado";
    case DataFault::Cancelled:
      return "la operación en la base de datos se interrumpió";
    case DataFault::Conflict:
      return "los datos chocan con una fila existente o con una regla de la tabla";
    case DataFault::Other:
      break;
  }
  return "la base de datos rechazó la operación";
}

std::string messageFor(const std::exception& error) {
  const auto* data = dynamic_cast<const DataError*>(&error);
  if (!data) return error.what();
  // Logged here because userText() drops the driver's words for these faults. For Own the person
  // already sees the full text.
  if (data->fault() != DataFault::Own) log::warning(std::string("base de datos: ") + data->what());
  return data->userText();
}

// The defaults form a chain: the three variants below call stream(), and stream() calls query(). A
// driver that overrides only stream() therefore changes all four, and one that overrides none
// reads everything through query().
std::unique_ptr<Cursor> Statement::stream(int /*batchRows*/) { return query(); }
std::unique_ptr<Cursor> Statement::holdStream(int batchRows) { return stream(batchRows); }
std::unique_ptr<Cursor> Statement::streamAlone(int batchRows) { return stream(batchRows); }
std::unique_ptr<Cursor> Statement::streamBeside(int batchRows) { return stream(batchRows); }

void Connection::execute(const std::string& sql, const Params& params) {
  auto statement = prepare(sql);
  bindAll(*statement, params);
  statement->execute();
}

std::unique_ptr<Cursor> Connection::query(const std::string& sql, const Params& params) {
  auto statement = prepare(sql);
  bindAll(*statement, params);
  auto cursor = statement->query();
  // Moving the unique_ptr leaves the Statement at the same address, so the cursor just made from
  // it stays valid.
  return std::make_unique<OwningCursor>(std::move(statement), std::move(cursor));
}

std::unique_ptr<Cursor> Connection::stream(const std::string& sql, const Params& params, int batchRows) {
  auto statement = prepare(sql);
  bindAll(*statement, params);
  auto cursor = statement->stream(batchRows);
  return std::make_unique<OwningCursor>(std::move(statement), std::move(cursor));
}

// If begin() throws, the object was never built and its destructor does not run, so no rollback()
// follows a transaction that did not start.
Transaction::Transaction(Connection& connection) : connection_(&connection) { connection_->begin(); }

Transaction::~Transaction() {
  // Null once commit() has been called, whether or not that commit succeeded.
  if (!connection_) return;
  try {
    connection_->rollback();
  } catch (...) {
    // A destructor cannot report; the work is not committed either way.
  }
}

void Transaction::commit() {
  if (!connection_) return;
  Connection* c = connection_;
  // Cleared before the call, so an exception from commit() leaves the destructor nothing to roll
  // back, and a second commit() does nothing.
  connection_ = nullptr;
  c->commit();
}

std::unique_ptr<Connection> openConnection(const std::string& url) {
  DatabaseTarget target = parseDatabaseUrl(url);
  if (target.kind == DatabaseKind::Postgres) return openPostgres(target.target);
  return openSqlite(target.target);
}

std::unique_ptr<Connection> siblingFor(Connection& connection) {
  if (connection.mayHoldUncommitted()) return nullptr;
  try {
    // Null from openSibling() passes straight through, and a DataError becomes null too, so
    // callers have one case to handle. Other exceptions still reach the caller.
    return connection.openSibling();
  } catch (const DataError&) {
    return nullptr;
  }
}

}  // namespace qaru::data
