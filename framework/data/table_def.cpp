#include "framework/data/table_def.hpp"

#include "framework/runtime/text.hpp"

namespace qaru::data {

int TableDef::keyIndex(std::string_view keyName) const {
  auto colon = keyName.find(':');
  if (colon != std::string_view::npos) {
    std::string_view prefix = keyName.substr(0, colon);
    std::string_view own = record ? std::string_view(record->prefix) : std::string_view(name);
    if (!equalTextNoCase(prefix, own) && !equalTextNoCase(prefix, name)) return -1;
    keyName = keyName.substr(colon + 1);
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (equalTextNoCase(keys[i].name, keyName)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace qaru::data
