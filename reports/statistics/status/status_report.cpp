/*
 * Gives the status reports their common course: prepare turns the chosen classification rows into
 * criteria_ and hands over to prepareOwn, and ownStatement later joins those criteria with the
 * status and closing order supplied by the derived report. The statement is therefore only right
 * after prepare has succeeded. Employees arrive in the shared EMP buffer, from which the lookups
 * take their keys.
 */
#include "reports/statistics/status/status_report.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/personnel_status.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/record_visibility_check.hpp"

namespace qaru::statistics {

reports::ReportDef StatusReport::statusDef(const char* procedure,
                                           std::function<report::ReportLayout()> layout,
                                           const char* geometry,
                                           std::vector<std::string> relations) const {
  reports::ReportDef s;
  s.procedureName = procedure;
  s.layout = std::move(layout);
  s.geometry = geometry;
  s.relations = std::move(relations);
  s.own.table = &dict::empTable();
  s.own.buffer = &dict::emp();
  // This step leaves out the employees the user may not see.
  s.recordSteps = {reports::employeeVisibility()};
  return s;
}

// The group break is reset so that no group of an earlier run carries over. Criteria that cannot
// be built stop the run before prepareOwn, which can therefore count on criteria_ being current.
Level StatusReport::prepare() {
  groupBreak_.reset();
  reports::SqlCriteriaBuild chosen = reports::sqlCriteriaFromQueue(personnelStatusCatalog());
  if (!chosen) return refuse(chosen.message);
  criteria_ = std::move(chosen.criteria);
  return prepareOwn();
}

reports::SqlStatement StatusReport::ownStatement() {
  return employeeStatement(status(), criteria_, orderTail(), dict::database().dialect());
}

void StatusReport::openReport(report::ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, layouts::kStatusGroupFooter);
}

void StatusReport::bindNames(expr::Binder& binder, std::initializer_list<std::string_view> names,
                             const std::function<report::Getter(const std::string&)>& locals) {
  // Goes through the names that bindModuleNames hands back. The lookup uses the lower-case form,
  // while the binder receives the name as listed; a name unknown to locals is skipped.
  for (const std::string& name : bindModuleNames(binder, names))
    if (report::Getter g = locals(lower(name))) binder.bind(name, expr::Getter(std::move(g)));
}

void StatusReport::bindEmployeeListNames(
    expr::Binder& binder, const std::function<report::Getter(const std::string&)>& locals) {
  bindNames(binder,
            {"qcls", "GLO:QCL", "qcli", "qcll", "glo:f_d", "glo:f_h", "glo:tipo_inf", "glo:apenmb",
             "glo:tipo_infor", "glo:salto", "GLO:CAMRPMTO", "GLO:RPMTO", "GLO:DESCPMTO", "glo:Tip_pr",
             "glo:retirados", "glo:dias_ano", "loc:string", "loc:string1", "loc:d_string1",
             "loc:d_anos", "loc:t_anos", "loc:t_fecha", "loc:d_fecha", "loc:nro", "loc:csc",
             "loc:filter", "loc:salario", "loc:dato", "loc:campo"},
            locals);
}

// The key is set after the buffer is cleared, because the fetch reads it from there. A code
// without a cost centre is cleared as well, leaving the description blank.
void StatusReport::readCostCentre() {
  dict::Cco& c = dict::cco();
  const std::string code = dict::emp().ccosto.str();
  c = {};
  c.ccosto = code;
  if (!dict::fileOf(dict::ccoTable()).fetch("CCOLLAVE")) c = {};
}

// Returns Fatal so that a caller can show the message and stop in one return statement.
Level StatusReport::refuse(const std::string& text) const {
  message(text, procedureName(), MessageIcon::Hand, buttons::kOk);
  return Level::Fatal;
}

EmployeeStatus retiredIncludedStatus() {
  return glo().retirados != 0 ? EmployeeStatus::Any : EmployeeStatus::Active;
}

// Trailing blanks are clipped first and do not count towards the width, which is in characters,
// not bytes. The second clip is for a cut that ends on a blank: "AB CD" at width 3 gives "AB ",
// then "AB".
std::string cutText(const std::string& text, std::size_t width) {
  const std::string out = clip(text);
  return charCount(out) > width ? clip(leftChars(out, width)) : out;
}

}  // namespace qaru::statistics
