/*
 * Assembles the unclassified headcount from the same shared bands as the classified one. The code
 * break is the only level here, and a fixed text fills the header place where the other shows a
 * value.
 */
#include "layouts/headcount_bands.hpp"
#include "layouts/report_controls.hpp"

namespace qaru::layouts {

report::ReportLayout qaru080(const HeadcountLine& line) {
  report::ReportLayout l = headcount::fieldLayout();
  l.pageHeader = headcount::fieldPageHeader(
      line, "Ref - Zebo:RptNroEmp",
      fixedText(3300, 365, "Sin Clasificación", 1500).aligned(report::Align::Center));
  l.pageFooter = headcount::fieldPageFooter(line, "Total de Empleados en General:");
  // Taken as a local first so that its footer can be set before the break is moved into the list.
  report::Break code = headcount::codeBreak(line);
  code.footer = headcount::codeFooter(line, "RPT:GROUPFOOTER");
  l.breaks.push_back(std::move(code));
  l.details.push_back(headcount::fieldDetail(line));
  return l;
}

}  // namespace qaru::layouts
