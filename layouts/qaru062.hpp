#pragma once
// QARU062 and QARU063: the employees' address labels, one label per
// employee: the salutation, the name with the given names first, the
// address and the city. QARU062 is the report without classification
// (ZEBO:RPTLABELND), twelve labels a page; QARU063 the classified one
// (ZEBO:RPTLABEL), with a group per classification value and its count.
#include <cstdint>
#include <string>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The report's own values the label shows.
struct AddressLabel {
  std::string presentacion;  // LOC:PRESENTACION: "Señorita:", "Señora:" or "Señor:"
  std::int32_t nro = 0;      // LOC:NRO, 1 on every printed label
};

inline constexpr const char* kLabelDetail = "RPT:DETAIL";
inline constexpr const char* kLabelGroup = "GLO:RPMTO";
inline constexpr int kLabelHeight = 760;
inline constexpr const char* kLabelGeometry =
    "#REPORT,AT(219,865,8000,9396),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,760)";
inline constexpr const char* kClassifiedLabelGeometry =
    "#REPORT,AT(240,1417,8000,8854),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,760)";

report::ReportLayout qaru062(const AddressLabel& label);
report::ReportLayout qaru063(const AddressLabel& label);

}  // namespace qaru::layouts

namespace qaru::layouts::address_labels {

// Where the two reports place what they share.
struct Placement {
  report::At header;  // the page header band
  int empresaX, sistemaX, sistemaY, refX, usuarioX;
  std::string title;
  int titleX, titleY;
  std::string refText;
  int nameY, addressY, cityY;  // the label's second to fourth lines
};

report::Band pageHeader(const Placement& p);
report::Band label(const AddressLabel& l, const Placement& p);
report::Band pageFooter(const AddressLabel& l);
// The sum of LOC:NRO over the printed labels: their count.
report::Control labelCount(const AddressLabel& l, int x, int y, int width, const char* picture);

}  // namespace qaru::layouts::address_labels
