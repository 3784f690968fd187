#pragma once
// ZEBO:RPTCOMFAMA, "ARCHIVO COMFAMA": one line for each salary-history row
// the window's filter lets through (the salary changes of its date range in
// the chosen classification ranges), with the employee's working-day type
// and a monthly salary by one of two formulas: the payroll type's for the
// working-day type "C", the hours base's for any other. Grouped by the
// classification, with line counts and salary totals per group and page.
#include "criteria/grouping_break.hpp"
#include "layouts/qaru085.hpp"
#include "reports/common/module_report.hpp"

namespace qaru::salary {

class RptComfama : public reports::ModuleReport {
 public:
  RptComfama();
  ~RptComfama() override;

  const layouts::CompensationFundLine& line() const { return line_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;
  void afterRecords() override;

 private:
  layouts::CompensationFundLine line_;
  long withoutWorkingDay_ = 0;  // lines whose working-day type was blank
  criteria::EmployeeGroupBreak groupBreak_;
  bool printed_ = false;
};

// The line's monthly salary from the salary in HSL and the employee in EMP:
// for the working-day type "C" (either letter case) the payroll type's
// formula, otherwise the salary per hour of the hours base, eight hours a
// day, 365 days a year, by month. A missing payroll type, a zero divisor or
// a zero hours base give 0. Rounded to the cent.
double compensationFundSalary();

// What the run tells of the lines without a working-day type; empty for none.
std::string withoutWorkingDayText(long lines);

void zeboRptComfama();

}  // namespace qaru::salary
