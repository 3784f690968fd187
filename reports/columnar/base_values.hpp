#pragma once
// What a columnar report adds up per column: the base value chosen in
// GLO:TIP_DAT with the captions of the page header and footer, and the
// whole-year ages and years of service the base values are made of.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/runtime/date.hpp"
#include "reports/common/service_years.hpp"

namespace qaru::columnar {

enum class BaseValue { None, Age, Salary, Service };

struct AverageCaptions {
  std::string title;  // LOC:STRING, the averages title of the page header
  std::string label;  // LOC:STRING1, the label of the averages line
  BaseValue base = BaseValue::None;
};

// By the kind of average, compared exactly (letter case counts), trailing
// blanks ignored; an unknown kind has empty captions and no base value.
AverageCaptions averageCaptions(std::string_view tipDat);

// Whole years between two day numbers, cut toward zero: (to - from) / daysPerYear
// in floating point. A non-positive daysPerYear gives 0 rather than a division by zero.
std::int32_t wholeYears(Date from, Date to, double daysPerYear);
using reports::ageInYears;

// The salary added to a column's sum: the whole part, toward zero, of sum plus
// salary, so each employee's cents are dropped as the sum grows.
std::int64_t addSalary(std::int64_t sum, double salary);

}  // namespace qaru::columnar
