#pragma once
// ZEBO:RPTNROEMP, "INFORME DE NRO DE PERSONAS POR": one line per code of the
// field in GLO:CAMPO with its description and the number of employees who
// have it, in the order GLO:ORDEN gives, and the running count in the page
// footer. The employees are read from EMP alone, so each counts once whether
// or not it has salary-history rows.
#include "layouts/headcount_layouts.hpp"
#include "reports/common/module_report.hpp"
#include "reports/statistics/headcount/headcount_fields.hpp"

namespace qaru::statistics {

class RptNroEmp : public reports::ModuleReport {
 public:
  RptNroEmp();
  ~RptNroEmp() override;
  const layouts::HeadcountLine& line() const { return line_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;

 private:
  layouts::HeadcountLine line_;
  const HeadcountField* field_ = nullptr;
  bool counted_ = false;
};

void zeboRptNroEmp();

}  // namespace qaru::statistics
