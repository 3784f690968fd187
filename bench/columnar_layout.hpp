#pragma once
// The columnar report's page as the bench prints it: the column vector of
// eight counting columns and a layout with the bands of the columnar report
// (page header with the headings, a break on the group key with per-group
// sums, the detail of marks, a page footer with running counts and averages).
#include <array>
#include <cstdint>
#include <string>

#include "framework/report/layout.hpp"

namespace qaru::bench {

struct ColumnEntry {
  std::string heading1;
  std::string heading2;
  std::int32_t counter = 0;      // employees who met the condition so far
  std::int32_t average = 0;      // accumulated / counter, whole units
  std::int32_t accumulated = 0;  // sum of their base values
  std::int32_t now = 0;          // mark of the current employee
  std::string rule;              // the condition
};

constexpr std::size_t kColumns = 8;
using ColumnVector = std::array<ColumnEntry, kColumns>;

// Every getter reads `columns` as it stands when its band prints.
report::ReportLayout columnarLayout(const ColumnVector& columns);

}  // namespace qaru::bench
