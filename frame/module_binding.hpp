#pragma once
// A report's BIND list over the module's names: each GLO: or KWD: global is
// bound as a variable under the name the list gives it, and "glo:qcl",
// "qcll", "qcli", "qcls", "qcla", "qsal", "qag", "qcon" bind the record
// buffer of their queue, whose fields are then named "QCL:CNS",
// "QCLI:EST_CIVIL" and so on.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/expr/binder.hpp"

namespace qaru {

// Binds one name; false when it is neither a global nor a module record.
bool bindModuleName(expr::Binder& binder, std::string_view name);
// Binds every name it knows, in order, and returns the others (the report's
// own locals, "loc:...") for the report to bind itself.
std::vector<std::string> bindModuleNames(expr::Binder& binder,
                                         std::initializer_list<std::string_view> names);

}  // namespace qaru
