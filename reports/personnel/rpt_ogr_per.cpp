/*
 * Adds personal data to the groupings listing. The constructor gives GroupingsReport the layout,
 * tables and bound names, lineValues works out the age, and ownFileLine writes it with the
 * employee's other details. The age passes between the two through line_, so lineValues has to
 * come first.
 */
#include "reports/personnel/rpt_ogr_per.hpp"

#include <algorithm>

#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/organisation_tables.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/service_years.hpp"

namespace qaru::personnel {

namespace {

// Five names leave the common list and loc:edad joins it. The comparison is exact, letter case
// included.
std::vector<std::string> boundNames() {
  std::vector<std::string> names = reports::groupingsBoundNames();
  std::erase_if(names, [](const std::string& n) {
    return n == "glo:Tip_pr" || n == "glo:dias_ano" || n == "glo:Tope_minimo" ||
           n == "glo:tope_maximo" || n == "glo:clasifica";
  });
  names.push_back("loc:edad");
  return names;
}

}  // namespace

RptOgrPer::RptOgrPer()
    : GroupingsReport({.procedureName = "Zebo:RptOGRPer",
                       .layout = layouts::qaru031,
                       .geometry = layouts::kGroupingPersonalGeometry,
                       .relations = dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "REL",
                                                         "TMT", "TUR", "NOM", "DEP", "OFI", "RSI",
                                                         "DCT", "TNM"}),
                       .boundNames = boundNames()}) {}

// Without a birth date the age is 0 and prints blank: counted from day 0 it
// would be some two hundred years.
bool RptOgrPer::lineValues() {
  // The age is counted up to today, so the same employee may show another age when the report is
  // run on a later day.
  const Date born = dict::emp().f_nace;
  line_.edad = born != 0 ? reports::ageInYears(born, today()) : 0;
  return true;
}

// An employee without a birth date has the number 0 as age here.
report::FileLine RptOgrPer::ownFileLine() const {
  const dict::Emp& e = dict::emp();
  report::FileLine l;
  l.number(line_.csc)
      .text(e.docto_ident.str())
      .text(glo().apenmb.str())
      .text(dict::ogr().agrupacion.str())
      .date(e.f_nace)
      .number(line_.edad)
      .text(e.est_civil.str())
      .number(e.nro_hijos)
      .text(e.direccion.str())
      .number(line_.nro);
  return l;
}

void zeboRptOgrPer() {
  RptOgrPer r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTOGRPER", zeboRptOgrPer);

}  // namespace qaru::personnel
