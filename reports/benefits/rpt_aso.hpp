#pragma once
// ZEBO:RPTASODEF and ZEBO:RPTASO, "INFORME DE PERSONAL POR ASOCIACION": the
// members of each association with their payroll, their salary per pay
// cycle and their monthly salary; the classified report groups them first
// by the fields chosen in the classification chooser and shows the fixed
// value of each membership, and its preview exports the lines. Both read
// the memberships through the same outer joins, so a membership whose
// association, link, employee or salary row is missing is listed with those
// fields blank in both, never left out of one of them.
#include <optional>
#include <string>

#include "criteria/grouping_break.hpp"
#include "layouts/associations.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/monthly_salary.hpp"
#include "reports/common/preview_export.hpp"

namespace qaru::benefits {

// The association condition of both reports ("Seleccionar Asociación?").
inline constexpr const char* kAssociationRange =
    "ase:asociacion >= glo:asociacion_d and ase:asociacion <= glo:asociacion_h";

// The classified report's filter: the window's filter (with the
// current-salary condition widened to let a member without any salary row
// through) and the association range when it is ticked. Built on a copy:
// GLO:FILTRADO keeps what the window put into it.
std::string classifiedFilter(const std::string& windowFilter, bool range);

class RptAso : public reports::ModuleReport {
 public:
  explicit RptAso(bool classified);
  ~RptAso() override;

  const layouts::AssociationLine& line() const { return line_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;

 private:
  reports::PreviewExportDef exportDef() const;

  bool classified_;
  layouts::AssociationLine line_;
  reports::RunMonthlySalary salary_;
  criteria::EmployeeGroupBreak groupBreak_;
  bool printed_ = false;
};

void zeboRptAsoDef();
void zeboRptAso();

}  // namespace qaru::benefits
