#pragma once
// Where the headcount reports read their employees. A headcount counts
// employees, so each is one row: the reports read EMP alone, whatever
// salary history he has or lacks. Only a classification on a salary-history
// field ("Fecha del Aumento") joins the history, and then an employee is a
// row per salary change that passes the range, the current-salary condition,
// where it stands, taking also an employee with no history row.
#include <string>

#include "reports/common/module_report.hpp"

namespace qaru::statistics {

struct HeadcountRows {
  reports::ViewDef view;
  std::string filter;  // in place of GLO:FILTRADO
};

// The unclassified reports: every employee, no filter (the window leaves none).
HeadcountRows allEmployees();

// The classified reports, under the window's filter and order.
HeadcountRows classifiedEmployees(const std::string& filter, const std::string& order);

// A headcount report's definition: its name, the employees it reads (the
// classified ones under the window's filter and order) and the record
// visibility step.
reports::ReportDef headcountDef(const char* procedure, bool classified);

// The by-field reports' order: the window's, its last field (the listed
// field's column) sorted in upper case, so that codes typed in another
// letter case come together as the one line they count on; "Nomina" then
// keeps the payroll types of one class apart.
std::string headcountOrder(const std::string& order, const std::string& field);

}  // namespace qaru::statistics
