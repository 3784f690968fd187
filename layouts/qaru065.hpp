#pragma once
// QARU065 and QARU066: the collective agreement's signature sheet,
// "PLANILLA DE FIRMAS DEL PACTO COLECTIVO": the adherence sentence with the
// agreement's dates on every page, one numbered row per employee with a line
// to sign on and one for the identity-card number, and the employees listed
// so far at the foot of each page. QARU065 is the classified sheet
// (ZEBO:RPTPACTO), with a group per classification value and its count;
// QARU066 the sheet without classification (ZEBO:RPTPACTOND).
#include <cstdint>
#include <string>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The report's own values the sheet shows.
struct PactRow {
  std::int32_t csc = 0;  // LOC:CSC, the running number (classified sheet)
  std::int32_t nro = 0;  // LOC:NRO: 1 on every row (classified), the running number (unclassified)
};

inline constexpr const char* kPactDetail = "RPT:DETAIL";
inline constexpr const char* kPactGroup = "GLO:RPMTO";
inline constexpr const char* kPactGeometry =
    "#REPORT,AT(219,1271,8010,8969),PAPER(PAPER:LETTER)#DETAIL,AT(,,,208)";
inline constexpr const char* kUnclassifiedPactGeometry =
    "#REPORT,AT(240,1365,8010,8875),PAPER(PAPER:LETTER)#DETAIL,AT(,,,208)";

report::ReportLayout qaru065(const PactRow& row);
report::ReportLayout qaru066(const PactRow& row);

}  // namespace qaru::layouts

namespace qaru::layouts::pact_sheet {

// Where the two sheets place what their page headers share.
struct Placement {
  report::At header;
  int empresaX, sistemaX, refX, usuarioX;
  int logoX, logoY, logoWidth, logoHeight;
  std::string refText;
};

// The page header: company, logo, title, page number, the stamps, the
// reference and the two lines of the adherence sentence with GLO:F_D and
// GLO:F_H; the caption under the title is each sheet's own.
report::Band pageHeader(const Placement& p);
// The three column heads at their places on a row.
void columnHeads(report::Band& band, int y, int trabajadorX, int firmaX, int cedulaX);

}  // namespace qaru::layouts::pact_sheet
