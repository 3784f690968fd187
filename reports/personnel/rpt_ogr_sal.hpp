#pragma once
// ZEBO:RPTOGRSAL, "REPORTE DE AGRUPACIÓN" "CON INFORMACION SALARIAL": each
// grouping assignment with the employee's current salary per pay cycle and
// per month, payment form, date and motive of the last salary change; the
// lines can be kept to monthly salaries within the window's caps.
#include "reports/common/groupings_report.hpp"
#include "reports/common/monthly_salary.hpp"

namespace qaru::personnel {

class RptOgrSal : public reports::GroupingsReport {
 public:
  RptOgrSal();

 protected:
  Level prepare() override;
  bool lineValues() override;
  report::FileLine ownFileLine() const override;

 private:
  reports::RunMonthlySalary salary_;
};

void zeboRptOgrSal();

}  // namespace qaru::personnel
