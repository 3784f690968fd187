#pragma once
// QARU053: the pension projection report (ZEBO:RPTPROY), letter upright: a
// group per classification value with its count, two lines per pensioner
// (salary, new salary and years; retroactive value and three projected
// years), and the running count in the page footer.
#include <cstdint>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The report's own values the layout shows.
struct ProjectionLine {
  double n_salario = 0;      // LOC:N_SALARIO
  double a_serv = 0;         // LOC:A_SERV
  double v_retroactivo = 0;  // LOC:V_RETROACTIVO
  double p_1a = 0, p_2a = 0, p_3a = 0;
  std::int32_t nro = 0;  // LOC:NRO
};

inline constexpr const char* kProjectionDetail = "RPT:DETAIL";
inline constexpr const char* kProjectionGroup = "GLO:RPMTO";
inline constexpr const char* kProjectionGeometry =
    "#REPORT,AT(240,1729,8000,8510),PAPER(PAPER:LETTER)#DETAIL,AT(,,,469)";

report::ReportLayout qaru053(const ProjectionLine& line);

}  // namespace qaru::layouts
