#pragma once
// ZEBO:RPTTOPESAL, "HISTORIA SALARIAL POR TOPES": the employees whose rounded
// monthly salary passes the salary cap, grouped by the chosen
// classification, each line with the salary-history row the view gives it
// (the current one, or each change in the chosen "Fecha del Aumento" range).
// Each printed line is also a row of the preview's export.
#include "criteria/grouping_break.hpp"
#include "layouts/qaru073.hpp"
#include "reports/common/capped_salary.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/preview_export.hpp"

namespace qaru::salary {

class RptTopeSal : public reports::ModuleReport {
 public:
  RptTopeSal();
  ~RptTopeSal() override;

  const layouts::SalaryCapsLine& line() const { return line_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;
  void afterRecords() override;

 private:
  reports::PreviewExportDef exportDef() const;

  layouts::SalaryCapsLine line_;
  reports::CappedSalary capped_;
  criteria::EmployeeGroupBreak groupBreak_;
  bool printed_ = false;
};

// ",Emp:apellido,emp:nombre" after the order the window built, or that
// order alone.
std::string surnameOrderAfter(const std::string& order);

void zeboRptTopeSal();

}  // namespace qaru::salary
