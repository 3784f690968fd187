#pragma once
// ZEBO:RPTEXTRAS, "RESUMEN DE HORAS EXTRAS": the postings of the cost-centre
// history within the overtime window's range of periods that meet the
// criteria of the cost-history chooser, by group of those criteria and the
// cost centre's subgroup, with hours and value per cost centre and concept,
// the group's totals and the running totals; two comma-separated lines per
// posting and the preview's export.
//
// Periods compare as whole periods (year, month and period joined), so a
// range across months or a year end takes what it covers. The payroll the
// window names does not narrow the postings: the history holds no payroll.
#include <optional>

#include "reports/accumulations/cost_history_report.hpp"
#include "reports/common/preview_export.hpp"

namespace qaru::accumulations {

class RptExtras : public CostHistoryReport {
 public:
  RptExtras();
  reports::PreviewExportDef exportDef() const;

 protected:
  reports::ReportDef setup() const override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
};

void zeboRptExtras();

}  // namespace qaru::accumulations
