// Any text written as an SQL literal reads back as that text: the literal
// opens and closes where it should, and every quote and backslash inside is
// escaped, for both databases.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/liquidation/sql_text.hpp"

namespace {

// Reads a literal the way the database's lexer does; the input without NULs.
std::string readBack(const std::string& literal, bool escapeForm) {
  std::size_t i = escapeForm ? 2 : 1;
  if (literal.size() < i + 1 || literal.back() != '\'') std::abort();
  std::string out;
  for (; i + 1 < literal.size(); ++i) {
    char c = literal[i];
    if (c == '\'') {
      if (literal[i + 1] != '\'') std::abort();  // a lone quote would end the literal early
      ++i;
    } else if (escapeForm && c == '\\') {
      if (literal[i + 1] != '\\') std::abort();
      ++i;
    }
    out += c;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string expected;
  for (char c : text) {
    if (c != '\0') expected += c;
  }
  using qaru::data::Dialect;
  const std::string sqlite = qaru::liquidation::sqlLiteral(text, Dialect::Sqlite);
  if (sqlite.front() != '\'' || readBack(sqlite, false) != expected) std::abort();
  const std::string pg = qaru::liquidation::sqlLiteral(text, Dialect::Postgres);
  const bool escapeForm = pg.front() == 'E';
  if (escapeForm != (expected.find('\\') != std::string::npos)) std::abort();
  if (readBack(pg, escapeForm) != expected) std::abort();
  return 0;
}
