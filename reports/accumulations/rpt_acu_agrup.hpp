#pragma once
// ZEBO:ACUAGRUP: the accumulated payroll concepts of one payroll and a range
// of its periods that belong to a concept grouping, one line per employee,
// concept and period, grouped by the classification chosen in the
// accumulations window and by concept, with the grouping's sign and share
// applied, the concept's and the group's totals and the running totals.
#include <optional>

#include "criteria/grouping_break.hpp"
#include "layouts/accumulations_layouts.hpp"
#include "reports/common/module_report.hpp"

namespace qaru::accumulations {

class RptAcuAgrup : public reports::ModuleReport {
 public:
  const layouts::AccumulationLine& line() const { return line_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;

 private:
  layouts::AccumulationLine line_;
  criteria::EmployeeGroupBreak groupBreak_;
  bool printed_ = false;
};

// The record step both reports take: the user may see the employee's row of
// that concept.
bool accumulationVisible();

void zeboAcuAgrup();

}  // namespace qaru::accumulations
