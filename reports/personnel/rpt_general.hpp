#pragma once
// ZEBO:RPTGENERAL and ZEBO:RPTGENERALND, "HOJA DE VIDA DE LOS EMPLEADOS":
// a four-line card per employee with identity, dates, job title, contract,
// cost centre, payroll, monthly salary, address, city and labour relation.
// The classified sheet walks the employees with their salary-history rows
// by the criteria the chooser built, grouped by the classification; the
// sheet without classification walks every employee by code. Both leave out
// retired employees unless GLO:RETIRADOS, and the employees the user may not
// see.
#include <set>
#include <string>

#include "criteria/grouping_break.hpp"
#include "layouts/qaru042.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/monthly_salary.hpp"
#include "reports/common/preview_export.hpp"

namespace qaru::personnel {

class RptGeneral : public reports::ModuleReport {
 public:
  enum class Kind { Classified, Unclassified };
  explicit RptGeneral(Kind kind = Kind::Classified);
  ~RptGeneral() override;

  const layouts::PersonnelCard& card() const { return card_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;
  void progressOpened(Window& progress) override;

 private:
  void lookUps();
  reports::PreviewExportDef exportDef() const;
  bool classified() const { return kind_ == Kind::Classified; }

  Kind kind_;
  layouts::PersonnelCard card_;
  reports::RunMonthlySalary salary_;
  criteria::EmployeeGroupBreak groupBreak_;
  std::set<std::string> printedEmployees_;
  bool printed_ = false;
};

void zeboRptGeneral();
void zeboRptGeneralNd();

}  // namespace qaru::personnel
