#pragma once
// Years between a date and a cut-off date as the bonus and projection
// reports count them: the whole days from one to the other (negative when
// the cut-off date comes first) over the days of a year, rounded to two
// decimal places. Days per year of 0 give 0 years, never a division by zero.
#include "framework/runtime/date.hpp"
#include "framework/runtime/numeric.hpp"

namespace qaru::reports {

inline double yearsUpTo(Date from, Date cutOff, double daysPerYear) {
  if (daysPerYear == 0) return 0;
  return round2(static_cast<double>(cutOff - from) / daysPerYear);
}

}  // namespace qaru::reports
