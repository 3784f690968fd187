#pragma once
// ZEBO:RPTPERACTIVOIR: the retired staff with their retirement date and
// reason, or the active staff with their seniority date and contract type
// (GLO:TIPO_INF "Retirados" or "Ingresados"), grouped by the classification,
// with the monthly salary and the cost centre; the classification ranges
// (the retirement or the seniority date) restrict the list to a period.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "layouts/personnel_status.hpp"
#include "reports/common/monthly_salary.hpp"
#include "reports/common/preview_export.hpp"
#include "reports/statistics/status/status_report.hpp"

namespace qaru::statistics {

class RptPerActivoIR : public StatusReport {
 public:
  const layouts::RetiredJoinedLine& line() const { return line_; }
  reports::PreviewExportDef exportDef() const;

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepareOwn() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void progressOpened(Window& progress) override;
  EmployeeStatus status() const override;
  std::vector<std::string> orderTail() const override { return {"EMP.APELLIDO", "EMP.NOMBRE"}; }

 private:
  // The retirement reason of each retired employee the statement reads, from
  // the exit record dated on the retirement date, read at once with the
  // first employee.
  void readExitRecords();
  void retirementReason();
  void contractType();

  layouts::RetiredJoinedLine line_;
  bool retired_ = false;
  Date today_ = 0;
  std::optional<std::map<std::pair<std::string, Date>, std::string, std::less<>>> reasons_;
  reports::RunMonthlySalary salary_;
  bool printed_ = false;
};

void zeboRptPerActivoIR();

}  // namespace qaru::statistics
