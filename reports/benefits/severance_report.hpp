#pragma once
// The severance reports, ZEBO:RPTSALDOCES (balance with interest) and
// ZEBO:RPTCALACTCES (the actuarial real payments): the liquidations of CES
// the severance window's date range and classification choose, joined to
// their employees, of the chosen data kind, partial ones only when asked,
// one line per liquidation numbered over the whole report.
#include <optional>

#include "criteria/grouping_break.hpp"
#include "layouts/severance_layout.hpp"
#include "reports/common/module_report.hpp"

namespace qaru::benefits {

// The real payments of a liquidation: A x B over a year of 365 days, less
// the stored balance (with its sign) and the deduction, unrounded.
double realPayments(double factorA, double factorB, double balance, double deduction);

// Whether the liquidation in the CES buffer passes the window's choices:
// partial ones only with GLO:PARCIALES, and the status of GLO:INFORMACION.
bool severanceSelected();

enum class SeveranceKind { Balance, Actuarial };

class SeveranceReport : public reports::ModuleReport {
 public:
  explicit SeveranceReport(SeveranceKind kind);

  const layouts::SeveranceLine& line() const { return line_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;

 private:
  SeveranceKind kind_;
  layouts::SeveranceLine line_;
  criteria::EmployeeGroupBreak groupBreak_;
  bool printed_ = false;
};

void zeboRptSaldoCes();
void zeboRptCalActCes();

}  // namespace qaru::benefits
