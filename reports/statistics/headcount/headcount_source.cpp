/*
 * Builds the view, filter and order the headcount reports share. headcountDef takes the filter and
 * order from the dictionary globals when the report is classified, so these must be set before a
 * report's setup runs.
 */
#include "reports/statistics/headcount/headcount_source.hpp"

#include "criteria/criteria_filter_builder.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "reports/common/employee_view.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/statistics/headcount/headcount_fields.hpp"

namespace qaru::statistics {

HeadcountRows allEmployees() {
  return {reports::employeesView(false), std::string()};
}

HeadcountRows classifiedEmployees(const std::string& filter, const std::string& order) {
  // The test is made without the current-salary condition, since that condition names the history
  // itself and would force the join each time. If the join is needed, the original filter is used
  // again.
  const std::string employeesOnly = criteria::withoutCurrentSalary(filter);
  if (!criteria::namesSalaryHistory(employeesOnly) && !criteria::namesSalaryHistory(order))
    return {reports::employeesView(false), employeesOnly};
  return {reports::employeesView(true), criteria::currentSalaryOrNone(filter)};
}

reports::ReportDef headcountDef(const char* procedure, bool classified) {
  reports::ReportDef s;
  s.procedureName = procedure;
  const dict::Globals& g = dict::glo();
  const HeadcountRows rows =
      classified ? classifiedEmployees(g.filtrado.str(), g.orden.str()) : allEmployees();
  s.view = rows.view;
  s.filter = rows.filter;
  s.recordSteps = {reports::employeeVisibility()};
  return s;
}

// For "Oficio", "emp:area,emp:oficio" becomes "emp:area,UPPER(emp:oficio)". A last field that is
// not the label's column stays as it is.
std::string headcountOrder(const std::string& order, const std::string& field) {
  std::string out = clip(order);
  const std::string column = catalogColumn(field);
  const std::size_t comma = out.rfind(',');
  const std::size_t last = comma == std::string::npos ? 0 : comma + 1;
  if (!column.empty() && equalTextNoCase(clip(out.substr(last)), column))
    out = out.substr(0, last) + "UPPER(" + column + ")";
  // One line per payroll type and class: the class alone would mix types.
  if (clip(field) == "Nomina") out += out.empty() ? "UPPER(emp:tipo_nom)" : ",UPPER(emp:tipo_nom)";
  return out;
}

}  // namespace qaru::statistics
