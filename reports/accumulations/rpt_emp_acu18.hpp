#pragma once
// ZEBO:RPTEMPACU18: for one payroll and a range of its periods, every
// employee with accumulated concepts there, one line per concept and period,
// the employee's block with its totals inside the classification group, the
// group's and the running totals with the number of employees. Read with its
// own statement over ACU and EMP, each row with its employee's.
//
// The employee's block breaks on the employee's code: two employees of one
// name are two blocks, each with its own document and totals. A row is
// printed only when the user may see that employee's concept and, unless
// "Incluye Retirados?" was ticked, the employee is not retired; a refused row
// is not printed, summed, counted nor written to the file.
#include <optional>
#include <string>

#include "criteria/grouping_break.hpp"
#include "layouts/qaru082.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/sql_criteria.hpp"

namespace qaru::accumulations {

class RptEmpAcu18 : public reports::ModuleReport {
 public:
  const layouts::EmpAcuLine& line() const { return line_; }
  // The statement of a run, as it goes to the database.
  reports::SqlStatement statement(data::Dialect dialect) const;

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  reports::SqlStatement ownStatement() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;

 private:
  layouts::EmpAcuLine line_;
  reports::SqlCriteria classification_;
  criteria::EmployeeGroupBreak groupBreak_;
};

// The classification rows the window offers: the chooser's, but for those
// over the salary history, which the statement does not read.
std::span<const criteria::CatalogRow> empAcu18Classification();

void zeboRptEmpAcu18();

}  // namespace qaru::accumulations
