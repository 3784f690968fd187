#pragma once
// QARU039 and QARU040: the severance balance (ZEBO:RPTSALDOCES) and the
// severance actuarial calculation (ZEBO:RPTCALACTCES), letter paper, one
// line per liquidation, a group per classification value with its totals and
// the running totals at the foot of every page.
#include <cstdint>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The report's own values the layouts show.
struct SeveranceLine {
  std::int32_t nro = 0;   // LOC:NRO
  std::int32_t csc = 0;   // LOC:CSC: running number over the whole report
  double cesantias = 0;   // LOC:CESANTIAS: |CES:CES_CON|
  double intereses = 0;   // LOC:INTERESES: |CES:INT_CON|
  double pagosre = 0;     // LOC:PAGOSRE: real payments
};

inline constexpr const char* kSeveranceDetail = "RPT:DETAIL";
inline constexpr const char* kSeveranceGroup = "GLO:RPMTO";
inline constexpr const char* kSeveranceGroupFooter = "RPT:GROUPFOOTER";
inline constexpr const char* kSeveranceGeometry =
    "#REPORT,AT(219,1573,7760,6719),PAPER(PAPER:LETTER)#DETAIL,AT(,,,271)";

report::ReportLayout qaru039(const SeveranceLine& line);
report::ReportLayout qaru040(const SeveranceLine& line);

namespace severance {
// What both layouts share: the page header with the report's title,
// reference and column titles, the group break and the letter page.
struct Column {
  int x;
  const char* title;
  int width;
};
report::ReportLayout frame(const char* title, const char* reference,
                           const std::vector<Column>& columns);
report::Control shown(int x, int y, report::Getter g, std::string picture, int width,
                      report::Align a = report::Align::Left);
report::Control text(int x, int y, std::string t, int width);
report::Control total(int x, int y, report::Getter g, std::string picture, int width,
                      report::TotalReset reset);
// A footer's two amount totals, each with its label, under the row count.
struct Amount {
  const char* label;
  report::Getter value;
  const char* picture;
};
// The group footer (totals restart with each group) and the page footer
// (running totals over the whole report).
void footers(report::ReportLayout& layout, const SeveranceLine& line, Amount first,
             Amount second);
}  // namespace severance

}  // namespace qaru::layouts
