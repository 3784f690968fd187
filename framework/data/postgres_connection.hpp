#pragma once
// The server database: PostgreSQL through libpq.
#include <memory>
#include <string>

#include "framework/data/connection.hpp"

namespace qaru::data {

// url is a libpq connection URI ("postgresql://user@host:port/db?options=...").
// Throws DataError when the server cannot be reached; the message never
// repeats the URI, which may carry a password.
std::unique_ptr<Connection> openPostgres(const std::string& url);

// The module writes "?" placeholders on both databases; PostgreSQL wants
// $1, $2, ... A "?" inside a quoted literal, a quoted name or a comment
// stays as it is. count receives the number of placeholders.
std::string numberPlaceholders(const std::string& sql, int* count = nullptr);

}  // namespace qaru::data
