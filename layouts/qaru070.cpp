/*
 * Fills the shared active-staff layout with a date column whose getter reads the current employee
 * record when it runs, not while the layout is built.
 */
#include "layouts/active_staff_layout.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

report::ReportLayout qaru070(const ActiveStaffLine& line) {
  return activeStaffLayout(
      line, {"INFORME DEL PERSONAL ACTIVO GENERAL", "Ref - Zebo:RptPerActivoGen", "F. de Antiguedad",
             shownValue(5440, 21, [] { return Value(dict::emp().f_antiguedad); }, "@d6.", 650,
                        report::Align::Right)});
}

}  // namespace qaru::layouts
