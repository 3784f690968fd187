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
  void* data = nullptr;  // the ModuleGlobals or ServiceGlobals the field lives in

  Value get() const { return field->get(data); }
  // Stores with the global's own width and type rules.
  void set(const Value& v) const { field->set(data, v); }
};

// The descriptors of the two groups of globals, prefixes "GLO" and "KWD".
const RecordDef& moduleGlobalsDef();
const RecordDef& serviceGlobalsDef();

// Every scalar global, GLO: names first, in declaration order.
const std::vector<GlobalVariable>& globalVariables();
// The global of that name in any letter case, or nullptr.
const GlobalVariable* findGlobalVariable(std::string_view name);

}  // namespace qaru
