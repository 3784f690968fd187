#pragma once
// The accumulated payroll concepts reports: the detail by concept grouping
// (ZEBO:ACUAGRUP: one line per employee, concept and period, by
// classification and concept) and the summary per concept (ZEB:ACU685R: one
// line per concept), letter paper, both with the payroll periods and the
// grouping chosen in the page header and the running totals at the foot of
// every page.
//
// The totals' pictures are wider than the lines' own: a concept's or the
// whole report's amounts over a year of a large payroll reach the billions,
// its hours and line count the hundreds of thousands. The detail's year is
// shown in four digits without a thousands separator ("2024", not "2,024",
// which four places could not hold).
#include <cstdint>
#include <string>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The report's own values of the line in hand.
struct AccumulationLine {
  double devenga = 0;     // LOC:DEVENGA
  double deduce = 0;      // LOC:DEDUCE
  double neto = 0;        // LOC:NETO
  std::int32_t nro = 0;   // LOC:NRO
  std::string grouping;   // the grouping the page header names (blank: none applied)
};

inline constexpr const char* kAccumulationDetail = "RPT:DETAIL";
inline constexpr const char* kAccumulationGroup = "GLO:RPMTO";
inline constexpr const char* kAccumulationGroupFooter = "RPT:GROUPFOOTER";
inline constexpr const char* kAccumulationConcept = "ACU:CONCEPTO";
inline constexpr const char* kAcuAgrupGeometry =
    "#REPORT,AT(240,1760,8010,8594),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)";
inline constexpr const char* kAcu685rGeometry =
    "#REPORT,AT(365,2510,7813,7844),PAPER(PAPER:LETTER)#DETAIL,AT(,,,115)";
// The totals' pictures (see above).
inline constexpr const char* kAmountTotal = "@n-15";
inline constexpr const char* kHoursTotal = "@n-12.2";
inline constexpr const char* kLinesTotal = "@n-7";

report::ReportLayout acuAgrupLayout(const AccumulationLine& line);
report::ReportLayout acu685rLayout(const AccumulationLine& line);

namespace accumulations {
struct Heading {
  int x;
  const char* top;  // the first line of a two-line heading; empty for one
  const char* title;
  int width;
  bool right = false;  // over a column of numbers
};
// The page header both reports share: company, title, date, time, page,
// references, the logo, the kind ("Detallado", "Sumario "), the chosen
// periods and grouping, and the column headings.
report::Band pageHeader(const char* kind, const char* reference, const report::Area& area,
                        const std::vector<Heading>& headings, const AccumulationLine& line);
// A sum of the detail lines, right-aligned, restarting as `reset` says.
report::Control total(int x, int y, report::Getter g, std::string picture, int width,
                      report::TotalReset reset);
}  // namespace accumulations

}  // namespace qaru::layouts
