#pragma once
// The two columnar report layouts, QARU007 (ZEBO:RPTINFCOLANT) and QARU087
// (ZEBO:RPTINFCOLSAL): one page header with the eight column headings, a
// detail line of marks, a group footer per grouping key with the marks
// summed, and a page footer with the running counts and averages.
//
// The layouts show what the report gives them through the getters below;
// the page header's globals (company, date, user, time, employee range) and
// the group's key and description are read from the module globals.
#include <functional>
#include <string>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// What the columnar report shows of column n (1..8).
struct ColumnarValues {
  std::function<Value(int n)> heading1;  // PRMCOL
  std::function<Value(int n)> heading2;  // SGDCOL
  std::function<Value(int n)> mark;      // AHORA
  std::function<Value(int n)> count;     // CONTADOR
  std::function<Value(int n)> average;   // PROMEDIO
  report::Getter title;                  // LOC:STRING (QARU007 only)
  report::Getter label;                  // LOC:STRING1 (QARU007 only)
};

// The x of each column's heading, marks and totals. Numbers start where
// their heading starts: a number right-aligned in the column's box would end
// beside the next column's heading and be read as that column's.
inline constexpr int kColumnX[8] = {3344, 4313, 5292, 6281, 7260, 8604, 9646, 10646};

// Band names, for the report to print its detail and tests to find bands.
inline constexpr const char* kColumnarDetail = "RPT:DETAIL1";
inline constexpr const char* kColumnarBreak = "GLO:RPMTO";
inline constexpr const char* kColumnarFooter = "RPT:FOOTER";

report::ReportLayout qaru007(const ColumnarValues& values);
report::ReportLayout qaru087(const ColumnarValues& values);

}  // namespace qaru::layouts
