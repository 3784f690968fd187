#include "reports/personnel/rpt_ogr_sal.hpp"

#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/organisation_tables.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::personnel {

RptOgrSal::RptOgrSal()
    : GroupingsReport({.procedureName = "Zebo:RptOGRSal",
                       .layout = layouts::qaru030,
                       .geometry = layouts::kGroupingGeometry,
                       .relations = dict::definedTables({"AGR", "ARE", "CCO", "CIU", "CTB", "HOR",
                                                         "REL", "TMT", "TUR", "NOM", "DEP", "OFI",
                                                         "RSI", "DCT", "TNM"}),
                       .boundNames = reports::groupingsBoundNames()}) {}

Level RptOgrSal::prepare() {
  salary_.reset();
  return GroupingsReport::prepare();
}

// The current salary row, not the view's, gives the salary and its motive.
// A payroll type that is not there gives a monthly salary of 0, which the
// caps then test as any other.
bool RptOgrSal::lineValues() {
  line_.salario = salary_();
  reports::readRaiseMotive();
  return reports::salaryCapRule(line_.salario, reports::capRuleOfKind(glo().clasifica.str()));
}

report::FileLine RptOgrSal::ownFileLine() const {
  const dict::Emp& e = dict::emp();
  report::FileLine l;
  l.number(line_.csc)
      .text(e.empleado.str())
      .text(glo().apenmb.str())
      .text(dict::ogr().agrupacion.str())
      .text(Value(dict::hsl().salario).toText())
      .amount(line_.salario)
      .text(dict::tmt().motivo.str())
      .number(line_.nro)
      .date(e.f_ult_salar)
      .text(e.formapago.str());
  return l;
}

void zeboRptOgrSal() {
  RptOgrSal r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTOGRSAL", zeboRptOgrSal);

}  // namespace qaru::personnel
