#pragma once
// The layout the three cost-centre history reports share (QARU058 detail and
// summary, QARU059 detail, QARU060 summary), user paper of 8500 by 11000: the
// page header, a group per classification value with its hour and value
// totals, the history line, the "RESUMEN" heading and its line per concept,
// and the page footer's running totals of every history line printed.
//
// The amounts' pictures are wider than those of the original forms: a cost
// centre's postings of one period run to thousands of millions of pesos on a
// large payroll, and the narrower pictures would print them as "#".
#include <string>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The report's own values the layout shows.
struct CostHistoryLine {
  std::string fecha;  // LOC:FECHA: year-month-period of the row
  std::string rmpto;  // LOC:RMPTO: the group line
  int nro = 0;        // LOC:NRO
};

inline constexpr const char* kCostHistoryDetail = "RPT:DETAIL1";
inline constexpr const char* kCostHistorySummaryHeading = "RPT:DETAIL2";
inline constexpr const char* kCostHistorySummaryLine = "RPT:DETAIL3";
inline constexpr const char* kCostHistoryGroup = "GLO:RPMTO";
inline constexpr const char* kCostHistoryGroupFooter = "RPT:FOOTER1";
// The mail bundle's first line of the reports with the summary, and of the detail.
inline constexpr const char* kCostHistoryGeometry =
    "#REPORT,AT(188,1448,7917,8542),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,10,7906,188)";
inline constexpr const char* kCostHistoryDetailGeometry =
    "#REPORT,AT(188,1448,7917,8542),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,208)";

// What one report's layout makes its own.
struct CostHistoryForm {
  const char* subtitle;   // "DETALLE Y RESUMEN"
  const char* reference;  // "Ref - Zebo:RptHCCAmb"
  // The history lines and their groups print; else every field of them is
  // hidden and only the page footer's running totals show them.
  bool showsDetail = true;
  // The "RESUMEN" heading and the line per concept.
  bool summary = true;
};

report::ReportLayout costHistoryLayout(const CostHistoryLine& line, const CostHistoryForm& form);

// QARU058, QARU059, QARU060.
report::ReportLayout qaru058(const CostHistoryLine& line);
report::ReportLayout qaru059(const CostHistoryLine& line);
report::ReportLayout qaru060(const CostHistoryLine& line);

}  // namespace qaru::layouts
