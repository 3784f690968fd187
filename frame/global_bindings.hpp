#pragma once
// Every GLO: and KWD: global by its suite name, so that a report can bind
// the names its expressions use ("glo:tipo_inf" in any letter case) and a
// binder can read and write the variable behind each name.
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/record.hpp"

namespace qaru {

struct GlobalVariable {
  std::string name;  // "GLO:TIPO_INF"
  const FieldDef* field = nullptr;
  void* data = nullptr;  // the group of globals the field lives in

  Value get() const { return field->get(data); }
  // Stores with the global's own width and type rules.
  void set(const Value& v) const { field->set(data, v); }
};

// The descriptor of the module's own globals, prefix "GLO" (the dictionary's
// and the system services' describe theirs).
const RecordDef& moduleGlobalsDef();

// Every scalar global: the module's GLO: names, then the dictionary's, then
// the KWD: names, each in declaration order.
const std::vector<GlobalVariable>& globalVariables();
// The global of that name in any letter case, or nullptr.
const GlobalVariable* findGlobalVariable(std::string_view name);

}  // namespace qaru
