#pragma once
// QARU018: the regime-change bonus report (ZEBO:RPTBONIFICACION), letter
// upright: a group per classification value with its count and average
// bonus, one line per employee, and the running figures in the page footer.
#include <cstdint>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The report's own values the layout shows.
struct BonusLine {
  double anos = 0;               // LOC:ANOS
  double salario = 0;            // LOC:SALARIO
  std::int64_t bonificacion = 0; // LOC:BONIFICACION, whole units
  std::int32_t nro = 0;          // LOC:NRO
};

inline constexpr const char* kBonusDetail = "RPT:DETAIL";
inline constexpr const char* kBonusGroup = "GLO:RPMTO";
inline constexpr const char* kBonusGeometry =
    "#REPORT,AT(219,1344,8021,8510),PAPER(PAPER:LETTER)#DETAIL,AT(,,,208)";

report::ReportLayout qaru018(const BonusLine& line);

}  // namespace qaru::layouts
