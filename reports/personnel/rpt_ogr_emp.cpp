/*
 * Adds company data to the groupings listing. The constructor hands GroupingsReport the layout,
 * tables and bound names; lineValues completes each line with contract type, job title and status,
 * and ownFileLine writes them out. ownFileLine relies on the CTB and OFI records that lineValues
 * has looked up for the same employee.
 */
#include "reports/personnel/rpt_ogr_emp.hpp"

#include <algorithm>

#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/organisation_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::personnel {

namespace {

// Starts from the common list so that changes there reach this report too. The names are compared
// exactly, letter case included, so those to drop must be spelled as in the common list.
std::vector<std::string> boundNames() {
  std::vector<std::string> names = reports::groupingsBoundNames();
  std::erase_if(names, [](const std::string& n) {
    return n == "glo:Tope_minimo" || n == "glo:tope_maximo" || n == "glo:clasifica";
  });
  names.push_back("loc:des_est");
  return names;
}

}  // namespace

RptOgrEmp::RptOgrEmp()
    : GroupingsReport({.procedureName = "zebo:RptOGREmp",
                       .layout = layouts::qaru032,
                       .geometry = layouts::kGroupingGeometry,
                       .relations = dict::definedTables({"AGR", "ARE", "CCO", "CIU", "CTB", "HOR",
                                                         "REL", "TMT", "TUR", "NOM", "DEP", "OFI",
                                                         "RSI", "DCT", "TNM"}),
                       .boundNames = boundNames()}) {}

// The status printed is the one the retired rule read: any status that is
// not blank is a retired employee's.
bool RptOgrEmp::lineValues() {
  const dict::Emp& e = dict::emp();
  // The two lookups position the shared CTB and OFI records on the employee's codes; their
  // descriptions are read later.
  dict::lookup(dict::ctbTable(), {Value(e.tp_contr.str())});
  dict::lookup(dict::ofiTable(), {Value(e.oficio.str())});
  line_.des_est = reports::employeeRetired() ? "Retirado" : "Activo";
  return true;
}

// des_est is taken from line_, not worked out again, so file and printed line show the same
// status.
report::FileLine RptOgrEmp::ownFileLine() const {
  const dict::Emp& e = dict::emp();
  report::FileLine l;
  l.text(e.empleado.str())
      .text(glo().apenmb.str())
      .text(dict::ogr().agrupacion.str())
      .date(e.f_antiguedad)
      .text(line_.des_est)
      .text(dict::ctb().descripcion.str())
      .text(dict::ofi().descripcion.str())
      .number(line_.nro);
  return l;
}

void zeboRptOgrEmp() {
  RptOgrEmp r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTOGREMP", zeboRptOgrEmp);

}  // namespace qaru::personnel
