#pragma once
// The column resolver of a statement over some tables: a field of a record
// that one of the tables describes is TABLE.COLUMN, any other is outside the
// statement.
#include <optional>
#include <string>
#include <vector>

#include "framework/data/table_def.hpp"
#include "framework/expr/expression.hpp"

namespace qaru::expr {

inline ColumnResolver tableColumns(std::vector<const data::TableDef*> tables) {
  return [tables = std::move(tables)](const RecordDef& record, int field) -> std::optional<std::string> {
    for (const data::TableDef* t : tables) {
      if (t->record == &record && field >= 0 && static_cast<std::size_t>(field) < t->columns.size()) {
        return t->name + "." + t->columns[static_cast<std::size_t>(field)];
      }
    }
    return std::nullopt;
  };
}

}  // namespace qaru::expr
