#pragma once
// The bands the three year-range reports share: the page header's common
// part, the employee line, the break by classification and the break by
// range with their counts and averages, the summary of the ranges and the
// general figures at the foot of the page.
#include <string>
#include <vector>

#include "framework/report/layout.hpp"
#include "layouts/year_range_layouts.hpp"

namespace qaru::layouts::year_ranges {

struct PageHeaderText {
  std::string companyPicture;  // "@s40"
  bool companyCentred = false;
  std::string reference;              // "Ref - Zebo:RptRangoAnos"
  std::vector<std::string> captions;  // centred below the kind, one a row
};

report::Band pageHeader(report::At at, const YearRangeLine& l, const PageHeaderText& text);
// The employee line; with `shown` false every field is hidden and the line
// only feeds the counts.
report::Band employeeLine(const YearRangeLine& l, int height, bool shown = true);
// The classification group: the field, its value and their description,
// with the description after the value or after the field.
report::Break classificationBreak(const YearRangeLine& l, bool descriptionAfterValue);
report::Break rangeBreak(const YearRangeLine& l);
// The summary's heading and one range row, framed by lines or not.
report::Band summaryHeading(bool framed);
report::Band summaryRow(bool framed);
// The count and averages of every line printed so far.
report::Band generalFooter(report::At at, const YearRangeLine& l);

}  // namespace qaru::layouts::year_ranges
