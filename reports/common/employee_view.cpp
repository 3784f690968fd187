/*
 * Builds the employees' view over the shared buffers; the optional salary-history join sits in a
 * function, so it is made when that is called.
 */
#include "reports/common/employee_view.hpp"

#include "platform/dictionary/employee_tables.hpp"

namespace qaru::reports {

ViewDef employeesView(bool withSalaryHistory) {
  ViewDef v;
  v.primary = &dict::empTable();
  v.primaryBuffer = &dict::emp();
  if (withSalaryHistory)
    v.joins = [] {
      return std::vector<data::ViewJoin>{
          data::throughKey(dict::hslTable(), &dict::hsl(), "HSL:HSLLLAVE", {"EMP:EMPLEADO"})};
    };
  v.sortKey = "EMP:EMPLLAVE";
  return v;
}

}  // namespace qaru::reports
