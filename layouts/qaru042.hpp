#pragma once
// QARU042 and QARU043: the general personnel sheet, "HOJA DE VIDA DE LOS
// EMPLEADOS", one four-line card per employee. QARU042 is the classified
// sheet (ZEBO:RPTGENERAL) with a group per classification value, QARU043
// the sheet without classification (ZEBO:RPTGENERALND).
#include <string>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The report's own values the card shows.
struct PersonnelCard {
  double salario = 0;    // LOC:SALARIO
  std::string oficio;    // LOC:OFICIO: code, one blank, description (35 characters)
  std::string c_ctos;    // LOC:C_CTOS
  std::string nomina;    // LOC:NOMINA
  std::string tip_cont;  // LOC:TIP_CONT
  std::string ciudad;    // LOC:CIUDAD
  std::string rel_lab;   // LOC:REL_LAB
  int nro = 0;           // LOC:NRO
};

inline constexpr const char* kPersonnelDetail = "RPT:DETAIL";
inline constexpr const char* kPersonnelGroup = "GLO:RPMTO";
// The mail bundle's first line of both sheets, as the layouts give it.
inline constexpr const char* kPersonnelGeometry =
    "#REPORT,AT(240,1708,7875,8563),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,823)";

report::ReportLayout qaru042(const PersonnelCard& card);
report::ReportLayout qaru043(const PersonnelCard& card);

}  // namespace qaru::layouts

namespace qaru::layouts::personnel_sheet {

// Where the two sheets place what they share: the header's texts, the heads
// of the card's columns and the card's fields.
struct Pos {
  int x, y;
};

struct Placement {
  int empresaX, titleX, sistemaX, refX, usuarioX;
  int logoX, logoY, logoWidth, logoHeight;
  std::string refText;
  std::string captionText;  // the text under the title ("Sin Clasificación"); empty: GLO:STRING99
  Pos caption;
  int headX[5];
  int headX4Low;       // the fourth head column in the third and fourth rows
  int ciudadHeadX;     // "Ciudad"
  int direccionHeadY;  // "Dirección"
  Pos empleado, apenmb, antiguedad, salario, ingreso;  // the fields the sheets place apart
  int secondColumnX;  // LOC:TIP_CONT, EMP:DIRECCION and LOC:CIUDAD
  std::string salarioPicture;
};

report::Band pageHeader(const Placement& p);
report::Band card(const PersonnelCard& c, const Placement& p);
report::Band pageFooter();

}  // namespace qaru::layouts::personnel_sheet
