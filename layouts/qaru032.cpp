/*
 * Lays out the listing of employees by grouping with their company data, such as seniority,
 * contract type and trade. detail makes the row's fields, and qaru032 wraps them in the page that
 * groupings::frame builds from its measures and heads.
 */
#include "frame/globals.hpp"
#include "layouts/groupings_layout.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/organisation_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"

namespace qaru::layouts {

using namespace report;

namespace {

// Only the state text comes from the line, which must therefore outlive the layout; the other
// getters read shared records when they run.
std::vector<Control> detail(const GroupingLine& line) {
  const dict::Emp& e = dict::emp();
  std::vector<Control> c;
  c.push_back(shownValue(31, 21, [&e] { return Value(e.empleado.str()); }, "@s10", 630));
  c.push_back(shownValue(667, 21, [] { return Value(glo().apenmb.str()); }, "@s35", 2200));
  c.push_back(shownValue(2885, 21, [] { return Value(dict::ogr().agrupacion.str()); }, "@s20", 550));
  c.push_back(shownValue(3438, 21, [&e] { return Value(static_cast<Date>(e.f_antiguedad)); }, "@d6.", 630));
  c.push_back(shownValue(4073, 21, [&line] { return Value(line.des_est); }, "@s10", 660));
  // Contract type and trade have records of their own. This layout does no lookup, so they must
  // already match the employee when the row is printed.
  c.push_back(shownValue(4740, 21, [] { return Value(dict::ctb().descripcion.str()); }, "@s20", 1300));
  c.push_back(shownValue(6052, 21, [] { return Value(dict::ofi().descripcion.str()); }, "@s31", 1830));
  return c;
}

}  // namespace

ReportLayout qaru032(const GroupingLine& line) {
  // The area starts at 240 and the header at 229, so a head stands about 11 further right than its
  // field to line up on paper: 31 + 240 and 42 + 229 both give 271.
  return groupings::frame(
      {.area = {240, 1417, 8000, 8854},
       .header = {229, 260, 8010, 1146},
       .footer = {240, 10281, 8000, 219},
       .subtitle = "CON DATOS DE LA EMPRESA",
       .title = "INFORME DE AGRUPACIONES",
       .reference = "Ref - Zebo:RptOGREmp",
       .heads = {{42, "Empleado", 670},
                 {719, "Apellidos          Nombres", 1960},
                 {2688, "Agrupación", 650},
                 {3344, "F. Antiguedad", 850},
                 {4208, "Estado", 530},
                 {4750, "Tipo de Contrato", 1300},
                 {6063, "Oficio", 1900}},
       .groupWidth = 20,
       .groupDescriptionX = 3531,
       .groupHeaderHeight = 229,
       .groupFooterHeight = 167,
       .nroX = 7885,
       .nroPicture = "@n-2"},
      line, detail(line));
}

}  // namespace qaru::layouts
