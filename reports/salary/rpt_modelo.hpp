#pragma once
// ZEBO:MODELO, "INFORME SALARIAL": one line per employee, or per salary
// change when the window's criteria choose the raise date, with the salary
// per pay cycle and the rounded monthly salary of that line's own
// salary-history row, restricted by the salary cap and grouped by the
// chosen classification.
#include "criteria/grouping_break.hpp"
#include "layouts/qaru084.hpp"
#include "reports/common/capped_salary.hpp"
#include "reports/common/module_report.hpp"

namespace qaru::salary {

class RptModelo : public reports::ModuleReport {
 public:
  // `classified`: false when the window ran it without classification: one
  // group, whatever rows an earlier run left chosen in the criteria queue.
  explicit RptModelo(bool classified = true);
  ~RptModelo() override;

  const layouts::SalaryReportLine& line() const { return line_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;
  void afterRecords() override;

 private:
  bool classified_;
  layouts::SalaryReportLine line_;
  reports::CappedSalary capped_;
  criteria::EmployeeGroupBreak groupBreak_;
  bool printed_ = false;
};

// The exported procedure: the report grouped by the queue's chosen rows.
void zeboModelo();
// The window's run without classification.
void modeloWithoutClassification();

}  // namespace qaru::salary
