/*
 * Assembles a headcount report from the shared headcount bands, adding a classification level
 * around the code groups. Counts appear at three levels: code footer, classification footer and
 * page footer. The line and the globals are read through getters at print time, so both must
 * outlive the layout.
 */
#include "layouts/headcount_bands.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"

namespace qaru::layouts {

using namespace report;
using report::Band;
using report::Break;

// The by-field headcount inside the classification groups, each with the
// count of its employees.
ReportLayout qaru078(const HeadcountLine& line) {
  const dict::Globals& g = dict::glo();
  ReportLayout l = headcount::fieldLayout();
  l.pageHeader = headcount::fieldPageHeader(
      line, "Ref - Zebo:RptNroEmpND",
      shownValue(3300, 365, [&g] { return Value(g.string99.str()); }, "@s20", 1500, Align::Center));
  l.pageFooter = headcount::fieldPageFooter(line, "NRO EMPLEADOS EN GENERAL");
  Band footer;
  footer.name = kHeadcountGroupFooter;
  footer.at.height = 250;
  footer.controls.push_back(fixedText(2400, 42, "NRO EMPLEADOS POR", 1500));
  footer.controls.push_back(shownValue(3900, 42, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  footer.controls.push_back(headcount::fieldCount(5400, 42, line));
  // Pushed before the code break because the list runs from the outer level to the inner one;
  // swapped, the classification would be nested inside each code.
  l.breaks.push_back(headcount::classificationBreak(std::move(footer)));
  Break code = headcount::codeBreak(line);
  // codeBreak is shared, so the footer is attached here before the break is moved into the list.
  code.footer = headcount::codeFooter(line, "RPT:GROUPFOOTER");
  l.breaks.push_back(std::move(code));
  l.details.push_back(headcount::fieldDetail(line));
  return l;
}

}  // namespace qaru::layouts
