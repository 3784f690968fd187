#pragma once
// The employee-groupings listings: one line per grouping assignment (OGR) of
// an employee that passes the window's criteria, grouped by the chosen
// classification, with the line count of each group and the running count at
// the foot of every page. Each listing adds the data it shows beside the
// assignment (salary, personal or company data) and its comma-separated
// line; the view, the bound names, the retired and visibility rules, the
// line numbers and the group break are written here once.
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "criteria/grouping_break.hpp"
#include "layouts/groupings_layout.hpp"
#include "reports/common/module_report.hpp"

namespace qaru::reports {

// The groupings view: the assignments, each joined to its employee (and the
// employee's salary-history rows), to its datum (AGD) and the datum's
// grouping (AGR); all outer joins, in the assignments' key order.
ViewDef groupingsView();

// The names the salary listing binds for the filter and order; the other two
// leave some out and add their own local.
std::vector<std::string> groupingsBoundNames();

class GroupingsReport : public ModuleReport {
 public:
  const layouts::GroupingLine& line() const { return line_; }

 protected:
  struct Own {
    const char* procedureName;
    report::ReportLayout (*layout)(const layouts::GroupingLine&);
    const char* geometry;
    std::vector<std::string> relations;
    std::vector<std::string> boundNames;
  };
  explicit GroupingsReport(Own own);

  ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;

  // The listing's own values of the line in hand, once the employee has
  // been read again; false leaves the record out (no line, no count).
  virtual bool lineValues() = 0;
  // The listing's comma-separated line of a printed record.
  virtual report::FileLine ownFileLine() const = 0;

  layouts::GroupingLine line_;

 private:
  Own own_;
  criteria::EmployeeGroupBreak groupBreak_;
  // The assignments printed: a criterion on the salary history gives an
  // assignment one view row per salary change, yet it is one line.
  std::set<std::tuple<std::string, std::string, std::string>> printed_;
  bool linePrinted_ = false;
};

}  // namespace qaru::reports
