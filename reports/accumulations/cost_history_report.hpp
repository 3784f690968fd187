#pragma once
// The cost-centre history reports (ZEBO:RPTHCCAMB, ZEBO:RPTHCCDET,
// ZEBO:RPTHCCRES): the payroll postings of HCC that meet the criteria of the
// cost-history chooser and, with "Seleccionar Periodos" ticked, the window's
// range of periods, grouped by the criteria with hour and value totals, and
// (but for the detail) a summary of hours and values per payroll concept.
//
// Periods compare as one text of year, month and period, so a range across
// a year end selects what it covers; criteria limits reach the database as
// bound values, unchanged. The postings of a cost centre missing from CCO
// are listed in every presentation (blank CCO fields), so their totals agree.
#include <string>

#include "layouts/cost_history_layout.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/sql_criteria.hpp"

namespace qaru::accumulations {

// The statement of the reports with the summary: HCC's columns, CCO joined
// for the criteria that name it, the criteria and (with the periods chosen)
// the range bound, in the criteria's order then the period's.
reports::SqlStatement costHistoryStatement(const reports::SqlCriteria& criteria, bool periods,
                                           data::Dialect dialect);

struct CostHistoryOwn {
  const char* procedureName;  // "Zebo:RptHCCAmb"
  report::ReportLayout (*layout)(const layouts::CostHistoryLine&);
  const char* geometry;
  bool ownStatement = true;  // else the view over HCC with CCO and CPT
  bool linePerRow = true;    // a ".kwt" line per history row
  bool summary = true;       // the concept list, its totals and their lines
  bool periodsAlways = false;  // the window's range applies whatever GLO:TODOS holds
  // What GLO:ORDEN gets after the criteria; none: the period's columns.
  const char* orderSuffix = nullptr;
};

class CostHistoryReport : public reports::ModuleReport {
 public:
  explicit CostHistoryReport(CostHistoryOwn own);

  const layouts::CostHistoryLine& line() const { return line_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  reports::SqlStatement ownStatement() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void afterOwnRows() override;
  void openReport(report::ReportLayout& layout) override;

 private:
  void conceptList();
  void addToConceptTotals();
  bool appendPeriodCriteria();

  CostHistoryOwn own_;
  layouts::CostHistoryLine line_;
  reports::SqlCriteria criteria_;
  bool periods_ = false;
  std::string filter_;              // loc:filter
  std::string desde_, hasta_;       // loc:desde, loc:hasta
};

// ZEBO:RPTHCCAMB, ZEBO:RPTHCCDET, ZEBO:RPTHCCRES.
void zeboRptHccAmb();
void zeboRptHccDet();
void zeboRptHccRes();

}  // namespace qaru::accumulations
