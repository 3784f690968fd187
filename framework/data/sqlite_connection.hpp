#pragma once
// The embedded database: a SQLite file through the sqlite3 C library.
#include <memory>
#include <string>

#include "framework/data/connection.hpp"

namespace qaru::data {

// Opens or creates the file. Throws DataError when it cannot.
std::unique_ptr<Connection> openSqlite(const std::string& path);

}  // namespace qaru::data
