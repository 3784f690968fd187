#pragma once
// QARU017: the salary increases report (ZEBO:RPTAUMENTO), letter upright: a
// group per classification value with its line count, one line per
// salary-history row, and the running count in the page footer.
#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The report's own values the layout shows.
struct IncreaseLine {
  double salario = 0;     // LOC:SALARIO, the monthly salary of the line
  std::int32_t nro = 0;   // LOC:NRO
};

inline constexpr const char* kIncreaseDetail = "RPT:DETAIL";
inline constexpr const char* kIncreaseGroup = "GLO:RPMTO";
inline constexpr const char* kIncreaseGeometry =
    "#REPORT,AT(219,1313,8010,8958),PAPER(PAPER:LETTER)#DETAIL,AT(,,,208)";

report::ReportLayout qaru017(const IncreaseLine& line);

}  // namespace qaru::layouts
