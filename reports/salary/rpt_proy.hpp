#pragma once
// ZEBO:RPTPROY, "PROYECCION DE LAS PENSIONES DE LOS JUBILADOS": for each
// chosen pensioner the salary in force, the salary raised by the increase,
// the years from the retirement date to the cut-off date, a retroactive
// value and the projected pension of the next three years.
#include "criteria/grouping_break.hpp"
#include "layouts/qaru053.hpp"
#include "reports/common/module_report.hpp"

namespace qaru::salary {

// The figures of one pensioner, each step from the rounded value of the one
// before: a salary, the increase and the projection in whole percent, and
// the years already rounded.
layouts::ProjectionLine pensionProjection(double salary, std::int32_t increasePercent,
                                          std::int32_t projectionPercent, double years);

class RptProy : public reports::ModuleReport {
 public:
  RptProy();
  ~RptProy() override;

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;

 private:
  layouts::ProjectionLine line_;
  criteria::EmployeeGroupBreak groupBreak_;
  bool printed_ = false;
};

void zeboRptProy();

}  // namespace qaru::salary
