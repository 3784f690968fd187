#include "reports/common/own_sql_loop.hpp"

#include "framework/data/read_ahead.hpp"
#include "framework/data/record_io.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::reports {

namespace {

const FieldDef* fieldOfColumn(const data::TableDef& table, const std::string& qualified) {
  const int i = columnIndex(table, qualified);
  return i < 0 ? nullptr : &table.record->fields[static_cast<std::size_t>(i)];
}

bool isText(const FieldDef* f) {
  return f && (f->type == FieldType::CString || f->type == FieldType::String);
}

// The driver's own words, its first line: PostgreSQL goes on with the
// statement's text and a marker under it, which help no one reading a message.
std::string driverWords(const data::DataError& e) {
  const std::string& t = e.driverText();
  return clip(t.substr(0, t.find('\n')));
}

}  // namespace

int columnIndex(const data::TableDef& table, const std::string& qualified) {
  for (std::size_t i = 0; i < table.columns.size(); ++i)
    if (equalTextNoCase(table.name + "." + table.columns[i], qualified)) return static_cast<int>(i);
  return -1;
}

std::string statementRefused(const data::TableDef& table, const data::DataError& e) {
  return "La base de datos no acepta la consulta de la tabla " + table.name + ": " + driverWords(e);
}

std::string rowsNotRead(const data::TableDef& table, const data::DataError& e) {
  return "No se pudieron leer las filas de la tabla " + table.name + ": " + driverWords(e);
}

std::string orderTerm(const data::TableDef& table, const std::string& column,
                      data::Dialect dialect, const std::string& expression) {
  const FieldDef* f = fieldOfColumn(table, column);
  std::string term = expression.empty() ? column : expression;
  if (isText(f)) return term + (dialect == data::Dialect::Postgres ? " COLLATE \"C\"" : " COLLATE BINARY");
  if (f) term += data::nullsFirst(dialect, *f);
  return term;
}

SqlStatement selectStatement(const data::TableDef& table, const SqlCondition& where,
                             const std::string& shownWhere,
                             const std::vector<std::string>& orderColumns, data::Dialect dialect,
                             const std::vector<JoinedRow>& joined) {
  SqlStatement s;
  s.sql = "SELECT " + data::columnList(table, true);
  for (const JoinedRow& j : joined) s.sql += ", " + data::columnList(*j.table, true);
  s.sql += " FROM " + table.name;
  for (const JoinedRow& j : joined) s.sql += " LEFT JOIN " + j.table->name + " ON " + j.on;
  s.shown = "SELECT * FROM " + table.name;
  if (!where.empty()) {
    s.sql += "  WHERE " + where.sql;
    s.params = where.params;
    s.shown += "  WHERE " + shownWhere;
  }
  std::string order, shownOrder;
  auto add = [&](const std::string& column) {
    order += (order.empty() ? "" : ", ") + orderTerm(table, column, dialect);
  };
  for (const std::string& c : orderColumns) {
    add(c);
    shownOrder += (shownOrder.empty() ? "" : ",") + c;
  }
  for (int k : table.primaryKey) add(data::qualifiedColumn(table, k));
  if (!order.empty()) s.sql += " ORDER BY " + order;
  if (!shownOrder.empty()) s.shown += " ORDER BY " + shownOrder;
  return s;
}

OwnSqlLoop::OwnSqlLoop(data::Connection& connection, const data::TableDef& table, void* buffer,
                       bool fewRows, std::vector<JoinedRow> joined)
    : connection_(connection),
      table_(table),
      buffer_(buffer),
      fewRows_(fewRows),
      joined_(std::move(joined)) {}

OwnSqlLoop::~OwnSqlLoop() = default;

// SQLite reads a statement's rows on the thread that asks for them: a long
// statement is read ahead on a connection of its own, as a view's rows are,
// while the report works with the rows already read. (PostgreSQL reads
// beside by itself.) None where this connection may hold rows another would
// not see, or no other connection is to be had.
std::unique_ptr<data::Cursor> OwnSqlLoop::readAhead(const SqlStatement& s) {
  if (connection_.dialect() != data::Dialect::Sqlite) return nullptr;
  std::unique_ptr<data::Connection> sibling = data::siblingFor(connection_);
  if (!sibling) return nullptr;
  std::vector<data::ReadAheadCursor::Kind> kinds;
  data::ReadAheadCursor::addKinds(kinds, *table_.record);
  for (const JoinedRow& j : joined_) data::ReadAheadCursor::addKinds(kinds, *j.table->record);
  return std::make_unique<data::ReadAheadCursor>(std::move(sibling), s.sql, s.params,
                                                 std::move(kinds), 1000);
}

bool OwnSqlLoop::open(const SqlStatement& s) {
  failure_.clear();
  cursor_.reset();
  if (!fewRows_ || prepared_ != s.sql) {
    statement_.reset();
    prepared_.clear();
  }
  if (charCount(s.shown) > kStatementWidth) {
    failure_ = "La consulta de la tabla " + table_.name + " excede los 10039 caracteres permitidos";
    return false;
  }
  try {
    if (!fewRows_ && (cursor_ = readAhead(s))) return true;
    if (!statement_) {
      statement_ = connection_.prepare(s.sql);
      prepared_ = s.sql;
    }
    for (std::size_t i = 0; i < s.params.size(); ++i)
      statement_->bind(static_cast<int>(i) + 1, s.params[i]);
    cursor_ = fewRows_ ? statement_->query() : statement_->streamBeside();
  } catch (const data::DataError& e) {
    failure_ = statementRefused(table_, e);
    cursor_.reset();
    statement_.reset();
    prepared_.clear();
    return false;
  }
  return true;
}

bool OwnSqlLoop::next() {
  if (!cursor_) return false;
  try {
    if (!cursor_->next()) {
      cursor_.reset();
      return false;
    }
    const RecordDef& r = *table_.record;
    for (std::size_t i = 0; i < r.fields.size(); ++i)
      data::fieldFromColumn(r.fields[i], buffer_, *cursor_, static_cast<int>(i));
    int column = static_cast<int>(r.fields.size());
    for (const JoinedRow& j : joined_) {
      // A key column is never NULL in a row of the table: NULL there is the
      // join's "no row", and every column of it reads blank.
      const RecordDef& jr = *j.table->record;
      if (j.found)
        *j.found = j.table->primaryKey.empty() || !cursor_->isNull(column + j.table->primaryKey.front());
      for (std::size_t i = 0; i < jr.fields.size(); ++i)
        data::fieldFromColumn(jr.fields[i], j.buffer, *cursor_, column + static_cast<int>(i));
      column += static_cast<int>(jr.fields.size());
    }
  } catch (const data::DataError& e) {
    failure_ = rowsNotRead(table_, e);
    cursor_.reset();
    return false;
  }
  return true;
}

}  // namespace qaru::reports
