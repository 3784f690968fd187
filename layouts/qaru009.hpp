#pragma once
// QARU009 and QARU012: the staff budget listings, classified (ZEBO:RPTPRES,
// a group per classification value with its count and average) and
// unclassified (ZEBO:RPTPRESND, one list with the seniority date).
#include <cstdint>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The reports' own values the layouts show.
struct BudgetLine {
  std::int64_t sala_hor = 0;  // LOC:SALA_HOR, whole units
  std::int32_t nro = 0;       // LOC:NRO
};

inline constexpr const char* kBudgetDetail = "RPT:DETAIL1";
inline constexpr const char* kBudgetFooter = "RPT:FOOTER1";
inline constexpr const char* kBudgetGeometry =
    "#REPORT,AT(229,896,8260,9365),PAPER(PAPER:USER,9000,11000)#DETAIL,AT(,,,198)";
inline constexpr const char* kBudgetPlainGeometry =
    "#REPORT,AT(240,1292,8740,8990),PAPER(PAPER:USER,11000,11000)#DETAIL,AT(,,,188)";

report::ReportLayout qaru009(const BudgetLine& line);
report::ReportLayout qaru012(const BudgetLine& line);

}  // namespace qaru::layouts
