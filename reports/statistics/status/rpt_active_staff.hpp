#pragma once
// The active staff reports: ZEBO:RPTPERACTIVOGEN lists each employee's cost
// centre, contract type, seniority date and salaries; ZEBO:RPTPERACTIVOAVAC
// shows the last vacation year taken in place of the seniority date, and
// has no export.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "layouts/personnel_status.hpp"
#include "reports/common/monthly_salary.hpp"
#include "reports/common/preview_export.hpp"
#include "reports/statistics/status/status_report.hpp"

namespace qaru::statistics {

class ActiveStaffReport : public StatusReport {
 public:
  const layouts::ActiveStaffLine& line() const { return line_; }

 protected:
  void bind(expr::Binder& binder) override;
  Level prepareOwn() override;
  report::TakeResult takeRecord() override;
  EmployeeStatus status() const override { return retiredIncludedStatus(); }
  std::vector<std::string> orderTail() const override { return {"EMP.EMPLEADO"}; }
  // The report's own value of the employee, before the cost centre is read.
  virtual void employeeValues() {}
  static const std::vector<std::string>& relations();

  layouts::ActiveStaffLine line_;
  bool printed_ = false;

 private:
  reports::RunMonthlySalary salary_;
};

class RptPerActivoGen : public ActiveStaffReport {
 public:
  reports::PreviewExportDef exportDef() const;

 protected:
  reports::ReportDef setup() const override;
  std::optional<report::FileLine> fileLine() const override;
};

class RptPerActivoAVac : public ActiveStaffReport {
 protected:
  reports::ReportDef setup() const override;
  Level prepareOwn() override;
  void employeeValues() override;
  std::optional<report::FileLine> fileLine() const override;

 private:
  // The latest year of a vacation taken (status "3") of each employee the
  // statement reads, read at once with the first employee.
  void readVacationYears();
  std::optional<std::map<std::string, std::int32_t, std::less<>>> years_;
};

void zeboRptPerActivoGen();
void zeboRptPerActivoAVac();

}  // namespace qaru::statistics
