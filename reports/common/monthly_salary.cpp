#include "reports/common/monthly_salary.hpp"

#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/liquidation/salary_services.hpp"

namespace qaru::reports {
namespace {

void readPayrollType() {
  dict::Tnm& t = dict::tnm();
  t = {};
  t.payrollTypeCode = dict::emp().tipo_nom.str();
  dict::fileOf(dict::tnmTable()).fetch("TNMLLAVE");
}

double formulaOnBuffers() {
  const dict::Tnm& t = dict::tnm();
  const double factor = liquidation::oFactor(dict::emp().jornada.str());
  return monthlySalaryFormula(dict::hsl().salario, t.payrollTypeDivisorA, t.payrollTypeDivisorB,
                              t.payrollTypeMultiplier, factor);
}

}  // namespace

double monthlySalaryFormula(double perCycleSalary, double divisorA, double divisorB,
                            double multiplier, double workingDayFactor) {
  const double divisors = divisorA * divisorB;
  // A payroll type with no factors has no monthly salary; dividing would
  // hand the reports an infinity or a NaN to print and add.
  if (divisors == 0) return 0;
  double salary = perCycleSalary / divisors;
  salary = salary * multiplier;
  salary = salary * workingDayFactor;
  return salary;
}

double monthlySalary() {
  readPayrollType();
  dict::hsl() = {};
  if (liquidation::oCnsHsl() != 0) dict::hsl() = {};
  return formulaOnBuffers();
}

void readRaiseMotive() {
  dict::Tmt& t = dict::tmt();
  t = {};
  t.raiseMotiveCode = dict::hsl().cod_motivo.str();
  dict::fileOf(dict::tmtTable()).fetch("TMTLLAVE");
}

double monthlySalaryOfCurrentRow() {
  readPayrollType();
  return formulaOnBuffers();
}

}  // namespace qaru::reports
