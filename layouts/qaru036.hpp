#pragma once
// QARU036: the overtime summary (ZEBO:RPTEXTRAS), "RESUMEN DE HORAS EXTRAS",
// letter paper: the postings of the cost-centre history by group of the
// chosen criteria, each with its cost centre, concept, subgroup, hours and
// value, the group's totals and the running totals at the foot of every page.
#include "framework/report/layout.hpp"
#include "layouts/cost_history_layout.hpp"

namespace qaru::layouts {

inline constexpr const char* kOvertimeDetail = kCostHistoryDetail;
inline constexpr const char* kOvertimeGroupFooter = kCostHistoryGroupFooter;
inline constexpr const char* kOvertimeGeometry =
    "#REPORT,AT(219,1573,7760,6719),PAPER(PAPER:LETTER)#DETAIL,AT(,10,,271)";

report::ReportLayout qaru036(const CostHistoryLine& line);

}  // namespace qaru::layouts
