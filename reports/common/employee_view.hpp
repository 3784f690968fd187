#pragma once
// The view most reports read: the employees in their key's order, with their
// salary-history rows joined where the report prints the current salary.
#include "reports/common/module_report.hpp"

namespace qaru::reports {

ViewDef employeesView(bool withSalaryHistory);

}  // namespace qaru::reports
