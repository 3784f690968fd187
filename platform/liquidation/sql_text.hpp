#pragma once
// The SQL services of the payroll-liquidation library: literals for the
// connected database (FNSQLFMT), the exchange of ':' and '.' between field
// names and column names (OCHGCAMPO) and the driver's text-concatenation
// operator (ODRIVERPEGAR).
#include <string>
#include <string_view>

#include "framework/data/connection.hpp"

namespace qaru::liquidation {

// The text as an SQL literal of the dialect, quotes included, ready to be
// placed into a statement: every single quote doubled; on PostgreSQL a text
// with a backslash is written as an escape literal (E'...') with the
// backslash doubled, so that it reads the same whatever the server's
// standard_conforming_strings says. NUL characters, which neither database
// keeps in a text, are dropped.
std::string sqlLiteral(std::string_view text, data::Dialect dialect);

// FNSQLFMT: the literal for this thread's database; SQLite's form when the
// thread has none yet.
std::string fnSqlFmt(std::string_view text);

// OCHGCAMPO: the text with every character `from` replaced by `to`. Only the
// first character of each of the two texts counts; an empty `from` changes
// nothing and an empty `to` removes nothing (the text comes back as it was).
std::string oChgCampo(std::string_view text, std::string_view from, std::string_view to);

// ODRIVERPEGAR: the operator that joins two texts in the statements of the
// database in use, "||" on both databases the module runs on. The argument
// (a driver name) does not change it.
std::string oDriverPegar(std::string_view driver);

}  // namespace qaru::liquidation
