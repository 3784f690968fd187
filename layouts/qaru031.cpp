/*
 * Lays out the listing of employees by grouping with their personal data, from identity document
 * to address. detail builds the fields of a row, and qaru031 passes them with its own measures and
 * heads to groupings::frame and returns the result unchanged. Most fields come from the shared
 * records at the moment a getter runs, while the row number and the age come from the caller's
 * line.
 */
#include "frame/globals.hpp"
#include "layouts/groupings_layout.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/organisation_tables.hpp"

namespace qaru::layouts {

using namespace report;

namespace {

// The line is held by reference, so it must live as long as the layout and be refilled in place
// for the next row.
std::vector<Control> detail(const GroupingLine& line) {
  const dict::Emp& e = dict::emp();
  std::vector<Control> c;
  c.push_back(shownValue(0, 21, [&line] { return Value(line.csc); }, "@n4", 300, Align::Right));
  c.push_back(shownValue(354, 21, [&e] { return Value(e.docto_ident.str()); }, "@s12", 820));
  c.push_back(shownValue(1198, 21, [] { return Value(glo().apenmb.str()); }, "@s35", 2200));
  c.push_back(shownValue(3417, 21, [] { return Value(dict::ogr().agrupacion.str()); }, "@s20", 730));
  c.push_back(shownValue(4167, 21, [&e] { return Value(static_cast<Date>(e.f_nace)); }, "@d6.", 720));
  // Without a birth date there is no age to show.
  c.push_back(shownValue(4906, 21, [&line] { return Value(line.edad); }, "@n3", 330, Align::Right)
                  .showWhen([&e] { return e.f_nace != 0; }));
  c.push_back(shownValue(5271, 21, [&e] { return Value(e.est_civil.str()); }, "@s5", 460));
  // The cast hands Value a 32-bit integer whatever width the record uses for the count.
  c.push_back(shownValue(5750, 21, [&e] { return Value(static_cast<std::int32_t>(e.nro_hijos)); },
                         "@n2", 200, Align::Right));
  c.push_back(shownValue(5979, 21, [&e] { return Value(e.direccion.str()); }, "@s30", 1840));
  return c;
}

}  // namespace

ReportLayout qaru031(const GroupingLine& line) {
  // Area and header both start at 188, so a field and its head can share an x, as 354 and 1198 do.
  // The address ends at 5979 + 1840 = 7819, just short of nroX.
  return groupings::frame(
      {.area = {188, 1406, 7917, 8813},
       .header = {188, 271, 7927, 1146},
       .footer = {188, 10208, 7927, 292},
       .subtitle = "CON DATOS PERSONALES DE LOS EMPLEADOS",
       .title = "INFORME DE AGRUPACIONES",
       .reference = "Ref - Zebo:RptPer15",
       .heads = {{21, "Nro.", 300},
                 {354, "Cedula", 800},
                 {1198, "Apellidos          Nombres", 2200},
                 {3469, "Agrupación", 650},
                 {4125, "F. nacimiento", 760},
                 {4896, "Edad", 340},
                 {5240, "Est. Civil", 470},
                 {5719, "Hijos", 500},
                 {6229, "Dirección", 1600}},
       .groupWidth = 30,
       .groupDescriptionX = 3708,
       .groupHeaderHeight = 271,
       .groupFooterHeight = 250,
       .nroX = 7823,
       .nroPicture = "@n1"},
      line, detail(line));
}

}  // namespace qaru::layouts
