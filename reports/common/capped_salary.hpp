#pragma once
// The monthly salary a salary list prints for an employee: rounded once with
// the system's rounding step, and then what the cap test compares, what the
// line shows and what the footers add up and average, so that an employee
// passes or fails a cap alike in every report.
//
// An employee whose payroll type is missing, or whose type has a divisor of
// zero, has no monthly salary. An uncapped list prints 0 for such an
// employee; a capped list leaves the employee out rather than compare a
// salary that is not one, and the run tells once, at its end, how many it
// left out and why.
#include <functional>
#include <optional>
#include <string>

namespace qaru::reports {

// The divisors of the payroll type in the TNM buffer multiply to a number
// that is not zero (a type not found leaves them 0).
bool payrollTypeDivides();

// GLO:TOPE names a cap ("T", "M" or "A", in either letter case).
bool salaryCapApplies();

class CappedSalary {
 public:
  void reset() { leftOut_ = 0; }
  // `monthly`: the salary just worked out on the buffers, TNM as that left
  // it. The rounded salary when the employee's line is printed; none when
  // the cap rule leaves the employee out.
  std::optional<double> admit(double monthly);
  // The first steps of the salary lists' record routine: the retired rule,
  // the name line (GLO:APENMB), then admit() of the salary `monthly` works
  // out. None when the employee's record is left out.
  std::optional<double> employee(const std::function<double()>& monthly);
  long leftOut() const { return leftOut_; }
  // What the run tells of the employees left out; empty when there were none.
  std::string leftOutText() const;
  // Tells it in a message box under the report's name.
  void tellLeftOut(const std::string& procedureName) const;

 private:
  long leftOut_ = 0;
};

}  // namespace qaru::reports
