#pragma once
// Which database a URL names, and how to repeat a connection text without
// its password. A URL is taken only in a form it cannot be mistaken in: a
// typo in a server address must not quietly become a new SQLite file named
// after it (with the password in its name).
#include <string>

namespace qaru::data {

enum class DatabaseKind { Sqlite, Postgres };

struct DatabaseTarget {
  DatabaseKind kind = DatabaseKind::Sqlite;
  std::string target;  // the SQLite path, or the libpq connection text as given
};

// "sqlite:PATH"; a path to an existing file or one ending in ".sqlite",
// ".sqlite3" or ".db"; "postgresql://..." or "postgres://..."; a libpq
// keyword string ("host=... dbname=..."). Anything else throws DataError
// with a message that does not repeat the URL.
DatabaseTarget parseDatabaseUrl(const std::string& url);

// text with every password that url carries (in its user part, its
// "password=" option or keyword, raw or %-encoded) replaced by "****".
std::string hidePassword(std::string text, const std::string& url);

}  // namespace qaru::data
