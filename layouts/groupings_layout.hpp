#pragma once
// QARU030, QARU031 and QARU032: the employee-groupings listings, one line per
// grouping assignment of an employee, a group per classification value with
// its line count and the running line count at the foot of every page.
// QARU030 shows the salary data (ZEBO:RPTOGRSAL), QARU031 the personal data
// (ZEBO:RPTOGRPER), QARU032 the company data (ZEBO:RPTOGREMP).
#include <cstdint>
#include <string>
#include <vector>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The listings' own values the layouts show.
struct GroupingLine {
  std::int32_t csc = 0;   // LOC:CSC: running line number over the whole listing
  std::int32_t nro = 0;   // LOC:NRO: 1 on every printed line
  double salario = 0;     // LOC:SALARIO: the line's monthly salary
  std::int32_t edad = 0;  // LOC:EDAD: whole years of 365 days
  std::string des_est;    // LOC:DES_EST: "Retirado" or "Activo"
};

inline constexpr const char* kGroupingDetail = "RPT:DETAIL";
inline constexpr const char* kGroupingGroup = "GLO:RPMTO";
inline constexpr const char* kGroupingGroupFooter = "RPT:GROUPFOOTER";
// The mail bundle's first line of the salary and company listings, and of
// the personal one.
inline constexpr const char* kGroupingGeometry =
    "#REPORT,AT(240,1417,8000,8854),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,208)";
inline constexpr const char* kGroupingPersonalGeometry =
    "#REPORT,AT(188,1406,7917,8813),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,208)";

report::ReportLayout qaru030(const GroupingLine& line);
report::ReportLayout qaru031(const GroupingLine& line);
report::ReportLayout qaru032(const GroupingLine& line);

namespace groupings {

// Where one listing places what the three share.
struct Head {
  int x;
  const char* text;
  int width;
};
struct Frame {
  report::Area area;       // the report body
  report::At header;       // the page header band
  report::At footer;       // the page footer band
  const char* subtitle;    // the second title line
  const char* title;
  const char* reference;    // the constant reference text of the header
  std::vector<Head> heads; // the column heads
  int groupWidth;          // the picture width of the break field list and value ("s20")
  int groupDescriptionX;
  int groupHeaderHeight, groupFooterHeight;
  int nroX;                // the hidden LOC:NRO of the detail
  const char* nroPicture;
};

// The page, the page header with the heads, the group break with its line
// count, the page footer with the running count, and the detail: the
// listing's fields, then the hidden LOC:NRO the counts add up.
report::ReportLayout frame(const Frame& f, const GroupingLine& line,
                           std::vector<report::Control> detail);

}  // namespace groupings

}  // namespace qaru::layouts
