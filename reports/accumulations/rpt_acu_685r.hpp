#pragma once
// ZEB:ACU685R: one line per concept, the sums of hours, earnings, deductions
// and net over every employee and period of the range, for one payroll,
// read with its own statement on the accumulations.
//
// Which concepts: those of the grouping GLO:AGRUP_CPT_D, each counted by the
// grouping's sign and share. The accumulations window runs it for its kind
// "Por Conceptos", where the user gives a range of concepts and may choose a
// classification but no grouping: the report then sums the concepts of that
// range for the employees of the classification's ranges, each concept
// counted whole.
#include <optional>

#include "layouts/accumulations_layouts.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/sql_criteria.hpp"

namespace qaru::accumulations {

class RptAcu685r : public reports::ModuleReport {
 public:
  const layouts::AccumulationLine& line() const { return line_; }
  // The statement of a run, as it goes to the database.
  reports::SqlStatement statement(data::Dialect dialect) const;

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  reports::SqlStatement ownStatement() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;

 private:
  bool byConceptRange() const;

  layouts::AccumulationLine line_;
  reports::SqlCriteria classification_;
  std::string lastPeriod_;
  bool printed_ = false;
};

void zebAcu685r();

}  // namespace qaru::accumulations
