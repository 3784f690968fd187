#pragma once
// Helpers that the table definitions share: a table is written once as a
// list of fields (with their SQL column where it differs from the field's
// own name) and keys by field names; this yields the descriptor, the SQL
// columns and the key indexes that TableDef carries.
#include <memory>
#include <string>
#include <vector>

#include "framework/data/table_def.hpp"
#include "framework/runtime/record.hpp"

namespace qaru::dict {

struct Column {
  FieldDef field;
  std::string sqlName;  // empty: the field's own name in upper case
};

struct KeyShape {
  std::string name;                 // "EMPLLAVE"
  std::vector<std::string> fields;  // field names, major first
  bool unique = true;
};

// The record descriptor and the table definition pointing at it, kept
// together for the life of the process.
struct TableHolder {
  RecordDef record;
  data::TableDef table;
};

// The first key is the primary key unless primaryKey names other fields.
std::unique_ptr<TableHolder> makeTable(std::string name, std::vector<Column> columns,
                                       std::vector<KeyShape> keys,
                                       std::vector<std::string> primaryKey = {});

// A column named like its field.
inline Column col(FieldDef f) {
  return Column{std::move(f), {}};
}
// A column whose SQL name differs from the field name (the CamelCase names).
inline Column col(FieldDef f, std::string sqlName) {
  return Column{std::move(f), std::move(sqlName)};
}

// One record buffer per thread and type.
template <class T>
T& threadBuffer() {
  thread_local T buffer;
  return buffer;
}

}  // namespace qaru::dict
