#pragma once
// A report's BIND list over the module's names: each GLO: or KWD: global is
// bound as a variable under the name the list gives it, and "glo:qcl",
// "qcll", "qcli", "qcls", "qcla", "qsal", "qag", "qcon" bind the record
// buffer of their queue, whose fields are then named "QCL:CNS",
// "QCLI:EST_CIVIL" and so on.
#include <array>
#include <initializer_list>
#include <span>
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
// The same for a shared list and then the report's own names.
std::vector<std::string> bindModuleNames(expr::Binder& binder, std::span<const std::string_view> shared,
                                         std::initializer_list<std::string_view> names);

// The names every classified employee report binds: the criteria queue and
// its pick lists, the grouping-break texts, the report kinds and date
// range, the page break, the name line and the retired switch.
inline constexpr std::array<std::string_view, 15> kClassifiedReportNames = {
    "qcls",          "GLO:QCL",     "qcli",      "qcll",         "glo:f_d",
    "glo:f_h",       "glo:tipo_inf", "glo:apenmb", "glo:tipo_infor", "glo:salto",
    "GLO:CAMRPMTO",  "GLO:RPMTO",   "GLO:DESCPMTO", "glo:Tip_pr", "glo:retirados"};

// A report's own variable under a name of its BIND list.
struct LocalName {
  std::string_view name;
  expr::Getter value;
};
// Whether the names a report binds itself get an empty text when they are
// none of its variables: all of them, or only its locals ("loc:...").
enum class Unassigned { AllEmpty, LocalsEmpty };
// Binds each name the list left to the report's variable of that name (any
// letter case); any other is bound to an empty text, for filter expressions
// that name it (nothing assigns it).
void bindLocals(expr::Binder& binder, const std::vector<std::string>& names,
                std::initializer_list<LocalName> locals, Unassigned unassigned = Unassigned::AllEmpty);
// A number the report keeps, as BIND shows it.
template <class T>
expr::Getter numberAt(const T* v) {
  return [v] { return Value(static_cast<double>(*v)); };
}

}  // namespace qaru
