#pragma once
// Every table the module reads, and the registry that names them: views,
// expressions and the demo database find a table by its name or prefix and
// reach this thread's record buffer through it.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/table_def.hpp"
#include "framework/runtime/record.hpp"
#include "platform/dictionary/benefit_tables.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/organisation_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/social_security_tables.hpp"
#include "platform/dictionary/system_tables.hpp"

namespace qaru::dict {

// In creation order: code tables first, then the tables that name their codes.
const std::vector<const data::TableDef*>& allTables();

// By table name or record prefix, without regard to letter case ("emp",
// "Hsl"); nullptr when the dictionary has no such table.
const data::TableDef* findTable(std::string_view nameOrPrefix);

// Of the tables a procedure names (its relations, the tables it opens),
// those this dictionary defines, in the order given: the suite's tables
// that are not defined here yet are left out rather than failing the run.
std::vector<std::string> definedTables(std::initializer_list<std::string_view> names);

// This thread's record buffer of a table of the dictionary; an invalid
// RecordRef for a definition the dictionary does not own.
RecordRef recordOf(const data::TableDef& table);
RecordRef recordOf(std::string_view nameOrPrefix);

// A field named with its prefix ("Emp:Area", "hsl:cod_motivo"), any case.
struct FieldLocation {
  const data::TableDef* table = nullptr;
  int field = -1;
  bool found() const { return table != nullptr; }
};
FieldLocation findField(std::string_view qualifiedName);

}  // namespace qaru::dict
