#pragma once
// ZEBO:RPTNROEMPANOS and ZEBO:RPTNROEMPANOSND, "INFORME DE NUMERO DE EMPLEADO
// POR" years of service or age: every counted employee with his birth date
// and years, a line closing each run of equal years with its count, and on
// every page the count so far and the average years ("INDICE DE EDAD:").
// The classified form repeats the runs inside each classification group,
// with the group's count and average. An employee whose measured date is
// blank is listed in a run of his own, "Sin fecha", counted but kept out of
// the averages: his years are unknown, not the whole calendar's.
#include "criteria/grouping_break.hpp"
#include "layouts/headcount_layouts.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/preview_export.hpp"

namespace qaru::statistics {

// The measure of GLO:CAMPO: the whole years of the current employee from his
// seniority date (over the days per year) or his birth date (over 365), to
// `today`, truncated toward zero; false for any other label.
bool yearsOfMeasure(const std::string& field, double daysPerYear, Date today,
                    layouts::HeadcountYearsLine& line);

class RptNroEmpAnos : public reports::ModuleReport {
 public:
  explicit RptNroEmpAnos(bool classified = false);
  ~RptNroEmpAnos() override;
  const layouts::HeadcountYearsLine& line() const { return line_; }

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
  layouts::HeadcountYearsLine line_;
  criteria::EmployeeGroupBreak groupBreak_;
  std::string field_;
  double daysPerYear_ = 365;
  Date today_ = 0;
  bool counted_ = false;
};

void zeboRptNroEmpAnos();
void zeboRptNroEmpAnosNd();

}  // namespace qaru::statistics
