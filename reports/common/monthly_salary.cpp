/*
 * Turns the per-cycle salary in HSL into a monthly one, working through the thread's shared record
 * buffers instead of arguments. EMP must already hold the employee, since its codes choose the TNM
 * row and the working-day factor. Each path fills TNM and HSL before the formula reads them, and
 * leaves them filled for the caller. The per-run variant keeps payroll-type and working-day reads
 * by code and copies them back into the buffers on a repeat.
 */
#include "reports/common/monthly_salary.hpp"

#include "framework/data/key_read_memory.hpp"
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

double formulaOnBuffers(double workingDayFactor) {
  const dict::Tnm& t = dict::tnm();
  return monthlySalaryFormula(dict::hsl().salario, t.payrollTypeDivisorA, t.payrollTypeDivisorB,
                              t.payrollTypeMultiplier, workingDayFactor);
}

double formulaOnBuffers() {
  return formulaOnBuffers(liquidation::oFactor(dict::emp().jornada.str()));
}

// A non-zero lookup result blanks HSL again, so nothing the lookup left there reaches the formula
// and the salary counts as 0.
void readSalaryHistory() {
  dict::hsl() = {};
  if (liquidation::oCnsHsl() != 0) dict::hsl() = {};
}

}  // namespace

double monthlySalaryFormula(double perCycleSalary, double divisorA, double divisorB,
                            double multiplier, double workingDayFactor) {
  const double divisors = divisorA * divisorB;
  // A payroll type with no factors has no monthly salary; dividing would
  // hand the reports an infinity or a NaN to print and add.
  if (divisors == 0) return 0;
  // Divides first, then multiplies: 1000 with divisors 2 and 5, multiplier 3 and factor 0.5 goes
  // 100, 300, 150. Regrouping could change the last digits of the double.
  double salary = perCycleSalary / divisors;
  salary = salary * multiplier;
  salary = salary * workingDayFactor;
  return salary;
}

double monthlySalary() {
  readPayrollType();
  readSalaryHistory();
  return formulaOnBuffers();
}

template <class Row>
auto RunMonthlySalary::KeptReads<Row>::find(const data::KeyReadMemory* open,
                                            const std::string& code) const -> const Read* {
  // Entries kept under another serial stay in the map but are not returned; the next keep() drops
  // them.
  if (!open || open->serial() != serial_) return nullptr;
  auto it = reads_.find(code);
  return it == reads_.end() ? nullptr : &it->second;
}

template <class Row>
void RunMonthlySalary::KeptReads<Row>::keep(const data::KeyReadMemory* open,
                                            const std::string& code, const Row& row,
                                            double answer) {
  if (!open) return;
  if (open->serial() != serial_) {
    reads_.clear();
    serial_ = open->serial();
  }
  // The 65th code empties the map and is then stored alone. This frees any pointer find() gave
  // out, so use that first.
  if (reads_.size() >= kCodes) reads_.clear();
  reads_[code] = Read{row, answer};
}

double RunMonthlySalary::operator()() {
  return compute(true);
}

double RunMonthlySalary::ofSalaryHistoryRow() {
  return compute(false);
}

// The same reads in the same order as monthlySalary().
double RunMonthlySalary::compute(bool readHistory) {
  const data::KeyReadMemory* memory = data::KeyReadMemory::active();
  const dict::Emp& e = dict::emp();
  if (const auto* kept = payrollTypes_.find(memory, e.tipo_nom.str())) {
    dict::tnm() = kept->row;
  } else {
    readPayrollType();
    payrollTypes_.keep(memory, e.tipo_nom.str(), dict::tnm(), 0);
  }
  if (readHistory) readSalaryHistory();
  double factor = 0;
  if (const auto* kept = workingDays_.find(memory, e.jornada.str())) {
    dict::jor() = kept->row;
    factor = kept->answer;
  } else {
    factor = liquidation::oFactor(e.jornada.str());
    // JOR is copied after oFactor() has run, so a later hit restores the buffer along with the
    // factor.
    workingDays_.keep(memory, e.jornada.str(), dict::jor(), factor);
  }
  return formulaOnBuffers(factor);
}

// The serial may stay, as empty maps match no code.
void RunMonthlySalary::reset() {
  payrollTypes_.clear();
  workingDays_.clear();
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
