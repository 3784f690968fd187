#pragma once
// The bank reports of ZEBO:WINBCO: ZEBO:RPTCUENTAS, the employees with their
// bank account, and ZEBO:RPTCHEQUES, the cheques of a payroll's periods.
// Both group by the bank chooser's classification, read the bank of each
// line, count the lines per group and in a running count on every page, and
// write the comma-separated file; the accounts' preview also exports them.
#include <optional>
#include <string>

#include "criteria/grouping_break.hpp"
#include "layouts/bank_layout.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/preview_export.hpp"

namespace qaru::benefits {

enum class BankKind { Accounts, Cheques };

// GLO:ORDEN with the report's own order after it: the account number for
// the kind "Cuentas", the cheque value for "Relación Cheques", and for any
// other kind the employee's name (after the cheque's employee).
std::string bankOrder(BankKind report, const std::string& order, const std::string& kind);

class BankReport : public reports::ModuleReport {
 public:
  explicit BankReport(BankKind kind);
  ~BankReport() override;

  const layouts::BankLine& line() const { return line_; }
  // The seven columns of the accounts' "Exportacion".
  reports::PreviewExportDef exportDef() const;

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;

 private:
  BankKind kind_;
  layouts::BankLine line_;
  criteria::EmployeeGroupBreak groupBreak_;
  bool printed_ = false;
};

void zeboRptCuentas();
void zeboRptCheques();

}  // namespace qaru::benefits
