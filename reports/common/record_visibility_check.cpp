/*
 * Asks the liquidation library whether the current user may see a record, and wraps that question
 * as a per-record step for reports.
 */
#include "reports/common/record_visibility_check.hpp"

#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/record_visibility.hpp"
#include "platform/services/service_globals.hpp"

namespace qaru::reports {

bool recordVisible(std::string_view employee, std::string_view conceptCode, std::uint8_t kind,
                   std::uint8_t byConcept) {
  const std::string user = kwd().usuario.str();
  return liquidation::oVerSelfsv({user, employee, {}, conceptCode}, kind, byConcept) != 0;
}

std::function<bool()> employeeVisibility(std::function<std::string()> employee) {
  // Either way the employee is fetched on each call, so the step follows the current record.
  if (employee) return [employee] { return recordVisible(employee()); };
  return [] { return recordVisible(dict::emp().empleado.str()); };
}

}  // namespace qaru::reports
