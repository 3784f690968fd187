#pragma once
// The year-range feature: its parameter window (QARU019) and the three
// presentations of the employees by ranges of years, on letter paper: complete
// (QARU020, the lines by classification and range, then the summary of the
// ranges), detail (QARU021, the lines alone) and summary (QARU022, the ranges
// alone).
#include <cstdint>
#include <string>

#include "framework/report/layout.hpp"
#include "framework/runtime/date.hpp"
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru019();  // ZEBO:WINRANGOANOS

// Where the cap prompts and entries stand when both show, and the row a
// single pair moves to, midway between them.
inline constexpr Rect kRangeMinimumPromptHome{54, 100, 0, 0};
inline constexpr Rect kRangeMinimumEntryHome{100, 100, 50, 10};
inline constexpr Rect kRangeMaximumPromptHome{51, 113, 0, 0};
inline constexpr Rect kRangeMaximumEntryHome{100, 113, 50, 10};
inline constexpr int kRangeCapMiddleRow = 106;

// The reports' own values the layouts show.
struct YearRangeLine {
  double t_anos = 0;         // LOC:T_ANOS: the years
  Date tip_fecha = 0;        // LOC:TIP_FECHA: the date they count from
  std::int32_t salario = 0;  // LOC:SALARIO: the monthly salary, whole
  double sal_por_dia = 0;    // LOC:SAL_POR_DIA
  double dias = 0;           // LOC:DIAS: indemnity days of the first year
  double indem = 0;          // LOC:INDEM
  std::int32_t nro = 0;      // LOC:NRO: 1 on every line
  std::int32_t lim_inf = 0;  // LOC:LIM_INF, LOC:LIM_SUP: the employee's range
  std::int32_t lim_sup = 0;
  std::string d_anos;      // LOC:D_ANOS: heading of the years
  std::string desc_fecha;  // LOC:DESC_FECHA: heading of the date
  std::string desc_indem;  // LOC:DESC_INDEM: heading of the indemnity
  std::string string;      // LOC:STRING: label of the indemnity average
  std::string string99;    // LOC:STRING99: heading of the kind
};

inline constexpr const char* kYearRangeEmployee = "RPT:DETAIL1";
inline constexpr const char* kYearRangeSummaryHeading = "RPT:DETAIL2";
inline constexpr const char* kYearRangeSummaryRow = "RPT:DETAIL3";
inline constexpr const char* kYearRangeGroupFooter = "RPT:FOOTER1";

inline constexpr const char* kYearRangeGeometry =
    "#REPORT,AT(219,1021,8021,8917),PAPER(PAPER:LETTER)#DETAIL,AT(,,,260)";
inline constexpr const char* kYearRangeDetailGeometry =
    "#REPORT,AT(219,938,8031,9010),PAPER(PAPER:LETTER)#DETAIL,AT(,,,219)";
inline constexpr const char* kYearRangeSummaryGeometry =
    "#REPORT,AT(219,1021,7750,9031),PAPER(PAPER:LETTER)#DETAIL,AT(,,,260)";

report::ReportLayout qaru020(const YearRangeLine& line);  // ZEBO:RPTRANANOS
report::ReportLayout qaru021(const YearRangeLine& line);  // ZEBO:RPTRANANOSDET
report::ReportLayout qaru022(const YearRangeLine& line);  // ZEBO:RPTRANANOSRES

}  // namespace qaru::layouts
