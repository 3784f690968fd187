#pragma once
// QARU082: the employees with their accumulated payroll concepts
// (ZEBO:WINEMPACU18 and ZEBO:RPTEMPACU18): the window with the two options
// and the payroll and period block, and the report: one line per concept and
// period of each employee, the employee's block inside the classification
// group, each with its totals and the number of employees.
//
// The value totals are printed wider than the lines' own pictures: a
// group's or the whole report's amounts over a payroll's periods reach the
// billions, which "@n-13.2" and "@n-12.2" could not hold.
#include <cstdint>

#include "framework/report/layout.hpp"
#include "framework/window/window.hpp"

namespace qaru::layouts {

struct EmpAcuLine {
  std::int32_t nro = 0;  // LOC:NRO
};

inline constexpr const char* kEmpAcuDetail = "RPT:DETAIL1";
inline constexpr const char* kEmpAcuGroup = "GLO:RPMTO";
inline constexpr const char* kEmpAcuGroupFooter = "RPT:FOOTER1";
// The employee's block: a run of one employee's rows (by code).
inline constexpr const char* kEmpAcuEmployee = "ACU:EMPLEADO";
inline constexpr const char* kEmpAcuGeometry =
    "#REPORT,AT(240,969,7750,9260),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,146)";

const WindowLayout& qaru082Window();
report::ReportLayout qaru082(const EmpAcuLine& line);

}  // namespace qaru::layouts
