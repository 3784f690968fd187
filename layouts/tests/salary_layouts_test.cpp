/*
 * Checks the layouts of the salary windows and reports by building them and looking at their
 * structure, without printing or opening anything. The report tests pass default-made line
 * structures, since paper, breaks and geometry are examined and the values shown are not. Geometry
 * is compared as text: report::geometryLine turns a layout into a line that must equal the
 * constant kept for that report. The window tests look controls up by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/report/report_mail_bundle.hpp"
#include "framework/window/window.hpp"
#include "layouts/qaru054.hpp"
#include "layouts/qaru055.hpp"
#include "layouts/qaru072.hpp"
#include "layouts/qaru074.hpp"
#include "layouts/qaru083.hpp"
#include "layouts/qaru084.hpp"
#include "layouts/qaru085.hpp"
#include "layouts/qaru086.hpp"

namespace qaru::layouts {
namespace {

TEST(SalaryLayoutsTest, TheSocialSecurityWindowNamesTheControlsItsProcedureUses) {
  Window w(qaru055());
  EXPECT_EQ(w.caption(), "Seguridad Social");
  for (const char* c : {"?GLO:RETIRADOS", "?GLO:TOPE", "?glo:Tope_minimo", "?glo:tope_maximo",
                        "?GLO:TOPE_MINIMO:PROMPT", "?GLO:TOPE_MAXIMO:PROMPT", "?Close", "?Button2"})
    EXPECT_NE(w.find(c), 0) << c;
  // The loop names eight controls and this pins the total at twelve, so adding or removing one of
  // the other four fails here too.
  EXPECT_EQ(w.count(), 12);
}

// Letter paper on its side, the report area where the bundle's line says.
TEST(SalaryLayoutsTest, TheAffiliationReportIsLetterLandscape) {
  SocialSecurityLine line;
  report::ReportLayout l = qaru054(line);
  EXPECT_TRUE(l.landscape);
  // Sizes are in thousandths of an inch: letter paper is 8.5 by 11 inches, so on its side it is
  // 11000 wide and 8500 high.
  EXPECT_EQ(l.paper.width, 11000);
  EXPECT_EQ(l.paper.height, 8500);
  EXPECT_EQ(report::geometryLine(l), kSocialSecurityGeometry);
  // ASSERT rather than EXPECT, because the next lines index the vector and must not run with fewer
  // than two breaks.
  ASSERT_EQ(l.breaks.size(), 2u);
  EXPECT_EQ(l.breaks[0].name, kSocialSecurityGroup);
  EXPECT_EQ(l.breaks[1].name, kSocialSecurityEmployee);
}

// The caps lists, the salary report and the fund listing: each layout gives
// the report area and detail height of the bundle's line its report writes.
TEST(SalaryLayoutsTest, EachSalaryListMatchesItsGeometryLine) {
  SalaryCapsLine caps;
  SalaryReportLine salary;
  CompensationFundLine fund;
  EXPECT_EQ(report::geometryLine(qaru073(caps)), kSalaryCapsGeometry);
  EXPECT_EQ(report::geometryLine(qaru074(caps)), kSalaryCapsGeometry);
  EXPECT_EQ(report::geometryLine(qaru084(salary)), kSalaryReportGeometry);
  EXPECT_EQ(report::geometryLine(qaru085(fund)), kCompensationFundGeometry);
  // QARU074 shares its geometry line with QARU073 but prints without groups, which is why it is
  // left out of the loop below.
  EXPECT_TRUE(qaru074(caps).breaks.empty());
  for (const report::ReportLayout& l : {qaru073(caps), qaru084(salary), qaru085(fund)}) {
    ASSERT_EQ(l.breaks.size(), 1u);
    EXPECT_EQ(l.breaks[0].name, "GLO:RPMTO");
  }
}

// The windows hold every control their procedures name for the rights.
TEST(SalaryLayoutsTest, TheSalaryWindowsNameTheControlsTheirProceduresUse) {
  struct Case {
    // A reference, not a copy: the layout it binds to has to outlive the loop that builds the
    // windows.
    const WindowLayout& layout;
    std::string caption;
    std::vector<const char*> controls;
  };
  const std::vector<Case> cases = {
      {qaru072(), "Seleccionar Topes Salariales",
       {"?glo:Tope_minimo", "?glo:tope_maximo", "?Button2", "?Close", "?GLO:SALTO",
        "?GLO:CLASIF_INF", "?GLO:CLASIF_INF:PROMPT", "?GLO:TIPO_INF"}},
      {qaru083(), "Informe Salarial",
       {"?glo:Tope_minimo", "?glo:tope_maximo", "?OkButton", "?Close", "?GLO:SALTO",
        "?GLO:TOPE_MINIMO:PROMPT", "?GLO:TOPE_MAXIMO:PROMPT"}},
      {qaru086(), "Comfama",
       {"?Button4", "?glo:fec_h", "?Button5", "?glo:fec_d", "?Button3", "?Close"}},
  };
  for (const Case& c : cases) {
    Window w(c.layout);
    EXPECT_EQ(w.caption(), c.caption);
    for (const char* control : c.controls) EXPECT_NE(w.find(control), 0) << c.caption << " " << control;
  }
}

}  // namespace
}  // namespace qaru::layouts
