#pragma once
// MonthlySalary: the per-cycle salary of the employee in this thread's EMP
// buffer turned into a monthly one by the factors of the payroll type (TNM)
// and the multiplier of the working-day type.
namespace qaru::reports {

// Reads the payroll type into TNM (cleared when there is none), loads the
// applicable salary-history row into HSL (cleared when none applies) and
// answers HSL:SALARIO / (DivisorA x DivisorB) x Multiplier x O_FACTOR, in
// exactly that grouping. A payroll type without a TNM row, or whose divisors
// multiply to 0, answers 0: the callers print, compare and add the value.
double monthlySalary();

// The same on the salary-history row already in the HSL buffer (the reports
// whose view delivers it): no salary-history lookup.
double monthlySalaryOfCurrentRow();

// For the reports that show the salary-change motive, after the salary:
// TMT read by HSL:COD_MOTIVO, cleared when there is none.
void readRaiseMotive();

// The formula alone.
double monthlySalaryFormula(double perCycleSalary, double divisorA, double divisorB,
                            double multiplier, double workingDayFactor);

}  // namespace qaru::reports
