#pragma once
// This thread's table managers: one FileManager per table and thread, bound
// to the thread's record buffer of that table and to the database the thread
// was given. Procedures reach them by table, as they reach the buffers.
#include <vector>

#include "framework/data/connection.hpp"
#include "framework/data/file_manager.hpp"
#include "framework/data/table_def.hpp"
#include "framework/runtime/value.hpp"

namespace qaru::dict {

// The database this thread's managers read; nullptr forgets it. Changing it
// drops the thread's managers, so none keeps reading the old database.
void useDatabase(data::Connection* db);
// This thread's database; throws data::DataError when none was given.
data::Connection& database();

// This thread's manager of a table of the dictionary (by definition or by
// name or prefix, any case); throws data::DataError for an unknown table or
// when the thread has no database.
data::FileManager& fileOf(const data::TableDef& table);
data::FileManager& fileOf(std::string_view nameOrPrefix);

// A code lookup as the reports describe codes: clears the table's buffer,
// puts the values into the fields of its first key (major first; a text
// longer than its field is cut to the field's width), and reads the row.
// A miss leaves the buffer cleared and is no error. Answers whether found.
bool lookup(const data::TableDef& table, const std::vector<Value>& keyValues);

}  // namespace qaru::dict
