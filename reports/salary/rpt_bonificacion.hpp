#pragma once
// ZEBO:RPTBONIFICACION, "INFORME DE BONIFICACIÓN POR CAMBIO DE REGIMEN": for
// each chosen employee the years of service from the seniority date to the
// cut-off date GLO:FEC, plus one, times the monthly salary, grouped by the
// chosen classification with the count and the average bonus. Each printed
// line also becomes a row of the preview's export.
#include "criteria/grouping_break.hpp"
#include "layouts/qaru018.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/monthly_salary.hpp"
#include "reports/common/preview_export.hpp"

namespace qaru::salary {

// (years + 1) x monthly salary, truncated toward zero to whole units, in a
// whole number wide enough for any salary the tables hold.
std::int64_t regimeChangeBonus(double years, double monthlySalary);

class RptBonificacion : public reports::ModuleReport {
 public:
  RptBonificacion();
  ~RptBonificacion() override;
  const layouts::BonusLine& line() const { return line_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;

 private:
  layouts::BonusLine line_;
  reports::RunMonthlySalary salary_;
  criteria::EmployeeGroupBreak groupBreak_;
  bool printed_ = false;
};

reports::PreviewExportDef bonusExportDef(const layouts::BonusLine& line);

void zeboRptBonificacion();

}  // namespace qaru::salary
