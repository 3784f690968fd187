/*
 * Fills the shared active-staff layout with its title, reference and one variable column, a
 * four-character value read from the caller's line.
 */
#include "layouts/active_staff_layout.hpp"
#include "layouts/report_controls.hpp"

namespace qaru::layouts {

report::ReportLayout qaru069(const ActiveStaffLine& line) {
  // The getter keeps this pointer, so the line must outlive the returned layout.
  const ActiveStaffLine* l = &line;
  return activeStaffLayout(
      line, {"INFORME DEL PERSONAL ACTIVO ULTIMO AÑO DE VACACIONES", "Ref - Zebo:RptPerActivoAVac",
             "Ult. Año Vacaciones",
             shownValue(5440, 21, [l] { return Value(l->ano); }, "@s4", 650)});
}

}  // namespace qaru::layouts
