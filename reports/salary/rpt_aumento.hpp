#pragma once
// ZEBO:RPTAUMENTO, "AUMENTOS Y PROMOCIONES DEL PERSONAL": the salary-history
// rows of the chosen employees, grouped by the chosen classification. Without
// the classification "Fecha del Aumento" the filter keeps the row in force,
// with it every row dated in the range. Each printed line also becomes a row
// of the preview's export.
#include <memory>

#include "criteria/grouping_break.hpp"
#include "layouts/qaru017.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/preview_export.hpp"

namespace qaru::salary {

class RptAumento : public reports::ModuleReport {
 public:
  RptAumento();
  ~RptAumento() override;
  const layouts::IncreaseLine& line() const { return line_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;

 private:
  layouts::IncreaseLine line_;
  criteria::EmployeeGroupBreak groupBreak_;
  bool printed_ = false;
};

// The preview export's definition of the report: its eight columns and title.
reports::PreviewExportDef increaseExportDef(const layouts::IncreaseLine& line);

void zeboRptAumento();

}  // namespace qaru::salary
