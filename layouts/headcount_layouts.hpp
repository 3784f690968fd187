#pragma once
// The headcount feature: its parameter window (QARU075), its field chooser
// (QARU076), the headcount by field (QARU080) and its classified form
// (QARU078), the headcount by years (QARU079) and its classified form
// (QARU077), letter size.
#include <cstdint>
#include <string>

#include "framework/report/layout.hpp"
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru075();  // ZEBO:WINNROEMPLEADOS
const WindowLayout& qaru076();  // ZEBO:WINCLASE

// The by-field reports' own values the layouts show.
struct HeadcountLine {
  std::int32_t nro = 0;     // LOC:NRO
  std::string clase;        // LOC:CLASE, the group break
  std::string descripcion;  // LOC:DESCRIPCION
  std::string string;       // LOC:STRING, the field's heading
};

inline constexpr const char* kHeadcountDetail = "RPT:DETAIL1";
inline constexpr const char* kHeadcountGeometry =
    "#REPORT,AT(229,1229,7865,9052),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,104)";
// The classified form's classification group footer.
inline constexpr const char* kHeadcountGroupFooter = "RPT:FOOTER1";

report::ReportLayout qaru080(const HeadcountLine& line);  // ZEBO:RPTNROEMP
report::ReportLayout qaru078(const HeadcountLine& line);  // ZEBO:RPTNROEMPND

// The by-years reports' own values.
struct HeadcountYearsLine {
  std::int32_t t_anos = 0;  // LOC:T_ANOS, whole years of the measure
  std::int32_t nro = 0;     // LOC:NRO
  std::int32_t edad = 0;    // LOC:EDAD, the years column: the measured years
  std::string d_anos;       // LOC:D_ANOS, "T. Servicio" or "Edad"
  std::string string;       // LOC:STRING, "AÑOS DE SERVICIO" or "EDAD"
  // The measured date is blank: the employee's years are unknown, so he is
  // printed on the undated detail, in a run of his own, out of the averages.
  bool undated = false;
};

inline constexpr const char* kYearsDetail = "RPT:DETAIL";
inline constexpr const char* kYearsUndatedDetail = "RPT:DETAILSINFECHA";
inline constexpr const char* kYearsGroupFooter = "RPT:FOOTER1";
inline constexpr const char* kYearsGeometry =
    "#REPORT,AT(229,1188,7865,9240),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,156)";

report::ReportLayout qaru079(const HeadcountYearsLine& line);  // ZEBO:RPTNROEMPANOS
report::ReportLayout qaru077(const HeadcountYearsLine& line);  // ZEBO:RPTNROEMPANOSND

}  // namespace qaru::layouts
