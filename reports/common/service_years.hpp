#pragma once
// Years between two dates as the reports count them. Years of service up to
// a cut-off date, as the bonus and projection reports count them: the whole
// days from one to the other (negative when the cut-off date comes first)
// over the days of a year, rounded to two decimal places; days per year of 0
// give 0 years, never a division by zero. Ages: whole years of 365 days.
#include <cstdint>

#include "framework/runtime/date.hpp"
#include "framework/runtime/numeric.hpp"

namespace qaru::reports {

inline double yearsUpTo(Date from, Date cutOff, double daysPerYear) {
  if (daysPerYear == 0) return 0;
  return round2(static_cast<double>(cutOff - from) / daysPerYear);
}

// The age in whole years of 365 days (leap days not counted), cut toward zero.
inline std::int32_t ageInYears(Date born, Date today) {
  return (today - born) / 365;
}

}  // namespace qaru::reports
