/*
 * Builds the statements that create a table and its indexes from its definition, and asks the
 * database's catalogue which tables exist. createTable joins the two builders, each of which
 * checks the definition before indexing into it. The catalogue questions differ by dialect, but
 * both ways ignore the letter case of plain names.
 */
#include "framework/data/sql_ddl.hpp"

#include <algorithm>
#include <cctype>
#include <set>

#include "framework/data/record_io.hpp"

namespace qaru::data {

std::string columnType(const FieldDef& field, Dialect dialect) {
  const bool pg = dialect == Dialect::Postgres;
  switch (field.type) {
    case FieldType::CString:
    case FieldType::String:
      if (!pg) return "TEXT NOT NULL DEFAULT ''";
      // PostgreSQL refuses VARCHAR(0), so a field of width 0 still gets one character.
      return "VARCHAR(" + std::to_string(std::max(1, field.width())) + ") COLLATE \"C\" NOT NULL DEFAULT ''";
    case FieldType::Real:
      return pg ? "DOUBLE PRECISION NOT NULL DEFAULT 0" : "REAL NOT NULL DEFAULT 0";
    case FieldType::Date:
      // Dates alone may be NULL, since that is how the blank day is stored.
      return pg ? "DATE" : "TEXT";
    default:
      return "INTEGER NOT NULL DEFAULT 0";
  }
}

std::string createTableSql(const TableDef& table, Dialect dialect) {
  checkTableDef(table);
  std::string sql = "CREATE TABLE " + table.name + " (";
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    if (i) sql += ", ";
    sql += table.columns[i] + " " + columnType(table.record->fields[i], dialect);
  }
  return sql + ")";
}

std::vector<std::string> createIndexSql(const TableDef& table, Dialect dialect) {
  checkTableDef(table);
  std::vector<std::string> list;
  for (const KeyDef& key : table.keys) {
    // A unique key K of table T over columns A and B, with B a date, gives on PostgreSQL: CREATE
    // UNIQUE INDEX T_K ON T (A, B NULLS FIRST).
    std::string sql = std::string("CREATE ") + (key.unique ? "UNIQUE " : "") + "INDEX " + table.name + "_" +
                      key.name + " ON " + table.name + " (";
    for (std::size_t i = 0; i < key.fields.size(); ++i) {
      if (i) sql += ", ";
      int f = key.fields[i];
      sql += table.columns[static_cast<std::size_t>(f)];
      // PostgreSQL can use an index for an ORDER BY only when their NULL placement agrees, so both
      // should take it from nullsFirst.
      sql += nullsFirst(dialect, table.record->fields[static_cast<std::size_t>(f)]);
    }
    list.push_back(sql + ")");
  }
  return list;
}

// The table must exist before its indexes. No transaction is opened here: a caller who wants all
// or nothing puts one around the call.
void createTable(Connection& connection, const TableDef& table) {
  connection.execute(createTableSql(table, connection.dialect()));
  for (const auto& sql : createIndexSql(table, connection.dialect())) connection.execute(sql);
}

// The table's indexes go with it on both databases.
void dropTable(Connection& connection, const TableDef& table) {
  connection.execute("DROP TABLE IF EXISTS " + table.name);
}

bool tableExists(Connection& db, const std::string& table) {
  if (db.dialect() == Dialect::Postgres) {
    // to_regclass gives NULL for an unknown name instead of an error, and folds an unquoted name
    // to lower case as CREATE TABLE does.
    auto c = db.query("SELECT CASE WHEN to_regclass(?) IS NULL THEN 0 ELSE 1 END", {table});
    return c->next() && c->integer(0) == 1;
  }
  std::string name = table;
  // SQLite keeps a name as its CREATE wrote it, so both sides are raised to upper case. The
  // unsigned char keeps bytes above 127 from reaching toupper as negative numbers.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  auto c = db.query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND upper(name) = ?", {name});
  return c->next();
}

std::vector<std::string> missingTables(Connection& db, const std::vector<std::string>& tables) {
  std::vector<std::string> missing;
  if (tables.empty()) return missing;
  if (db.dialect() == Dialect::Postgres) {
    std::string names;
    // The names travel as one parameter, "A,B,C", and are split again by the query, so no name may
    // contain a comma.
    for (const std::string& t : tables) names += (names.empty() ? "" : ",") + t;
    // WITH ORDINALITY numbers the names as they were sent, which lets ORDER BY keep the caller's
    // order.
    auto c = db.query(
        "SELECT x.n FROM unnest(string_to_array(?, ',')) WITH ORDINALITY AS x(n, i) "
        "WHERE to_regclass(x.n) IS NULL ORDER BY x.i",
        {names});
    while (c->next()) missing.push_back(c->text(0));
    return missing;
  }
  std::set<std::string> present;
  auto c = db.query("SELECT upper(name) FROM sqlite_master WHERE type = 'table'");
  while (c->next()) present.insert(c->text(0));
  for (const std::string& t : tables) {
    std::string name = t;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    // The upper-case copy serves only the search; the caller gets the name back in its own
    // spelling.
    if (!present.count(name)) missing.push_back(t);
  }
  return missing;
}

}  // namespace qaru::data
