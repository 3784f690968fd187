/*
 * Stores procedures in a map under their clipped, upper-cased name; insert and find must build
 * that key the same way, or a registered procedure could not be found.
 */
#include "framework/runtime/procedure_table.hpp"

#include "framework/runtime/text.hpp"

namespace qaru {

bool ProcedureTable::add(std::string_view name, Procedure procedure) {
  if (!procedure) return false;
  return insert({std::string(name), procedure, nullptr});
}

bool ProcedureTable::addInit(std::string_view name, InitProcedure procedure) {
  if (!procedure) return false;
  return insert({std::string(name), nullptr, procedure});
}

bool ProcedureTable::insert(ExportedProcedure entry) {
  std::string key = upper(clip(entry.name));
  if (key.empty()) return false;
  // An existing entry is left as it is, so the first registration of a name wins and a later one
  // gets false.
  return entries_.emplace(std::move(key), std::move(entry)).second;
}

const ExportedProcedure* ProcedureTable::find(std::string_view name) const {
  auto it = entries_.find(upper(clip(name)));
  return it == entries_.end() ? nullptr : &it->second;
}

std::vector<const ExportedProcedure*> ProcedureTable::all() const {
  std::vector<const ExportedProcedure*> list;
  list.reserve(entries_.size());
  // Map nodes do not move, so these pointers stay good while more procedures are added.
  for (const auto& [key, entry] : entries_) list.push_back(&entry);
  return list;
}

ProcedureTable& procedureRegistry() {
  static ProcedureTable table;
  return table;
}

}  // namespace qaru
