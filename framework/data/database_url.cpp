/*
 * Decides from a text which database it addresses, and masks the passwords of such an address in
 * other texts. parseDatabaseUrl() tries the forms in a fixed order: PostgreSQL URI or keyword
 * string, the sqlite: prefix, then a plain file path, and throws DataError for the rest.
 * hidePassword() uses the same keyword test to choose how to look for passwords, collects each in
 * its written and decoded forms, and replaces them with stars.
 */
#include "framework/data/database_url.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "framework/data/connection.hpp"

namespace qaru::data {

namespace {

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Only s is lowered, so suffix must be given in lower case: "DATA.DB" matches ".db".
bool endsWithNoCase(const std::string& s, const std::string& suffix) {
  if (s.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i]) return false;
  return true;
}

bool isPostgresUri(const std::string& url) {
  return startsWith(url, "postgresql://") || startsWith(url, "postgres://");
}

// "host=db1 dbname=nomina": a word, blanks allowed, then "=".
bool isKeywordString(const std::string& url) {
  std::size_t i = url.find_first_not_of(" \t");
  if (i == std::string::npos) return false;
  std::size_t start = i;
  while (i < url.size() && (std::isalnum(static_cast<unsigned char>(url[i])) || url[i] == '_')) ++i;
  // The word must start with a letter, so an empty word or one such as "1a=" is refused.
  if (i == start || !std::isalpha(static_cast<unsigned char>(url[start]))) return false;
  while (i < url.size() && (url[i] == ' ' || url[i] == '\t')) ++i;
  return i < url.size() && url[i] == '=';
}

// "mysql:", "pg:", "postgresq:": a scheme the module does not know.
bool hasScheme(const std::string& url) {
  if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (std::size_t i = 1; i < url.size(); ++i) {
    char c = url[i];
    if (c == ':') return true;
    // A path such as "dir/x.db" stops here at the slash, before any colon could make it look like
    // a scheme.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  return false;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string percentDecoded(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Needs two hex digits after the sign; otherwise the "%" is kept as it is. "%41" gives 4 * 16
    // + 1 = 65, the letter "A", while "%4" at the end stays unchanged.
    if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

void addSecret(std::vector<std::string>& secrets, const std::string& raw) {
  if (raw.empty()) return;
  // Both forms are kept because a text may quote the password as written in the address or as
  // decoded.
  secrets.push_back(raw);
  std::string decoded = percentDecoded(raw);
  if (decoded != raw && !decoded.empty()) secrets.push_back(decoded);
}

// The password of a URI: "user:PASSWORD@host" and "?password=PASSWORD".
void uriSecrets(const std::string& url, std::vector<std::string>& secrets) {
  std::size_t scheme = url.find("://");
  std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
  std::size_t at = url.rfind('@', url.find_first_of("/?", start));
  if (at != std::string::npos && at >= start) {
    std::size_t colon = url.find(':', start);
    if (colon != std::string::npos && colon < at) addSecret(secrets, url.substr(colon + 1, at - colon - 1));
  }
  for (std::size_t p = url.find("password=", start); p != std::string::npos; p = url.find("password=", p + 1)) {
    // Only a whole parameter name counts, so "sslpassword=" is passed over.
    if (p > 0 && url[p - 1] != '?' && url[p - 1] != '&') continue;
    std::size_t begin = p + 9;
    std::size_t end = url.find('&', begin);
    addSecret(secrets, url.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
  }
}

// The password of a keyword string: password=secret or password = 'se cret'.
void keywordSecrets(const std::string& text, std::vector<std::string>& secrets) {
  for (std::size_t p = text.find("password"); p != std::string::npos; p = text.find("password", p + 1)) {
    if (p > 0 && !std::isspace(static_cast<unsigned char>(text[p - 1]))) continue;
    std::size_t i = p + 8;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size() || text[i] != '=') continue;
    ++i;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::string raw, value;
    if (i < text.size() && text[i] == '\'') {
      std::size_t begin = i++;
      while (i < text.size() && text[i] != '\'') {
        // A backslash makes the next character literal, so an escaped quote does not end the
        // value.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        value += text[i++];
      }
      // raw keeps the quotes and backslashes and value has neither, so both spellings can be
      // found. With no closing quote, substr() simply stops at the end of the text.
      raw = text.substr(begin, i + 1 - begin);
    } else {
      std::size_t begin = i;
      while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) value += text[i++];
      raw = text.substr(begin, i - begin);
    }
    addSecret(secrets, raw);
    addSecret(secrets, value);
  }
}

}  // namespace

DatabaseTarget parseDatabaseUrl(const std::string& url) {
  // Tested before the file path, so a text shaped like "word=..." is PostgreSQL even if it ends in
  // ".db". The address is passed on whole.
  if (isPostgresUri(url) || isKeywordString(url)) return {DatabaseKind::Postgres, url};
  if (startsWith(url, "sqlite:")) {
    std::string path = url.substr(7);
    if (path.empty()) throw DataError("No se indicó el archivo de la base de datos", "");
    return {DatabaseKind::Sqlite, path};
  }
  std::error_code ec;
  // The error code overload makes a failed file check answer false instead of throwing, so the
  // suffixes are still tried. These let a file that does not exist yet be named.
  if (!url.empty() && !hasScheme(url) && url.find_first_of(" \t") != 0 &&
      (std::filesystem::is_regular_file(url, ec) || endsWithNoCase(url, ".sqlite") ||
       endsWithNoCase(url, ".sqlite3") || endsWithNoCase(url, ".db"))) {
    return {DatabaseKind::Sqlite, url};
  }
  throw DataError(
      "La dirección de la base de datos no es válida: indique sqlite:RUTA, la ruta de un archivo "
      ".sqlite, .sqlite3 o .db, o una conexión de PostgreSQL (postgresql://... o host=... dbname=...)",
      "");
}

std::string hidePassword(std::string text, const std::string& url) {
  std::vector<std::string> secrets;
  if (isKeywordString(url))
    keywordSecrets(url, secrets);
  else
    uriSecrets(url, secrets);
  // Longest first, so a password that holds another is hidden whole.
  std::sort(secrets.begin(), secrets.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  for (const std::string& s : secrets) {
    // The search resumes after the four stars just written, so a password made of stars cannot
    // match its own mask and loop forever.
    for (std::size_t p = text.find(s); p != std::string::npos; p = text.find(s, p + 4)) text.replace(p, s.size(), "****");
  }
  return text;
}

}  // namespace qaru::data
