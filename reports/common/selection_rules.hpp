#pragma once
// The employee selection rules that the per-record routines of the employee
// reports share: the retired-employee switch, the name line and the salary cap.
#include <string>

namespace qaru::reports {

// RetiredEmployeeRule: false (skip the record) when EMP:ESTADO is not blank
// and GLO:RETIRADOS is 0.
bool retiredEmployeeRule();

// EmployeeNameLine: GLO:APENMB := CLIP(surname) & " " & CLIP(names), cut at 35.
void employeeNameLine();

// SalaryCapRule test on the monthly salary with GLO:TOPE and its bounds,
// both inclusive: "T" at least the minimum, "M" at most the maximum, "A"
// both, anything else everybody. The kind is read clipped and upper-cased.
bool salaryCapRule(double monthlySalary);

// SalaryCapRule caption for the page header, at most 30 characters; the
// kind is taken as stored.
std::string salaryCapCaption();

}  // namespace qaru::reports
