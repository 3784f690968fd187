#pragma once
// A table of the suite's database as the data layer sees it: the record type's
// field descriptors, the SQL column of each field, and the keys by the suite's
// names. One TableDef per table, written once in platform/dictionary/, gives
// the record buffer, the descriptors that expressions and views name, and the
// DDL for both databases.
#include <string>
#include <vector>

#include "framework/runtime/record.hpp"

namespace qaru::data {

struct KeyDef {
  std::string name;         // "EMPLLAVE": named "EMP:EMPLLAVE" in code and Parts
  std::vector<int> fields;  // indexes into the record's fields, major first
  bool unique = true;
};

struct TableDef {
  std::string name;                  // SQL table name, "EMP"
  const RecordDef* record = nullptr; // prefix and fields; record->prefix is usually name
  std::vector<std::string> columns;  // SQL column of each field, upper case, same order as fields
  std::vector<KeyDef> keys;
  std::vector<int> primaryKey;       // fields of the primary key (usually the first unique key)

  int keyIndex(std::string_view keyName) const;  // "EMP:EMPLLAVE" or "EMPLLAVE", any case; -1 if none
};

}  // namespace qaru::data
