// The budget window and its two listings, driven by script on both
// databases: "Definida" through the chooser to the classified report, "No"
// straight to the plain one, the hourly salary cut to whole units, and the
// rights check when the host calls the classified report directly.
#include <gtest/gtest.h>

#include "framework/window/script_driver.hpp"
#include "platform/services/rights_store.hpp"
#include "reports/salary/rpt_pres.hpp"
#include "reports/salary/win_presupuesto.hpp"
#include "reports/salary/tests/salary_fixture.hpp"

namespace qaru::salary {
namespace {

class PresupuestoTest : public testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    if (IsSkipped()) return;
    using namespace dict;
    put(tnm(), tnmTable(), Tnm{"H", "Horas", 1, 30, 8});
    put(ctb(), ctbTable(), Ctb{"IND", "Indefinido"});
    put(rel(), relTable(), Rel{"EMP", "Empleado"});
    auto typed = [](dict::Emp& e) {
      e.tipo_nom = "H";
      e.tp_contr = "IND";
      e.rel_laboral = "EMP";
    };
    // 1,000,000 over 240 hours is 4166.67 an hour, kept as 4166.
    staff("E01", "Arias", "01", "", "", {{dateFromYmd(2024, 1, 1), 1000000, "01"}}, typed);
    staff("E02", "Botero", "02", "", "", {{dateFromYmd(2024, 1, 1), 1000100, "01"}}, typed);
    staff("E03", "Cano", "01", "R", "", {{dateFromYmd(2024, 1, 1), 2400000, "01"}}, typed);
    choose("Area", 1, "01", "05");
  }
  void run(const std::string& script, void (*procedure)() = zeboWinPresupuesto) {
    ScriptDriver driver(ScriptDriver::fromText(script));
    try {
      DriverScope scope(driver);
      procedure();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
  }
};

TEST_P(PresupuestoTest, DefinidaTakesTheClassifiedReportThroughTheChooser) {
  run("window Zebo:WinPresupuesto\npress ?OkButton\nwindow Zebo:wincla\npress ?Button3\n"
      "device Archivo " + base() + "\nwindow Zebo:RptPres\npreview close\n"
      "window Zebo:WinPresupuesto\npress ?Close\n");
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "E01,Arias Nombre,Indefinido,Empleado,000000004166.00,000000000000001,",
                       "E02,Botero Nombre,Indefinido,Empleado,000000004167.00,000000000000001,"}));
  const std::string t = pdfText();
  for (const char* s : {"ARCHIVO DE PRESUPUESTO DEL PERSONAL", "Definida", "Nro de Empleados:",
                        "Total de Empleados:", "4,166.00", "4,166.50"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
}

TEST_P(PresupuestoTest, NoTakesThePlainReportAtOnce) {
  run("window Zebo:WinPresupuesto\nset ?GLO:RETIRADOS 1\nset ?GLO:TIP_PR No\npress ?OkButton\n"
      "device Archivo " + base() + "\nwindow Zebo:RptPresND\npreview close\n"
      "window Zebo:WinPresupuesto\npress ?Close\n");
  ASSERT_EQ(kwt().size(), 3u);
  EXPECT_EQ(kwt()[2], "E03,Cano Nombre,Indefinido,,000000010000.00,Empleado,000000000000001,"
                      "000000000000001,");
  EXPECT_TRUE(dict::glo().filtrado.empty());
  EXPECT_TRUE(dict::glo().orden.empty());
  const std::string t = pdfText();
  EXPECT_NE(t.find("SIN ROMPIMIENTO"), std::string::npos) << t;
  EXPECT_NE(t.find("ARCHIVO PRESUPUESTO DEL PERSONAL"), std::string::npos) << t;
}

// Called directly by the host, the classified report checks the user's
// right (through its window it runs on the window's, as the first test shows).
TEST_P(PresupuestoTest, TheHostsDirectCallChecksTheRight) {
  // A site that granted the window and never the report.
  services::addUser(db(), "LUIS", "Luis", "G2");
  services::grant(db(), "QARU", "LUIS", "Zebo:WinPresupuesto", {1, 1, 1, 0});
  kwd().usuario = "LUIS";
  kwd().grupo = "G2";
  ScriptDriver driver = ScriptDriver::fromText("device Archivo " + base() + "\n");
  testkit::runScripted(driver, zeboRptPres);
  EXPECT_TRUE(driver.windowsOpened().empty());
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
  EXPECT_NE(requests().globalResponse, Response::Completed);
}

TEST(HourlyBasicSalary, CutTowardZeroAndNoDivisionByZero) {
  EXPECT_EQ(hourlyBasicSalary(1000000, 30, 8), 4166);
  EXPECT_EQ(hourlyBasicSalary(-1000000, 30, 8), -4166);
  EXPECT_EQ(hourlyBasicSalary(1000000, 0, 8), 0);
  EXPECT_EQ(hourlyBasicSalary(9.0e15, 1, 1), 9000000000000000LL);
}

QARU_DATABASE_TEST_SUITE(PresupuestoTest);

}  // namespace
}  // namespace qaru::salary
