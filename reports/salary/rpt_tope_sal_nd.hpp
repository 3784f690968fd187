#pragma once
// ZEBO:RPTTOPESALND, "HISTORIA SALARIAL POR TOPES" without classification:
// every employee whose rounded monthly salary passes the salary cap (retired
// employees only when the user included them), read with the report's own
// statement, gathered in the caps list QSAL and printed sorted by that
// salary, ascending or descending as GLO:CLASIF_INF says.
#include "layouts/qaru073.hpp"
#include "reports/common/capped_salary.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/monthly_salary.hpp"

namespace qaru::salary {

class RptTopeSalNd : public reports::ModuleReport {
 public:
  RptTopeSalNd();
  ~RptTopeSalNd() override;

  const layouts::SalaryCapsLine& line() const { return line_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  reports::SqlStatement ownStatement() override;
  report::TakeResult takeRecord() override;
  void afterOwnRows() override;
  void afterRecords() override;

 private:
  void printListed();

  layouts::SalaryCapsLine line_;
  std::int32_t listed_ = 0;  // LOC:CSC, the employees added to QSAL
  reports::RunMonthlySalary salary_;
  reports::CappedSalary capped_;
};

// LOC:STRING100: the sort direction as the page header names it.
std::string sortCaption(const std::string& direction);

void zeboRptTopeSalNd();

}  // namespace qaru::salary
