/*
 * Assembles the headcount by years from shared bands, with a single break on the years; the
 * classified version starts from this layout and puts its own break in front.
 */
#include "layouts/headcount_bands.hpp"

namespace qaru::layouts {

report::ReportLayout qaru079(const HeadcountYearsLine& line) {
  report::ReportLayout l = headcount::yearsLayout();
  l.pageHeader = headcount::yearsPageHeader(line, "Ref - Zebo:RptNroEmpAnos");
  l.pageFooter = headcount::yearsPageFooter(line);
  l.breaks.push_back(headcount::yearsBreak(line));
  l.details.push_back(headcount::yearsDetail(line, kYearsDetail));
  // Same controls as the band above under a second name, so the two kinds of line can be told
  // apart.
  l.details.push_back(headcount::yearsDetail(line, kYearsUndatedDetail));
  return l;
}

}  // namespace qaru::layouts
