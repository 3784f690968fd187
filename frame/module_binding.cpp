/*
 * Connects the names a report lists to live data. Each name is tried as a global and then as a
 * queue's record buffer, so a global would hide a record of the same name. What matches neither
 * goes back to the caller, who can pass it to bindLocals.
 */
#include "frame/module_binding.hpp"

#include "frame/global_bindings.hpp"
#include "frame/module_queues.hpp"
#include "framework/runtime/text.hpp"

namespace qaru {

bool bindModuleName(expr::Binder& binder, std::string_view name) {
  if (const GlobalVariable* v = findGlobalVariable(name)) {
    // v points into the list that globalVariables keeps, so the getter stays usable after this
    // call and reads the value of the moment.
    binder.bind(name, expr::Getter([v] { return v->get(); }));
    return true;
  }
  RecordRef record = findBoundRecord(name);
  if (!record.valid()) return false;
  binder.bindRecord(record);
  return true;
}

std::vector<std::string> bindModuleNames(expr::Binder& binder,
                                         std::initializer_list<std::string_view> names) {
  std::vector<std::string> others;
  for (std::string_view name : names) {
    if (!bindModuleName(binder, name)) others.emplace_back(name);
  }
  return others;
}

std::vector<std::string> bindModuleNames(expr::Binder& binder, std::span<const std::string_view> shared,
                                         std::initializer_list<std::string_view> names) {
  std::vector<std::string> others;
  for (std::string_view name : shared)
    if (!bindModuleName(binder, name)) others.emplace_back(name);
  for (std::string_view name : names)
    if (!bindModuleName(binder, name)) others.emplace_back(name);
  return others;
}

void bindLocals(expr::Binder& binder, const std::vector<std::string>& names,
                std::initializer_list<LocalName> locals, Unassigned unassigned) {
  for (const std::string& name : names) {
    const LocalName* local = nullptr;
    // There is no break, so the last of several locals with the same name wins.
    for (const LocalName& l : locals)
      if (equalTextNoCase(name, l.name)) local = &l;
    // With LocalsEmpty, a name that is neither one of the locals nor begins with "loc:" stays
    // unbound.
    if (local)
      binder.bind(name, local->value);
    else if (unassigned == Unassigned::AllEmpty ||
             equalTextNoCase(std::string_view(name).substr(0, 4), "loc:"))
      binder.bind(name, expr::Getter([] { return Value(std::string()); }));
  }
}

}  // namespace qaru
