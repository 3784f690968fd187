#pragma once
// ZEBO:RPTOGRPER, "INFORME DE AGRUPACIONES" "CON DATOS PERSONALES DE LOS
// EMPLEADOS": each grouping assignment with the employee's identity
// document, birth date and age, marital status, children and address.
#include "reports/common/groupings_report.hpp"

namespace qaru::personnel {

class RptOgrPer : public reports::GroupingsReport {
 public:
  RptOgrPer();

 protected:
  bool lineValues() override;
  report::FileLine ownFileLine() const override;
};

void zeboRptOgrPer();

}  // namespace qaru::personnel
