#include "layouts/qaru042.hpp"

namespace qaru::layouts {

// The sheet without classification: no groups, "Sin Clasificación" under
// the title, the card a little to the left. Its salary field is as wide as
// the classified sheet's, so amounts of ten million and more show whole.
report::ReportLayout qaru043(const PersonnelCard& line) {
  personnel_sheet::Placement p{.empresaX = 52,
                               .titleX = 3823,
                               .sistemaX = 604,
                               .refX = 604,
                               .usuarioX = 2448,
                               .logoX = 94,
                               .logoY = 135,
                               .logoWidth = 490,
                               .logoHeight = 750,
                               .refText = "Ref - Zebo:RptGeneralND",
                               .captionText = "Sin Clasificación",
                               .caption = {4333, 333},
                               .headX = {667, 1490, 3813, 4646, 6833},
                               .headX4Low = 4656,
                               .ciudadHeadX = 1490,
                               .direccionHeadY = 1063,
                               .empleado = {73, 94},
                               .apenmb = {906, 94},
                               .antiguedad = {3250, 83},
                               .salario = {104, 240},
                               .ingreso = {3250, 542},
                               .secondColumnX = 906,
                               .salarioPicture = "@n15.2"};
  report::ReportLayout l;
  l.paper = report::userPaper(8500, 11000);
  l.area = {240, 1708, 7875, 8563};
  l.font = report::Font{};  // Arial 8
  l.pageHeader = personnel_sheet::pageHeader(p);
  l.pageFooter = personnel_sheet::pageFooter();
  l.details.push_back(personnel_sheet::card(line, p));
  return l;
}

}  // namespace qaru::layouts
