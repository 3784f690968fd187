#pragma once
// MonthlySalary: the per-cycle salary of the employee in this thread's EMP
// buffer turned into a monthly one by the factors of the payroll type (TNM)
// and the multiplier of the working-day type.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/dictionary/payroll_tables.hpp"

namespace qaru::data {
class KeyReadMemory;
}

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

// monthlySalary() for the records of one run, which calls it for each. While
// one key-read memory is open (the run writes nothing), a payroll type or a
// working-day type already read is not read again: its buffer gets back what
// that read left, so every buffer and every answer is what monthlySalary()
// gives. The salary history is read for every record, as there.
class RunMonthlySalary {
 public:
  double operator()();
  // The same with the salary-history row already in HSL (read beside the
  // records, as a lookup would have found it): no salary-history lookup.
  double ofSalaryHistoryRow();
  // Forgets the reads: a new run starts from the tables.
  void reset();

 private:
  double compute(bool readHistory);
  // The reads of one table by code, kept while the memory they were made
  // under is open and nothing has been written under it. A run meets a handful of codes; past
  // kCodes the reads kept are dropped and kept again as they are made.
  template <class Row>
  class KeptReads {
   public:
    static constexpr std::size_t kCodes = 64;
    struct Read {
      Row row{};
      double answer = 0;
    };
    const Read* find(const data::KeyReadMemory* open, const std::string& code) const;
    void keep(const data::KeyReadMemory* open, const std::string& code, const Row& row,
              double answer);
    void clear() { reads_.clear(); }

   private:
    // The serial of the memory the reads were made under (0: none): a
    // memory opened later at the same place, or a write, has another.
    std::uint64_t serial_ = 0;
    std::map<std::string, Read, std::less<>> reads_;
  };
  KeptReads<dict::Tnm> payrollTypes_;
  KeptReads<dict::Jor> workingDays_;
};

// The formula alone.
double monthlySalaryFormula(double perCycleSalary, double divisorA, double divisorB,
                            double multiplier, double workingDayFactor);

}  // namespace qaru::reports
