#pragma once
// ZEBO:RPTNROEMP and ZEBO:RPTNROEMPND, "INFORME DE NRO DE PERSONAS POR": one
// line per code of the field in GLO:CAMPO with its description and the number
// of employees who have it, in the order GLO:ORDEN gives, and the running
// count in the page footer. The classified form repeats the lines inside each
// classification group, with the group's count. Each employee counts once,
// whether or not he has salary-history rows.
#include "criteria/grouping_break.hpp"
#include "layouts/headcount_layouts.hpp"
#include "reports/common/module_report.hpp"
#include "reports/statistics/headcount/headcount_fields.hpp"

namespace qaru::statistics {

class RptNroEmp : public reports::ModuleReport {
 public:
  explicit RptNroEmp(bool classified = false);
  ~RptNroEmp() override;
  const layouts::HeadcountLine& line() const { return line_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;
  void progressOpened(Window& progress) override;

 private:
  bool classified_;
  layouts::HeadcountLine line_;
  criteria::EmployeeGroupBreak groupBreak_;
  const HeadcountField* field_ = nullptr;
  bool counted_ = false;
};

// The field of GLO:CAMPO, or nullptr after telling the user it is none.
const HeadcountField* listedField();

void zeboRptNroEmp();
void zeboRptNroEmpNd();

}  // namespace qaru::statistics
