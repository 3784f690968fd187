#pragma once
// QARU085: the family compensation fund listing "ARCHIVO COMFAMA"
// (ZEBO:RPTCOMFAMA): a group per classification value with its line count
// and salary total, one line per salary change in the date range, and the
// running line count and salary total at the foot of every page.
#include <cstdint>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The report's own values the layout shows.
struct CompensationFundLine {
  std::int32_t csc = 0;  // LOC:CSC, the running line number
  std::int32_t nro = 0;  // LOC:NRO, 1 on every printed line
  double salario = 0;    // LOC:SALARIO, the line's monthly salary
};

inline constexpr const char* kCompensationFundDetail = "RPT:DETAIL";
inline constexpr const char* kCompensationFundGroup = "GLO:RPMTO";
inline constexpr const char* kCompensationFundGeometry =
    "#REPORT,AT(219,1573,7760,6719),PAPER(PAPER:LETTER)#DETAIL,AT(,,,271)";

report::ReportLayout qaru085(const CompensationFundLine& line);

}  // namespace qaru::layouts
