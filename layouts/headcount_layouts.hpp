#pragma once
// The headcount feature: its parameter window (QARU075), its field chooser
// (QARU076) and the headcount by field report (QARU080), letter size.
#include <cstdint>
#include <string>

#include "framework/report/layout.hpp"
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru075();  // ZEBO:WINNROEMPLEADOS
const WindowLayout& qaru076();  // ZEBO:WINCLASE

// The report's own values the layout shows.
struct HeadcountLine {
  std::int32_t nro = 0;     // LOC:NRO
  std::string clase;        // LOC:CLASE, the group break
  std::string descripcion;  // LOC:DESCRIPCION
  std::string string;       // LOC:STRING, the field's heading
};

inline constexpr const char* kHeadcountDetail = "RPT:DETAIL1";
inline constexpr const char* kHeadcountGeometry =
    "#REPORT,AT(229,1229,7865,9052),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,104)";

report::ReportLayout qaru080(const HeadcountLine& line);

}  // namespace qaru::layouts
