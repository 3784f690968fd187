// The regime-change bonus report from the increases and bonuses window,
// driven by script on both databases: the worked figures in the PDF, the
// comma-separated file and the export, the order on the run's own copy, and
// the bonus kept whole however large.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/runtime/picture.hpp"
#include "framework/window/script_driver.hpp"
#include "reports/salary/rpt_bonificacion.hpp"
#include "reports/salary/win_aum_bon.hpp"
#include "reports/salary/tests/salary_fixture.hpp"

namespace qaru::salary {
namespace {

namespace fs = std::filesystem;

std::string shownDate(Date d) {
  return Picture::parse("d6.").format(Value(d));
}

class BonificacionTest : public testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    if (IsSkipped()) return;
    cutOff_ = dateFromYmd(2025, 6, 30);
    // Arias: 3833 days of service and 1,000,000.00 a month; Cano is retired.
    seniority("E01", "Arias", "01", "", cutOff_ - 3833, 1000000);
    seniority("E02", "Botero", "02", "", cutOff_ - 365, 2000000);
    seniority("E03", "Cano", "01", "R", cutOff_ - 730, 1500000);
    choose("Area", 1, "01", "05");
  }
  void seniority(const char* code, const char* surname, const char* area, const char* status,
                 Date since, double salary) {
    staff(code, surname, area, status, "", {{dateFromYmd(2024, 1, 1), salary, "01"}},
          [&](dict::Emp& e) {
            e.f_antiguedad = since;
            e.f_ingreso = since;
            e.docto_ident = std::string("C") + code;
          });
  }
  void run(const std::string& script) {
    ScriptDriver driver(ScriptDriver::fromText(script));
    try {
      DriverScope scope(driver);
      zeboWinAumBon();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
  }
  std::string script(const std::string& days, const std::string& device = "Archivo",
                     const std::string& preview = "preview close\n") {
    return "window Zebo:WinAumBon\nset ?GLO:TIPO_INF Bonificacion\nset ?GLO:FEC " +
           shownDate(cutOff_) + "\nset ?GLO:DIAS_ANO " + days +
           "\npress ?OkButton\nwindow Zebo:wincla\npress ?Button3\ndevice " + device + " " +
           base() + "\nwindow Zebo:Rptbonificacion\n" + preview +
           "window Zebo:WinAumBon\npress ?Close\n";
  }
  Date cutOff_ = 0;
};

TEST_P(BonificacionTest, TheWorkedFiguresInTheFileAndThePdf) {
  run(script("365", "Archivo"));
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "CE01,Arias Nombre," + shownDate(cutOff_ - 3833) +
                           ",000001000000.00,000000000010.50,000000011500000,000000000000001,",
                       "CE02,Botero Nombre," + shownDate(cutOff_ - 365) +
                           ",000002000000.00,000000000001.00,000000004000000,000000000000001,"}));
  // The order by surname went on the run's copy only.
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Area");
  const std::string t = pdfText();
  for (const char* s : {"INFORME DE BONIFICACIÓN POR CAMBIO DE REGIMEN", "CALCULADO HASTA",
                        "Arias Nombre", "10.50", "11,500,000", "PROM. BONIFICACIONES:",
                        "TOTAL DE EMPLEADOS:", "BONIFICACION PROMEDIO:", "Ref - Zebo:Rptbonificacion"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  // Two lines of area 01 and 02: the averages of each and of both.
  EXPECT_NE(t.find("7,750,000"), std::string::npos) << t;
  EXPECT_EQ(t.find("Cano"), std::string::npos) << t;
}

// A manager's monthly salary of tens of millions prints whole, not as "#".
TEST_P(BonificacionTest, ASalaryOfTensOfMillionsPrintsWhole) {
  seniority("E05", "Estrada", "01", "", cutOff_ - 3650, 27650000);
  run(script("365", "Archivo"));
  const std::string t = pdfText();
  EXPECT_NE(t.find("27,650,000.00"), std::string::npos) << t;
  EXPECT_EQ(t.find("###"), std::string::npos) << t;
}

TEST_P(BonificacionTest, ThreeHundredSixtyDaysAndTheExport) {
  // 3780 days at 360 a year are exactly 10.50 years.
  seniority("E05", "Estrada", "03", "", cutOff_ - 3780, 1000000);
  const std::string file = base() + "-exp";
  run(script("360", "Archivo", "preview export ASCII " + file + "\n"));
  ASSERT_EQ(kwt().size(), 3u);
  EXPECT_EQ(kwt()[2].substr(0, 5), "CE05,");
  EXPECT_NE(kwt()[2].find(",000000000010.50,000000011500000,"), std::string::npos) << kwt()[2];
  const std::string text = fileText(file + ".txt");
  EXPECT_NE(text.find("11,500,000"), std::string::npos) << text;
  EXPECT_NE(text.find("CE02"), std::string::npos) << text;
  EXPECT_EQ(text.find("CE03"), std::string::npos) << text;
}

// The bonus is whole units, cut toward zero, and never wraps.
TEST(RegimeChangeBonus, CutTowardZeroAndWide) {
  struct Case {
    double years, salary;
    std::int64_t bonus;
  };
  for (const Case& c : std::vector<Case>{{10.50, 1000000, 11500000},
                                         {10.01, 1000000, 11010000},
                                         {-2.0, 10.5, -10},
                                         {0, 10.5, 10},
                                         {40.0, 90000000, 3690000000LL},
                                         {-1.0, 5000000, 0}}) {
    EXPECT_EQ(regimeChangeBonus(c.years, c.salary), c.bonus) << c.years << " x " << c.salary;
  }
}

QARU_DATABASE_TEST_SUITE(BonificacionTest);

}  // namespace
}  // namespace qaru::salary
