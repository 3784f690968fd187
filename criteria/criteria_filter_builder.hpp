#pragma once
// The builders that turn the chosen rows of the criteria queue GLO:QCL into
// the report's filter GLO:FILTRADO and order GLO:ORDEN: in the report
// expression language (CriteriaFilterBuilder, CurrentSalaryJoin,
// EmployeeRangeCondition). The SQL form is built from the criteria as a value
// (reports/common/sql_criteria.hpp).
//
// A text that would not fit its global is refused with a message and the
// globals keep what they held: a report never runs on a filter or an order
// that lost its end.
#include <string>


namespace qaru::criteria {

struct BuildResult {
  bool ok = true;
  std::string message;  // why the build was refused, for the window to show
  explicit operator bool() const { return ok; }
};

// The longest order that a further chosen field may be put in front of.
inline constexpr std::size_t kOrderHoldingWidth = 225;
// The capacity of GLO:FILTRADO and GLO:ORDEN.
inline constexpr std::size_t kCriteriaTextWidth = 10039;
// CurrentSalaryJoin's condition, as it stands in GLO:FILTRADO.
inline constexpr const char* kCurrentSalary = "emp:f_ult_salar = hsl:f_aumento";

inline constexpr const char* kFilterTooLong =
    "El filtro del informe excede los 10039 caracteres permitidos";
inline constexpr const char* kOrderTooLong =
    "El orden del informe excede los 10039 caracteres permitidos";
inline constexpr const char* kNotAColumn =
    "No se puede consultar en la base de datos la clasificacion ";
inline constexpr const char* kHoldingTooLong =
    "El orden del informe excede los 225 caracteres a los que se puede anteponer una clasificacion";

// Every chosen row's range condition appended to GLO:FILTRADO (queue order,
// " And " between conditions) and its field put in front of GLO:ORDEN, so
// that the last chosen row's field comes first. Fills GLO:DRIVERPEGAR with
// the database's text-joining operator.
BuildResult criteriaFilterBuilder();

// The condition that the salary-history row is the employee's current one,
// unless a chosen row is "Fecha del Aumento" (exact letter case).
BuildResult currentSalaryJoin();

// The criteria of a report over the employees, their salary-history rows
// outer-joined: the current-salary condition of the filter widened to "the
// current row, or none", so that an employee with no salary history passes.
std::string currentSalaryOrNone(const std::string& filter);

// The filter without the current-salary condition, for a report that reads
// the employees alone (each of them one row).
std::string withoutCurrentSalary(const std::string& filter);

// Whether a filter or order names a field of the salary history.
bool namesSalaryHistory(const std::string& criteria);

// The condition that the employee code lies between GLO:E_D and GLO:E_H,
// naming the bound globals.
BuildResult employeeRangeCondition();

}  // namespace qaru::criteria
