#pragma once
// The personnel-by-association reports over the memberships, classified
// (ZEBO:RPTASODEF) and by association only (ZEBO:RPTASO). Both reports use
// the same paper and report area; the unclassified one has no
// classification group, no fixed-value column and a shorter detail line.
#include <string>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The report's own values the layout shows.
struct AssociationLine {
  double salario = 0;  // LOC:SALARIO
  int nro = 0;         // LOC:NRO
};

inline constexpr const char* kAssociationDetail = "RPT:DETAIL";
inline constexpr const char* kAssociationClassFooter = "RPT:GROUPFOOTER";
inline constexpr const char* kAssociationGeometryClassified =
    "#REPORT,AT(229,1292,7865,8979),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,240)";
inline constexpr const char* kAssociationGeometry =
    "#REPORT,AT(229,1292,7865,8979),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,219)";

report::ReportLayout associationReport(const AssociationLine& line, bool classified);

}  // namespace qaru::layouts
