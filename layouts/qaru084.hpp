#pragma once
// QARU084: the salary report "INFORME SALARIAL" (ZEBO:MODELO): a group per
// classification value with its head count, one line per printed employee
// with the salary per pay cycle and the monthly salary, and the running
// head count at the foot of every page.
#include <cstdint>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The report's own values the layout shows.
struct SalaryReportLine {
  std::int32_t csc = 0;  // LOC:CSC, the consecutive number of the printed employee
  std::int32_t nro = 0;  // LOC:NRO, 1 on every printed line
  double salario = 0;    // LOC:SALARIO, the rounded monthly salary
};

inline constexpr const char* kSalaryReportDetail = "RPT:DETAIL";
inline constexpr const char* kSalaryReportGroup = "GLO:RPMTO";
inline constexpr const char* kSalaryReportGeometry =
    "#REPORT,AT(240,1417,8000,8854),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,208)";

report::ReportLayout qaru084(const SalaryReportLine& line);

}  // namespace qaru::layouts
