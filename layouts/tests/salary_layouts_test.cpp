#include <gtest/gtest.h>

#include "framework/report/report_mail_bundle.hpp"
#include "framework/window/window.hpp"
#include "layouts/qaru054.hpp"
#include "layouts/qaru055.hpp"

namespace qaru::layouts {
namespace {

TEST(SalaryLayoutsTest, TheSocialSecurityWindowNamesTheControlsItsProcedureUses) {
  Window w(qaru055());
  EXPECT_EQ(w.caption(), "Seguridad Social");
  for (const char* c : {"?GLO:RETIRADOS", "?GLO:TOPE", "?glo:Tope_minimo", "?glo:tope_maximo",
                        "?GLO:TOPE_MINIMO:PROMPT", "?GLO:TOPE_MAXIMO:PROMPT", "?Close", "?Button2"})
    EXPECT_NE(w.find(c), 0) << c;
  EXPECT_EQ(w.count(), 12);
}

// Letter paper on its side, the report area where the bundle's line says.
TEST(SalaryLayoutsTest, TheAffiliationReportIsLetterLandscape) {
  SocialSecurityLine line;
  report::ReportLayout l = qaru054(line);
  EXPECT_TRUE(l.landscape);
  EXPECT_EQ(l.paper.width, 11000);
  EXPECT_EQ(l.paper.height, 8500);
  EXPECT_EQ(report::geometryLine(l), kSocialSecurityGeometry);
  ASSERT_EQ(l.breaks.size(), 2u);
  EXPECT_EQ(l.breaks[0].name, kSocialSecurityGroup);
  EXPECT_EQ(l.breaks[1].name, kSocialSecurityEmployee);
}

}  // namespace
}  // namespace qaru::layouts
