#pragma once
// ZEBO:RPTOGREMP, "INFORME DE AGRUPACIONES" "CON DATOS DE LA EMPRESA": each
// grouping assignment with the employee's seniority date, status, contract
// type and job title.
#include "reports/common/groupings_report.hpp"

namespace qaru::personnel {

class RptOgrEmp : public reports::GroupingsReport {
 public:
  RptOgrEmp();

 protected:
  bool lineValues() override;
  report::FileLine ownFileLine() const override;
};

void zeboRptOgrEmp();

}  // namespace qaru::personnel
