#include "framework/data/postgres_connection.hpp"

namespace qaru::data {

std::string numberPlaceholders(const std::string& sql, int* count) {
  std::string out;
  out.reserve(sql.size() + 16);
  int n = 0;
  std::size_t i = 0;
  const std::size_t size = sql.size();
  auto copyQuoted = [&](char quote) {
    // Copies from the opening quote to the closing one; a doubled quote is
    // an escaped quote inside.
    out += sql[i++];
    while (i < size) {
      char c = sql[i++];
      out += c;
      if (c == quote) {
        if (i < size && sql[i] == quote) {
          out += sql[i++];
        } else {
          return;
        }
      }
    }
  };
  while (i < size) {
    char c = sql[i];
    if (c == '\'' || c == '"') {
      copyQuoted(c);
    } else if (c == '-' && i + 1 < size && sql[i + 1] == '-') {
      std::size_t end = sql.find('\n', i);
      if (end == std::string::npos) end = size;
      out.append(sql, i, end - i);
      i = end;
    } else if (c == '/' && i + 1 < size && sql[i + 1] == '*') {
      std::size_t end = sql.find("*/", i + 2);
      end = end == std::string::npos ? size : end + 2;
      out.append(sql, i, end - i);
      i = end;
    } else if (c == '?') {
      out += '$';
      out += std::to_string(++n);
      ++i;
    } else {
      out += c;
      ++i;
    }
  }
  if (count) *count = n;
  return out;
}

}  // namespace qaru::data
