#pragma once
// QARU045 and QARU046: the personnel listings by number of children, one line
// per employee and the running children total in the page footer. QARU045 is
// the classified listing (ZEBO:RPTNROHIJOS), with a group per classification
// value and its children total; QARU046 the listing without classification
// (ZEBO:RPTNROHIJOSND).
#include <cstdint>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The report's own values the layout shows.
struct ChildrenLine {
  std::int32_t csc = 0;  // LOC:CSC, the consecutive number of the printed employee
  std::int32_t nro = 0;  // LOC:NRO, 1 on every printed line
  std::string string99;  // LOC:STRING99, the subtitle naming the count or range
};

inline constexpr const char* kChildrenDetail = "RPT:DETAIL";
inline constexpr const char* kChildrenGroup = "GLO:RPMTO";
inline constexpr const char* kChildrenGeometry =
    "#REPORT,AT(240,1417,8000,8854),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,208)";

report::ReportLayout qaru045(const ChildrenLine& line);
report::ReportLayout qaru046(const ChildrenLine& line);

// What the two listings share: the page (paper, body, page footer), the
// page header (its reference text; the classified one also shows the
// classification word GLO:STRING99) and the detail line (the consecutive
// number's picture).
namespace children_listing {
report::ReportLayout page(report::Band header);
report::Band pageHeader(const ChildrenLine& line, const char* reference, bool classificationWord);
report::Band detail(const ChildrenLine& line, const char* numberPicture);
}  // namespace children_listing

}  // namespace qaru::layouts
