/*
 * Builds pieces of SQL text: quoted literals in the dialect of the open database, names with one
 * character exchanged for another, and the concatenation operator.
 */
#include "platform/liquidation/sql_text.hpp"

#include "platform/dictionary/table_files.hpp"

namespace qaru::liquidation {

std::string sqlLiteral(std::string_view text, data::Dialect dialect) {
  const bool escapeForm =
      dialect == data::Dialect::Postgres && text.find('\\') != std::string_view::npos;
  std::string out;
  out.reserve(text.size() + 4);
  if (escapeForm) out += 'E';
  out += '\'';
  for (char c : text) {
    if (c == '\0') continue;
    // Both doublings write the extra character ahead of the one copied below: on PostgreSQL a\'b
    // becomes E'a\\''b'.
    if (c == '\'') out += '\'';
    if (escapeForm && c == '\\') out += '\\';
    out += c;
  }
  out += '\'';
  return out;
}

std::string fnSqlFmt(std::string_view text) {
  data::Dialect dialect = data::Dialect::Sqlite;
  try {
    dialect = dict::database().dialect();
  } catch (const data::DataError&) {
    // Before a database is open the literal is the form both databases read.
  }
  return sqlLiteral(text, dialect);
}

std::string oChgCampo(std::string_view text, std::string_view from, std::string_view to) {
  std::string out(text);
  if (from.empty() || to.empty()) return out;
  // One character replaces one, so the length never changes: EMP.AREA with "." and ":" gives
  // EMP:AREA.
  for (char& c : out) {
    if (c == from.front()) c = to.front();
  }
  return out;
}

std::string oDriverPegar(std::string_view) {
  return "||";
}

}  // namespace qaru::liquidation
