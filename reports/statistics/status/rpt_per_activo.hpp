#pragma once
// ZEBO:RPTPERACTIVO: the staff whose age in whole years is at least the
// minimum age of the personnel status window, grouped by the classification
// and oldest first in each group, with a running number across the listing,
// the city and the column the system variable EMP:CAMPO names (the job title
// when it says "Oficio").
#include <optional>
#include <string>

#include "layouts/personnel_status.hpp"
#include "reports/common/preview_export.hpp"
#include "reports/statistics/status/status_report.hpp"

namespace qaru::statistics {

class RptPerActivo : public StatusReport {
 public:
  const layouts::AgeLine& line() const { return line_; }
  reports::PreviewExportDef exportDef() const;

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepareOwn() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  EmployeeStatus status() const override { return retiredIncludedStatus(); }
  std::vector<std::string> orderTail() const override { return {"EMP.F_NACE"}; }

 private:
  layouts::AgeLine line_;
  std::string campo_;  // EMP:CAMPO, read once per run
  std::int32_t minimum_ = 0;
  Date today_ = 0;
  bool printed_ = false;
};

void zeboRptPerActivo();

}  // namespace qaru::statistics
