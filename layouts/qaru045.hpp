#pragma once
// QARU045: the personnel listing by number of children, classified
// (ZEBO:RPTNROHIJOS): a group per classification value with its children
// total, one line per employee, the running children total in the page footer.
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

}  // namespace qaru::layouts
