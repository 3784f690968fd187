#include "frame/module_binding.hpp"

#include "frame/global_bindings.hpp"
#include "frame/module_queues.hpp"

namespace qaru {

bool bindModuleName(expr::Binder& binder, std::string_view name) {
  if (const GlobalVariable* v = findGlobalVariable(name)) {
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

}  // namespace qaru
