/*
 * Builds the conditions, order and SQL statements that select employees by status and by the
 * user's criteria. Each condition exists in two parallel forms: SQL with bound parameters, and a
 * readable text with the values written in. employeeCondition joins status and criteria;
 * employeeStatement puts the result in a SELECT over EMP, while ofTheseEmployees wraps it in a
 * subquery for detail tables. The chooser window and the filter builder share one reduced
 * catalogue, so a row offered to the user is also one the builder knows.
 */
#include "reports/statistics/status/personnel_status.hpp"

#include "criteria/classification_chooser.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/sql_text.hpp"

namespace qaru::statistics {

namespace {

// True only if each comma-separated part starts with "emp:" in either case. "EMP:A,HSL:B" fails on
// its second part; an empty list or a trailing comma fails too, because the empty part is also
// tested.
bool employeeColumns(std::string_view campo) {
  std::size_t start = 0;
  while (start <= campo.size()) {
    std::size_t comma = campo.find(',', start);
    if (comma == std::string_view::npos) comma = campo.size();
    if (lower(clip(campo.substr(start, comma - start))).rfind("emp:", 0) != 0) return false;
    start = comma + 1;
  }
  return true;
}

// A blank status, whichever way it was stored.
constexpr const char* kBlankStatus = "COALESCE(TRIM(EMP.ESTADO), '') = ''";
// COALESCE turns a null into '', so an employee without a status is left out here and matched by
// the condition above. A plain comparison with null would match neither.
constexpr const char* kNotBlankStatus = "COALESCE(TRIM(EMP.ESTADO), '') <> ''";

}  // namespace

// Filtered once, on the first call, and kept for the life of the process, so the returned span
// stays valid for callers that hold it.
std::span<const criteria::CatalogRow> personnelStatusCatalog() {
  static const std::vector<criteria::CatalogRow> rows = [] {
    std::vector<criteria::CatalogRow> out;
    for (const criteria::CatalogRow& r : criteria::classificationCatalog())
      if (employeeColumns(r.campo)) out.push_back(r);
    return out;
  }();
  return rows;
}

void zeboWinclaPersonnelStatus() {
  criteria::ChooserDef chooser = criteria::zeboWinclaDef();
  chooser.catalog = personnelStatusCatalog();
  runWindowProcedure<criteria::ClassificationChooser>(std::move(chooser));
}

reports::SqlTextStyle personnelStatusTextStyle() {
  return {.firstLower = "  >= ", .laterLower = "  >= ", .compactDates = true};
}

reports::SqlCriteriaBuild personnelStatusFilterBuilder() {
  return reports::criteriaSqlFilterBuilder(personnelStatusCatalog(), dict::database().dialect(),
                                           personnelStatusTextStyle());
}

// Any yields an empty condition, which the callers test for before they write AND or WHERE.
reports::SqlCondition statusCondition(EmployeeStatus status) {
  if (status == EmployeeStatus::Active) return {kBlankStatus, {}};
  if (status == EmployeeStatus::Retired) return {kNotBlankStatus, {}};
  return {};
}

std::string shownStatusCondition(EmployeeStatus status, data::Dialect dialect) {
  const std::string blank = liquidation::sqlLiteral(" ", dialect);
  if (status == EmployeeStatus::Active) return "EMP.ESTADO = " + blank;
  if (status == EmployeeStatus::Retired) return "EMP.ESTADO <> " + blank;
  return {};
}

ShownCondition employeeCondition(EmployeeStatus status, const reports::SqlCriteria& criteria,
                                 data::Dialect dialect) {
  ShownCondition out{statusCondition(status), shownStatusCondition(status, dialect)};
  if (criteria.empty()) return out;
  const reports::SqlCondition chosen = criteria.condition(dialect);
  const std::string chosenText = criteria.filterText(dialect, personnelStatusTextStyle());
  // Parameters are appended in the same order as the SQL pieces, since each placeholder takes its
  // value by position. The shown text is joined the same way and must stay in step.
  reports::SqlCondition& where = out.condition;
  where.sql = where.empty() ? chosen.sql : where.sql + " AND " + chosen.sql;
  where.params.insert(where.params.end(), chosen.params.begin(), chosen.params.end());
  out.shown = out.shown.empty() ? chosenText : out.shown + " AND " + chosenText;
  return out;
}

ShownCondition ofTheseEmployees(const std::string& column, EmployeeStatus status,
                                const reports::SqlCriteria& criteria, data::Dialect dialect) {
  const ShownCondition employees = employeeCondition(status, criteria, dialect);
  const std::string select = column + " IN (SELECT EMP.EMPLEADO FROM EMP";
  // With no condition the subquery still stands, so the result is never empty and a caller can put
  // its own condition and AND in front.
  if (employees.condition.empty()) return {{select + ")", {}}, select + ")"};
  return {{select + " WHERE " + employees.condition.sql + ")", employees.condition.params},
          select + " WHERE " + employees.shown + ")"};
}

reports::SqlStatement employeeStatement(EmployeeStatus status, const reports::SqlCriteria& criteria,
                                        const std::vector<std::string>& orderTail,
                                        data::Dialect dialect) {
  const ShownCondition where = employeeCondition(status, criteria, dialect);
  std::vector<std::string> order = criteria.order;
  order.insert(order.end(), orderTail.begin(), orderTail.end());
  return reports::selectStatement(dict::empTable(), where.condition, where.shown, order, dialect);
}

void extendOrder(const std::string& column) {
  FilterText& orden = dict::glo().orden;
  const std::string now = orden.clipped();
  orden = now.empty() ? column : now + "," + column;
}

// Leap days are not allowed for: 14600 days give 40 and 14599 give 39, so an age is reached some
// days before the birthday. The subtraction is done in 64 bits.
std::int32_t ageInYears(Date today, Date born) {
  return static_cast<std::int32_t>((static_cast<std::int64_t>(today) - born) / 365);
}

std::string minimumAgeRefusal(std::int32_t age) {
  if (age == 0) return "No esta definido la edad limite";
  if (age < 0) return "La edad limite debe ser mayor que cero";
  return {};
}

}  // namespace qaru::statistics
