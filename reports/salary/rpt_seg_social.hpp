#pragma once
// ZEBO:RPTSEGSOCIAL, "INFORME SEGURIDAD SOCIAL": the employees the
// social-security criteria choose, each with the health, pension and
// occupational-risks entities the employee is affiliated to. The report
// reads its employees with its own statement, built from the chosen rows of
// GLO:QCL (never from the text of GLO:FILTRADO), and leaves out retired
// employees unless GLO:RETIRADOS and salaries outside the caps.
#include <string>

#include "criteria/grouping_break.hpp"
#include "layouts/qaru054.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "reports/common/capped_salary.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/monthly_salary.hpp"
#include "reports/common/own_sql_loop.hpp"
#include "reports/common/rows_in_step.hpp"
#include "reports/common/preview_export.hpp"

namespace qaru::salary {

// The statement that reads the chosen employees with their salaries in
// force, and the one read beside it: their affiliations.
reports::SqlStatement socialSecurityStatement(const reports::SqlCriteria& criteria,
                                              data::Dialect dialect);
reports::SqlStatement affiliationsStatement(const reports::SqlCriteria& criteria,
                                            data::Dialect dialect);

class RptSegSocial : public reports::ModuleReport {
 public:
  RptSegSocial();
  ~RptSegSocial() override;

  const layouts::SocialSecurityLine& line() const { return line_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  reports::SqlStatement ownStatement() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;
  void progressOpened(Window& progress) override;
  void afterRecords() override;

 private:
  reports::JoinedRow inForceJoin() const;
  void seekBeside() const;
  double salary();
  void affiliations();
  reports::PreviewExportDef exportDef() const;

  layouts::SocialSecurityLine line_;
  std::string filter_;  // loc:filter
  std::int32_t csc_ = 0;
  reports::SqlCriteria criteria_;
  // The employee's salary-history row in force, read with the employee.
  mutable dict::Hsl inForceRow_;
  mutable bool inForceFound_ = false;
  std::unique_ptr<reports::RowsInStep> affiliations_;
  reports::RunMonthlySalary salary_;
  reports::CappedSalary capped_;
  criteria::EmployeeGroupBreak groupBreak_;
  bool printed_ = false;
};

void zeboRptSegSocial();

}  // namespace qaru::salary
