/*
 * Decides whether an employee's salary line is printed and counts those whom a cap cannot judge.
 * employee() applies the retired rule, prepares the name line, works out the salary and passes it
 * to admit(). The count lasts until reset(), and tellLeftOut() stays silent while it is zero.
 */
#include "reports/common/capped_salary.hpp"

#include "frame/globals.hpp"
#include "framework/runtime/numeric.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/window_driver.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::reports {

bool payrollTypeDivides() {
  const dict::Tnm& t = dict::tnm();
  return t.payrollTypeDivisorA * t.payrollTypeDivisorB != 0;
}

bool salaryCapApplies() {
  const std::string kind = upper(glo().tope.clipped());
  return kind == "T" || kind == "M" || kind == "A";
}

std::optional<double> CappedSalary::admit(double monthly) {
  // Only this refusal is counted; an employee turned away by salaryCapRule() is not. With no cap
  // chosen, a zero divisor does not stop the salary here.
  if (salaryCapApplies() && !payrollTypeDivides()) {
    ++leftOut_;
    return std::nullopt;
  }
  const double salary = roundAmount(monthly);
  if (!salaryCapRule(salary)) return std::nullopt;
  return salary;
}

std::optional<double> CappedSalary::employee(const std::function<double()>& monthly) {
  if (!retiredEmployeeRule()) return std::nullopt;
  employeeNameLine();
  // The salary is worked out before admit() runs, because admit() tests the TNM buffer as that
  // calculation leaves it.
  return admit(monthly());
}

std::string CappedSalary::leftOutText() const {
  if (leftOut_ == 0) return {};
  const std::string n = std::to_string(leftOut_);
  if (leftOut_ == 1)
    return "Se excluyó 1 empleado de los topes salariales: su tipo de nómina no existe o tiene "
           "divisores en cero, y su salario mensual no se puede calcular";
  return "Se excluyeron " + n +
         " empleados de los topes salariales: su tipo de nómina no existe o tiene divisores en "
         "cero, y su salario mensual no se puede calcular";
}

void CappedSalary::tellLeftOut(const std::string& procedureName) const {
  const std::string text = leftOutText();
  if (!text.empty() && currentDriver())
    message(text, procedureName, MessageIcon::Exclamation, buttons::kOk);
}

}  // namespace qaru::reports
