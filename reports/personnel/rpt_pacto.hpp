#pragma once
// ZEBO:RPTPACTO and ZEBO:RPTPACTOND, "PLANILLA DE FIRMAS DEL PACTO
// COLECTIVO": one numbered row per employee, with a line to sign on and one
// for the identity-card number, under the adherence sentence that names the
// agreement's dates. The classified sheet walks the employees with their
// current salary-history row under the chooser's criteria, in the order of
// the classification fields, then surname and names, so that every group is
// whole; the sheet without classification walks the employees alone by
// surname and names. Retired employees only when GLO:RETIRADOS; never an
// employee the user may not see.
#include "criteria/grouping_break.hpp"
#include "layouts/qaru065.hpp"
#include "reports/common/module_report.hpp"

namespace qaru::personnel {

class RptPacto : public reports::ModuleReport {
 public:
  enum class Kind { Classified, Unclassified };
  explicit RptPacto(Kind kind = Kind::Classified);
  ~RptPacto() override;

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
  layouts::PactRow row_;
  criteria::EmployeeGroupBreak groupBreak_;
  bool printed_ = false;
};

void zeboRptPacto();
void zeboRptPactoNd();

}  // namespace qaru::personnel
