#pragma once
// ZEBO:RPTLABELND and ZEBO:RPTLABEL, "LABEL DE LOS EMPLEADOS": one address
// label per employee, with the salutation that the employee's sex and
// marital status give, the given names before the surname, the address and
// the city. The report without classification walks the employees alone in
// surname order; the classified one walks them with their current
// salary-history row under the chooser's criteria, grouped by the
// classification with a count per group. Retired employees only when
// GLO:RETIRADOS; never an employee the user may not see.
#include <string>

#include "criteria/grouping_break.hpp"
#include "layouts/qaru062.hpp"
#include "reports/common/module_report.hpp"

namespace qaru::personnel {

class RptLabel : public reports::ModuleReport {
 public:
  enum class Kind { Classified, Unclassified };
  explicit RptLabel(Kind kind = Kind::Classified);
  ~RptLabel() override;

  const layouts::AddressLabel& label() const { return label_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;

 private:
  bool classified() const { return kind_ == Kind::Classified; }

  Kind kind_;
  layouts::AddressLabel label_;
  criteria::EmployeeGroupBreak groupBreak_;
  bool printed_ = false;
};

// "Señorita:" for a woman whose marital status is "SO", "Señora:" for any
// other woman, "Señor:" for everybody else; letter case and trailing blanks
// do not count.
std::string labelSalutation(const std::string& sex, const std::string& maritalStatus);
// The label's name line: given names, a blank, the surname, " .", cut to
// the 35 characters GLO:APENMB holds.
std::string labelNameLine(const std::string& names, const std::string& surname);

void zeboRptLabel();
void zeboRptLabelNd();

}  // namespace qaru::personnel
