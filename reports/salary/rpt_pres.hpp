#pragma once
// ZEBO:RPTPRES, "ARCHIVO DE PRESUPUESTO DEL PERSONAL", and ZEBO:RPTPRESND,
// "ARCHIVO PRESUPUESTO DEL PERSONAL": the staff budget listings with each
// employee's contract type, labour regime and basic salary per hour; the
// first grouped by the chosen classification, the second one plain list.
#include "criteria/grouping_break.hpp"
#include "layouts/qaru009.hpp"
#include "reports/common/module_report.hpp"

namespace qaru::salary {

// HSL:SALARIO / (DivisorA x DivisorB) cut toward zero to whole units; a
// payroll type without divisors gives 0.
std::int64_t hourlyBasicSalary(double perCycleSalary, double divisorA, double divisorB);

class RptPres : public reports::ModuleReport {
 public:
  enum class Kind { Classified, Plain };
  enum class Caller { Host, BudgetWindow };
  explicit RptPres(Kind kind, Caller caller = Caller::Host);

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;

 private:
  Kind kind_;
  Caller caller_;
  layouts::BudgetLine line_;
  criteria::EmployeeGroupBreak groupBreak_;
  bool printed_ = false;
};

void zeboRptPres();
void rptPresFromWindow();
void zeboRptPresNd();

}  // namespace qaru::salary
