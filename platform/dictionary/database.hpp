#pragma once
// The database the module's table managers work on, and each thread's file
// manager of every table over its record buffer. The host (or a test) names
// the connection once; every key read of a lookup, a break or a library call
// then goes through fileManager(table), so buffers and managers stay the
// calling thread's own while the connection is shared.
#include "framework/data/connection.hpp"
#include "framework/data/file_manager.hpp"
#include "framework/data/table_def.hpp"

namespace qaru::dict {

// The connection in use, or nullptr before one is named. Naming another one
// (or none) makes every thread build its managers afresh on their next use.
data::Connection* database();
void setDatabase(data::Connection* connection);
// The connection in use; RuntimeError "No hay conexion con la base de datos"
// when none has been named.
data::Connection& requireDatabase();

// This thread's manager of a dictionary table, opened, over this thread's
// record buffer of the table and the connection in use.
data::FileManager& fileManager(const data::TableDef& table);

// The key read of the suite: the buffer is expected to hold the key values
// already (callers clear it and set them); reads the row by the key and
// leaves the buffer cleared when there is none. No message either way.
bool keyRead(const data::TableDef& table, std::string_view keyName);

}  // namespace qaru::dict
