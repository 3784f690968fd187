/*
 * Keeps the names an expression can use in two lists searched front to back: variables under their
 * upper-cased name, records under their prefix. Binding overwrites a matching entry in place, so a
 * lookup can stop at its first match.
 */
#include "framework/expr/binder.hpp"

namespace qaru::expr {

void Binder::bind(std::string_view name, Getter getter) {
  std::string key = upper(name);
  for (Variable& v : variables_) {
    if (v.name == key) {
      v.getter = std::move(getter);
      return;
    }
  }
  variables_.push_back({std::move(key), std::move(getter)});
}

void Binder::bindRecord(RecordRef record) {
  for (RecordRef& r : records_) {
    if (equalTextNoCase(r.def().prefix, record.def().prefix)) {
      r = record;
      return;
    }
  }
  records_.push_back(record);
}

const Getter* Binder::findVariable(std::string_view name) const {
  std::string key = upper(name);
  for (const Variable& v : variables_) {
    if (v.name == key) return &v.getter;
  }
  return nullptr;
}

// A name without a colon, or starting with one, names no field.
std::optional<FieldRef> Binder::findField(std::string_view name) const {
  auto colon = name.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  std::string_view prefix = name.substr(0, colon);
  for (const RecordRef& r : records_) {
    if (!equalTextNoCase(r.def().prefix, prefix)) continue;
    int i = r.def().find(name);
    // bindRecord keeps one record per prefix, so no later record could supply the field.
    if (i < 0) return std::nullopt;
    return FieldRef{r, i};
  }
  return std::nullopt;
}

}  // namespace qaru::expr
