#pragma once
// The frame of the four personnel status reports: each reads its employees
// with its own statement over EMP, composed from the chosen rows of GLO:QCL
// (never from the text of GLO:FILTRADO) under the employee status its kind
// asks for, groups them by the classification with a page break after each
// group when GLO:SALTO is set, and refuses the employees the user may not see.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "criteria/grouping_break.hpp"
#include "reports/common/module_report.hpp"
#include "reports/statistics/status/personnel_status.hpp"

namespace qaru::statistics {

class StatusReport : public reports::ModuleReport {
 protected:
  // The definition every status report starts from.
  reports::ReportDef statusDef(const char* procedure, std::function<report::ReportLayout()> layout,
                               const char* geometry, std::vector<std::string> relations) const;
  // The criteria are read and checked before anything runs; then the
  // report's own preparation.
  Level prepare() override;
  virtual Level prepareOwn() { return Level::Benign; }
  reports::SqlStatement ownStatement() override;
  void openReport(report::ReportLayout& layout) override;
  // Binds the module's names of the list and, of the others, those `locals` knows.
  void bindNames(expr::Binder& binder, std::initializer_list<std::string_view> names,
                 const std::function<report::Getter(const std::string& local)>& locals);
  // The BIND list of the listings of staff above an age and of active staff.
  void bindEmployeeListNames(expr::Binder& binder,
                             const std::function<report::Getter(const std::string& local)>& locals);

  // The employees the statement reads and the columns that end its order.
  virtual EmployeeStatus status() const = 0;
  virtual std::vector<std::string> orderTail() const = 0;

  // The employee's cost centre into CCO (cleared when there is none).
  static void readCostCentre();
  // A message box under the report's name; the run then stops.
  Level refuse(const std::string& text) const;

  const reports::SqlCriteria& criteria() const { return criteria_; }
  criteria::EmployeeGroupBreak& groupBreak() { return groupBreak_; }

 private:
  reports::SqlCriteria criteria_;
  criteria::EmployeeGroupBreak groupBreak_;
};

// GLO:RETIRADOS decides: every employee, or the active ones only.
EmployeeStatus retiredIncludedStatus();

// The text cut at `width` characters, clipped.
std::string cutText(const std::string& text, std::size_t width);

}  // namespace qaru::statistics
