#pragma once
// The bands the headcount reports share: the by-field page header, detail
// and code line of QARU080 and QARU078, the by-years page header, details
// and years line of QARU079 and QARU077, and the classification header.
#include <string>

#include "layouts/headcount_layouts.hpp"

namespace qaru::layouts::headcount {

// The letter-size page, its report area and Arial 8 of the by-field
// (QARU080, QARU078) or the by-years (QARU079, QARU077) layouts.
report::ReportLayout fieldLayout();
report::ReportLayout yearsLayout();

// The by-field page header; `reference` is "Ref - Zebo:RptNroEmp..." and
// `subtitle` the centred text under the title.
report::Band fieldPageHeader(const HeadcountLine& l, const char* reference, report::Control subtitle);
report::Band fieldDetail(const HeadcountLine& l);
// One line per code: the code, its description and its count.
report::Band codeFooter(const HeadcountLine& l, const char* name);
// The count of the employees, the sum of LOC:NRO, 1 on every counted one.
report::Control fieldCount(int x, int y, const HeadcountLine& l);
report::Break codeBreak(const HeadcountLine& l);

// The by-field page footer: its label and the running count.
report::Band fieldPageFooter(const HeadcountLine& l, const char* label);

// The break on GLO:RPMTO: the header shows GLO:CAMRPMTO, GLO:RPMTO and
// GLO:DESCPMTO of the classification group; the footer is the layout's.
report::Break classificationBreak(report::Band footer);

report::Band yearsPageHeader(const HeadcountYearsLine& l, const char* reference);
// The dated detail and the undated one (same line, kept out of the averages).
report::Band yearsDetail(const HeadcountYearsLine& l, const char* name);
// The count of the listed employees, dated or not.
report::Control yearsCount(int x, int y, const HeadcountYearsLine& l, const char* picture);
// The average years over the dated employees.
report::Control yearsAverage(int x, int y, const HeadcountYearsLine& l, const char* picture);
report::Break yearsBreak(const HeadcountYearsLine& l);
report::Band yearsPageFooter(const HeadcountYearsLine& l);

// The x of the by-years columns: years (1,100 wide) and count (700 wide),
// and of the average's label between them on the group and page footers.
inline constexpr int kYearsColumn = 4000;
inline constexpr int kCountColumn = 6300;
inline constexpr int kAverageLabel = 5250;

}  // namespace qaru::layouts::headcount
