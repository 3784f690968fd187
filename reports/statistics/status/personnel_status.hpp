#pragma once
// What the personnel status window and its four reports share: the report
// kinds and classes, the classification rows their statements can read, the
// employee status rule and the statement over EMP, and the age in years.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "criteria/classification_catalog.hpp"
#include "framework/data/connection.hpp"
#include "framework/runtime/date.hpp"
#include "reports/common/own_sql_loop.hpp"
#include "reports/common/sql_criteria.hpp"

namespace qaru::statistics {

inline constexpr const char* kKindAge = "Mayor N años";
inline constexpr const char* kKindRetired = "Retirados";
inline constexpr const char* kKindJoined = "Ingresados";
inline constexpr const char* kKindActive = "Activo";
inline constexpr const char* kClassGeneral = "General";
inline constexpr const char* kClassVacation = "Ultimo Ano Vacaciones";

// The rows of ZEBO:WINCLA whose fields are the employee's own columns: the
// statements read EMP alone, so the salary-history rows are not offered.
std::span<const criteria::CatalogRow> personnelStatusCatalog();
// ZEBO:WINCLA over those rows.
void zeboWinclaPersonnelStatus();

// How GLO:FILTRADO writes these criteria: "  >= " before every lower limit,
// dates as eight digits.
reports::SqlTextStyle personnelStatusTextStyle();
// The criteria of GLO:QCL over personnelStatusCatalog(), GLO:FILTRADO and
// GLO:ORDEN written from them.
reports::SqlCriteriaBuild personnelStatusFilterBuilder();

// Which employees a statement reads. Active means a blank status (empty,
// blanks or none at all), retired any other; both databases read it alike.
enum class EmployeeStatus { Any, Active, Retired };
reports::SqlCondition statusCondition(EmployeeStatus status);
std::string shownStatusCondition(EmployeeStatus status, data::Dialect dialect);

// The employees' condition: the status and the criteria, every limit bound,
// and the same as a person reads it.
struct ShownCondition {
  reports::SqlCondition condition;
  std::string shown;
};
ShownCondition employeeCondition(EmployeeStatus status, const reports::SqlCriteria& criteria,
                                 data::Dialect dialect);
// "<column> IN (SELECT EMP.EMPLEADO FROM EMP WHERE <the employees' condition>)":
// the rows of a detail table that belong to the employees a statement reads.
ShownCondition ofTheseEmployees(const std::string& column, EmployeeStatus status,
                                const reports::SqlCriteria& criteria, data::Dialect dialect);

// "SELECT * FROM EMP  WHERE <status> AND <criteria> ORDER BY <criteria's
// order>,<tail>": every limit bound, only known columns named.
reports::SqlStatement employeeStatement(EmployeeStatus status, const reports::SqlCriteria& criteria,
                                        const std::vector<std::string>& orderTail,
                                        data::Dialect dialect);

// GLO:ORDEN with the report's own sort column after the window's.
void extendOrder(const std::string& column);

// Whole years of 365 days between the birth date and today (a blank birth
// date counts from day 0), the fraction dropped.
std::int32_t ageInYears(Date today, Date born);

// The refusal of a minimum age that cannot select anybody sensibly; empty
// when the age is usable.
std::string minimumAgeRefusal(std::int32_t age);

}  // namespace qaru::statistics
