/*
 * Builds the personnel sheet, a four-row card per employee under a page header with four matching
 * rows of heads. The builders in personnel_sheet take a Placement for the positions that may
 * differ between sheets, and keep the rest fixed. qaru042 fills in such a Placement, calls them
 * and adds the classification break with its group header and footer. Values are not copied into
 * the layout: getters read the globals, the employee record and the caller's card when they run.
 */
#include "layouts/qaru042.hpp"

#include <utility>

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

constexpr int kLine = 167;

Control text(int x, int y, std::string t, int width) {
  return textAt(x, y, std::move(t)).sized(width, kLine);
}

// Gives a getter's value the common line height; the text is cut or padded by the picture, while
// the width only sets the box.
Control shown(int x, int y, Getter g, std::string picture, int width, Align a = Align::Left) {
  return variableAt(x, y, std::move(g), std::move(picture)).sized(width, kLine).aligned(a);
}

// Keeps a reference to d, so pass the record's own int32_t field. A field of another type would be
// converted to a temporary, and the getter would be left with a dangling reference.
Getter date(const std::int32_t& d) {
  return [&d] { return Value(static_cast<Date>(d)); };
}

// For the dictionary's text fields, which offer str(). The field is read at each call, so it must
// outlive the getter.
template <class Text>
Getter textOf(const Text& t) {
  return [&t] { return Value(t.str()); };
}

// std::string has no str(), so it needs this overload, which the compiler prefers to the template.
// A temporary must not be passed, as only a reference is kept.
Getter textOf(const std::string& t) {
  return [&t] { return Value(t); };
}

}  // namespace

namespace personnel_sheet {

// The Placement may end before the layout does, so its texts are copied into the controls and no
// getter refers to it.
Band pageHeader(const Placement& p) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {229, 260, 7885, 1469};
  std::vector<Control>& c = b.controls;
  c.push_back(shown(p.empresaX, 21, textOf(g.empresa), "@s40", 3573, Align::Center));
  // The title has no width of its own: it stands centred on its x.
  constexpr int kTitleWidth = 2200;
  // The box starts half its width to the left of the given x: with titleX 3990 it runs from 2890
  // to 5090.
  c.push_back(text(p.titleX - kTitleWidth / 2, 177, "HOJA DE VIDA DE LOS EMPLEADOS", kTitleWidth)
                  .aligned(Align::Center));
  c.push_back(pageNumberAt(6438, 10, "pPagina <<<#p").sized(1406, kLine));
  c.push_back(text(p.sistemaX, 198, "Sistema - Tornavex", 1500));
  c.push_back(text(5979, 198, "Fecha :", 700).aligned(Align::Right));
  c.push_back(shown(6760, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  // An empty captionText selects string99, read when the getter runs; any other text is fixed now.
  if (p.captionText.empty())
    c.push_back(shown(p.caption.x, p.caption.y, textOf(g.string99), "@s20",
                      1400));
  else
    c.push_back(text(p.caption.x, p.caption.y, p.captionText, 1200));
  c.push_back(text(p.refX, 365, p.refText, 1700));
  c.push_back(shown(p.usuarioX, 365, textOf(g.usuario), "@s12", 1000));
  c.push_back(text(5979, 365, "Hora :", 700).aligned(Align::Right));
  c.push_back(shown(6760, 365, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(imageAt(p.logoX, p.logoY, p.logoWidth, p.logoHeight, "KELDOR.JPG").named("logo"));
  const char* heads[4][5] = {
      {"Empleado", "Apellidos          Nombres", "F. Antiguedad", "Oficio", "Grupo Sanguineo"},
      {"Sal Mensual", "Tipo de Contrato", "F. Nacimiento", "Centro de Costo", "Estado Civil"},
      {"Telefono", "Dirección", "F. Ult. Salario", "Nomina", "Nro de Hijos"},
      {"Cédula", "Ciudad", "F. Ingreso", "Rel Laboral", "Sexo"}};
  const int rows[4] = {729, 906, 1073, 1219};
  // Heads follow a grid of four rows and five columns, with three exceptions taken from the
  // Placement. In qaru042 only "Ciudad" really moves, to 927 instead of 1625, because headX4Low
  // equals headX[3] and direccionHeadY equals the third row's 1073.
  for (int r = 0; r < 4; ++r) {
    for (int k = 0; k < 5; ++k) {
      int x = p.headX[k];
      int y = rows[r];
      if (k == 3 && r >= 2) x = p.headX4Low;
      if (r == 3 && k == 1) x = p.ciudadHeadX;
      if (r == 2 && k == 1) y = p.direccionHeadY;
      c.push_back(text(x, y, heads[r][k], 1700));
    }
  }
  return b;
}

// The fields stand in rows at about 94, 240, 396 and 552, and the last ends at 552 + 167 = 719,
// inside the height of 823. The getters refer to the card l, so the caller must keep that one
// object and refill it for each employee.
Band card(const PersonnelCard& l, const Placement& p) {
  const dict::Emp& e = dict::emp();
  Band b;
  b.name = kPersonnelDetail;
  b.at.height = 823;
  std::vector<Control>& c = b.controls;
  constexpr int kDate = 800;
  // Contract type, address and city share this x, so they move together.
  const int second = p.secondColumnX;
  c.push_back(shown(p.empleado.x, p.empleado.y, textOf(e.empleado), "@s12", 800));
  c.push_back(shown(p.apenmb.x, p.apenmb.y, [] { return Value(glo().apenmb.str()); }, "@s35", 2300));
  c.push_back(shown(p.antiguedad.x, p.antiguedad.y, date(e.f_antiguedad), "@d6.", kDate, Align::Right));
  c.push_back(shown(4115, 94, textOf(l.oficio), "@s40", 2650));
  c.push_back(shown(6823, 94, textOf(e.grupo_rh), "@s3", 300));
  c.push_back(shown(p.salario.x, p.salario.y, [&l] { return Value(l.salario); }, p.salarioPicture,
                    800, Align::Right));
  c.push_back(shown(second, 240, textOf(l.tip_cont), "@s35", 2300));
  c.push_back(shown(3250, 240, date(e.f_nace), "@d6.", kDate, Align::Right));
  c.push_back(shown(4115, 240, textOf(l.c_ctos), "@s40", 2650));
  c.push_back(shown(6823, 240, textOf(e.est_civil), "@s2", 300));
  c.push_back(shown(83, 396, textOf(e.telefono), "@s12", 800));
  c.push_back(shown(second, 396, textOf(e.direccion), "@s35", 2300));
  // The date of the last salary change, under its head.
  c.push_back(shown(3250, 396, date(e.f_ult_salar), "@d6.", kDate, Align::Right));
  c.push_back(shown(4115, 396, textOf(l.nomina), "@s40", 2650));
  c.push_back(shown(6823, 396, [&e] { return Value(static_cast<int>(e.nro_hijos)); }, "@n2", 300));
  c.push_back(shown(83, 552, textOf(e.docto_ident), "@s12", 800));
  c.push_back(shown(second, 552, textOf(l.ciudad), "@s35", 2300));
  c.push_back(shown(p.ingreso.x, p.ingreso.y, date(e.f_ingreso), "@d6.", kDate, Align::Right));
  c.push_back(shown(4115, 552, textOf(l.rel_lab), "@s40", 2650));
  c.push_back(shown(6823, 552, textOf(e.sexo), "@s1", 300));
  // Hidden: the card carries its nro without printing it.
  c.push_back(shown(7646, 94, [&l] { return Value(l.nro); }, "@n-2", 200).hide());
  return b;
}

Band pageFooter() {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {240, 10281, 7875, 219};
  b.controls.push_back(text(3271, 42, "Total de Empleados en General:", 1650));
  Control count = countAt(4948, 42, "@n-4");
  // Counts the cards by band name, so this must stay the name that card gives its band.
  count.sized(500, kLine).tallying({kPersonnelDetail});
  b.controls.push_back(std::move(count));
  return b;
}

}  // namespace personnel_sheet

namespace {

// Shows three globals as they stand when the header is printed, so they must already hold the new
// group's values.
Band groupHeader() {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPHEADER";
  b.at.height = 229;
  b.controls.push_back(shown(802, 10, textOf(g.camrpmto), "@s20", 1250));
  b.controls.push_back(shown(2073, 10, textOf(g.rpmto), "@s20", 1400));
  b.controls.push_back(shown(3531, 10, textOf(g.descpmto), "@s50", 3500));
  return b;
}

// Closes a group with the classification's name from rpmto and a count of the cards, tallied by
// the same band name as in the page footer.
Band groupFooter() {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPFOOTER";
  b.at.height = 260;
  b.controls.push_back(text(2333, 31, "TOTAL DE EMPLEADOS POR", 1500));
  b.controls.push_back(shown(3833, 31, textOf(g.rpmto), "@s20", 1400));
  Control count = countAt(5260, 31, "@n-5");
  count.sized(500, kLine).tallying({kPersonnelDetail});
  b.controls.push_back(std::move(count));
  return b;
}

}  // namespace

// p is local and is gone on return, which works because the builders copy what they need from it.
// line is different: the card's getters refer to it, so it must outlive the layout.
ReportLayout qaru042(const PersonnelCard& line) {
  personnel_sheet::Placement p{.empresaX = 260,
                               .titleX = 3990,
                               .sistemaX = 771,
                               .refX = 771,
                               .usuarioX = 2615,
                               .logoX = 63,
                               .logoY = 177,
                               .logoWidth = 625,
                               .logoHeight = 500,
                               .refText = "Ref - Zebo:RptGeneral",
                               .captionText = "",
                               .caption = {4375, 354},
                               .headX = {792, 1625, 3958, 4823, 6833},
                               .headX4Low = 4823,
                               .ciudadHeadX = 927,
                               .direccionHeadY = 1073,
                               .empleado = {83, 94},
                               .apenmb = {917, 83},
                               .antiguedad = {3250, 94},
                               .salario = {94, 229},
                               .ingreso = {3250, 552},
                               .secondColumnX = 917,
                               .salarioPicture = "@n15.2"};
  ReportLayout l;
  l.paper = userPaper(8500, 11000);
  // These figures also stand in kPersonnelGeometry and have to be changed there too. A height of
  // 8563 holds at most ten cards of 823, and group headers and footers take their room from the
  // same area.
  l.area = {240, 1708, 7875, 8563};
  l.font = Font{};  // Arial 8
  l.pageHeader = personnel_sheet::pageHeader(p);
  l.pageFooter = personnel_sheet::pageFooter();
  // The break is tied to kPersonnelGroup, the classification value, and takes over both group
  // bands.
  l.breaks.push_back(classificationBreak(kPersonnelGroup, groupHeader(), groupFooter()));
  l.details.push_back(personnel_sheet::card(line, p));
  return l;
}

}  // namespace qaru::layouts
