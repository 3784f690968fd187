/*
 * Holds the record loop that both active staff reports share. prepareOwn resets the state of a
 * run, then takeRecord fills line_ for the current employee, calls the employeeValues hook,
 * applies the group break and prints. The printed_ flag tells the derived classes' fileLine
 * whether there is a line to write.
 */
#include "reports/statistics/status/rpt_active_staff.hpp"

#include "frame/globals.hpp"
#include "framework/window/window_manager.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::statistics {

const std::vector<std::string>& ActiveStaffReport::relations() {
  static const std::vector<std::string> tables =
      dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "REL", "TMT", "TUR", "VSV", "NOM",
                           "DEP", "OFI", "RSI", "DCT", "TNM", "EMP", "HSL", "VAC"});
  return tables;
}

void ActiveStaffReport::bind(expr::Binder& binder) {
  // The getters keep a pointer to line_ and read it when called, so line_ must be refilled in
  // place and the report must outlive the binder.
  const layouts::ActiveStaffLine* l = &line_;
  bindEmployeeListNames(binder,
            [l](const std::string& n) -> report::Getter {
              if (n == "loc:nro") return [l] { return Value(l->nro); };
              if (n == "loc:salario") return [l] { return Value(l->salario); };
              return {};
            });
}

Level ActiveStaffReport::prepareOwn() {
  line_ = {};
  printed_ = false;
  salary_.reset();
  extendOrder("EMP.EMPLEADO");
  return Level::Benign;
}

report::TakeResult ActiveStaffReport::takeRecord() {
  printed_ = false;
  // A constant 1 per employee, so adding the column up gives a headcount.
  line_.nro = 1;
  reports::employeeNameLine();
  if (WindowManager* progress = WindowManager::current(); progress && progress->window())
    progress->window()->setText("?PROGRESS:USERSTRING", glo().apenmb.clipped());
  employeeValues();
  readCostCentre();
  const dict::Cco& c = dict::cco();
  line_.cco = cutText(c.ccosto.clipped() + " " + c.descripcion.clipped(), 37);
  line_.salario = salary_();
  groupBreak().apply();
  print(layouts::kStatusDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

}  // namespace qaru::statistics
