#pragma once
// The employee selection rules that the per-record routines of the employee
// reports share: the retired-employee switch, the name line and the salary cap.
#include <cstddef>
#include <string>
#include <string_view>

namespace qaru::reports {

// The one reading of EMP:ESTADO: any status that is not blank is a retired
// employee's, for the retired rule and for the status a report prints alike.
bool employeeRetired();

// RetiredEmployeeRule: false (skip the record) when EMP:ESTADO is not blank
// and GLO:RETIRADOS is 0.
bool retiredEmployeeRule();

// EmployeeNameLine: GLO:APENMB := CLIP(surname) & " " & CLIP(names), cut at 35.
void employeeNameLine();

// The order of a classified listing: the classification fields the chooser
// put in `order`, then the listing's own fields; only its own without them.
std::string afterClassification(const std::string& order, const std::string& own);
// GLO:ORDEN of a personnel listing by surname and names: after the chosen
// classification fields when `classified`, else surname and names alone,
// whatever the order held.
void orderByNameAfterClassification(bool classified);

// SalaryCapRule test on the monthly salary with GLO:TOPE and its bounds,
// both inclusive: "T" at least the minimum, "M" at most the maximum, "A"
// both, anything else everybody. The kind is read clipped and upper-cased.
bool salaryCapRule(double monthlySalary);
// The same test under the rule letter given in place of GLO:TOPE.
bool salaryCapRule(double monthlySalary, std::string_view rule);
// The rule letter of a cap kind held as the text of its entry (GLO:CLASIFICA):
// "Tope Minimo" "T", "Tope Maximo" "M", "Ambos" "A", compared exactly;
// anything else "N", which keeps every salary.
std::string_view capRuleOfKind(std::string_view kind);

// SalaryCapRule caption for the page header, at most `width` characters
// (the header text it goes into); the kind is taken as stored.
std::string salaryCapCaption(std::size_t width = 30);

}  // namespace qaru::reports
