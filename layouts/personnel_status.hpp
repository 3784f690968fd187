#pragma once
// The personnel status reports: staff above an age (QARU067), active staff
// with their last vacation year (QARU069), active staff (QARU070) and
// retired or joined staff (QARU071). Each groups its employees by the
// classification chosen, with a head count per group and a running head
// count at the foot of every page.
#include <cstdint>
#include <string>

#include "framework/report/layout.hpp"
#include "framework/runtime/date.hpp"

namespace qaru::layouts {

inline constexpr const char* kStatusDetail = "RPT:DETAIL1";
inline constexpr const char* kStatusGroupFooter = "RPT:FOOTER1";
inline constexpr const char* kStatusGroup = "GLO:RPMTO";

// ZEBO:RPTPERACTIVO's own values.
struct AgeLine {
  std::string string;     // LOC:STRING, the page subtitle
  std::string string1;    // LOC:STRING1, the employee code cut at 12
  std::string d_string1;  // LOC:D_STRING1, the code column's heading
  std::string d_anos;     // LOC:D_ANOS
  std::string d_fecha;    // LOC:D_FECHA
  std::string campo;      // LOC:CAMPO, the last column's heading (system variable EMP:CAMPO)
  std::string dato;       // LOC:DATO, the job title when LOC:CAMPO is "Oficio"
  std::int32_t t_anos = 0;
  Date t_fecha = 0;
  std::int32_t csc = 0;  // running number of the listed employee
  std::int32_t nro = 0;
};
inline constexpr const char* kAgeGeometry =
    "#REPORT,AT(240,1417,8000,8854),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,219)";
report::ReportLayout qaru067(const AgeLine& line);

// ZEBO:RPTPERACTIVOGEN's and ZEBO:RPTPERACTIVOAVAC's own values.
struct ActiveStaffLine {
  std::string cco;    // LOC:CCO: cost-centre code, blank, name (37)
  std::string ano;    // LOC:ANO: last vacation year (the vacation report)
  double salario = 0;  // LOC:SALARIO: monthly salary
  std::int32_t nro = 0;
};
inline constexpr const char* kActiveStaffGeometry =
    "#REPORT,AT(240,1417,7958,8854),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,208)";
report::ReportLayout qaru069(const ActiveStaffLine& line);  // last vacation year
report::ReportLayout qaru070(const ActiveStaffLine& line);  // general

// ZEBO:RPTPERACTIVOIR's own values.
struct RetiredJoinedLine {
  std::string string;        // LOC:STRING: "RETIRADOS" or "INGRESADOS"
  std::string campo;         // LOC:CAMPO: the date column's heading
  std::string titulo;        // LOC:TITULO: the description column's heading
  std::string descripcion1;  // LOC:DESCRIPCION1: reason or contract type (30)
  Date t_fecha = 0;
  std::int32_t t_anos = 0;
  double salario = 0;
  std::int32_t nro = 0;
};
inline constexpr const char* kRetiredJoinedGeometry =
    "#REPORT,AT(229,1500,10500,6469),PAPER(PAPER:LETTER)#DETAIL,AT(,,,260)";
report::ReportLayout qaru071(const RetiredJoinedLine& line);

}  // namespace qaru::layouts
