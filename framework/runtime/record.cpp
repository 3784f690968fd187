/*
 * Turns field names into positions by a case-blind scan and blanks a buffer through its
 * descriptor's own setters.
 */
#include "framework/runtime/record.hpp"

namespace qaru {

int RecordDef::find(std::string_view name) const {
  auto colon = name.find(':');
  if (colon != std::string_view::npos) {
    // A foreign prefix ends the search: "QCL:AREA" gives -1 on an EMP record that has AREA.
    if (!equalTextNoCase(name.substr(0, colon), prefix)) return -1;
    name = name.substr(colon + 1);
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (equalTextNoCase(fields[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

void RecordRef::clear() const {
  for (std::size_t i = 0; i < def_->fields.size(); ++i) {
    const FieldDef& f = def_->fields[i];
    f.set(data_, f.isText() ? Value(std::string()) : Value(0));
  }
}

}  // namespace qaru
