// The pension projection from its window, driven by script on both
// databases: the worked figures in the PDF and the comma-separated file, the
// order on the run's own copy, and the values the window refuses.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/runtime/picture.hpp"
#include "framework/window/script_driver.hpp"
#include "reports/salary/rpt_proy.hpp"
#include "reports/salary/win_proyeccion.hpp"
#include "reports/salary/tests/salary_fixture.hpp"

namespace qaru::salary {
namespace {

namespace fs = std::filesystem;

// Checks the pension projection twice: through its window, with scripts played on stored
// pensioners, and by calling pensionProjection directly for the edge cases. The fixture fixes a
// cut-off date and stores each retirement as a number of days before it, so the years of pension
// follow from the script's days per year. shownDate turns that same date into the text the script
// types into the window. Results are read from the comma-separated file, the PDF and the global
// order.
std::string shownDate(Date d) {
  return Picture::parse("d6.").format(Value(d));
}

class ProyeccionTest : public testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    if (IsSkipped()) return;
    cutOff_ = dateFromYmd(2025, 6, 30);
    // Arias retired 1000 days before the cut-off with 2,000,000 a cycle;
    // Botero has no salary row; Cano is retired from the company.
    pensioner("P01", "Arias", "", cutOff_ - 1000, 2000000);
    // 720 days give 1.97 years at 365 a year and exactly 2 at 360, so the two day counts can be
    // told apart.
    pensioner("P02", "Botero", "", cutOff_ - 720, 0);
    pensioner("P03", "Cano", "R", cutOff_ - 100, 1000000);
    // The range holds the single value PEN, which pensioner() writes into each employee; one
    // stored with another value would fall outside it.
    choose("Relacion Laboral", 1, "PEN", "PEN");
  }
  void pensioner(const char* code, const char* surname, const char* status, Date retired,
                 double salary) {
    std::vector<testing::SalaryRow> rows;
    // A salary of 0 stores no row at all, not a row holding zero.
    if (salary > 0) rows.push_back({dateFromYmd(2024, 1, 1), salary, "01"});
    staff(code, surname, "01", status, "", rows, [&](dict::Emp& e) {
      e.f_jubilado = retired;
      e.rel_laboral = "PEN";
    });
  }
  void run(const std::string& script) {
    ScriptDriver driver(ScriptDriver::fromText(script));
    try {
      DriverScope scope(driver);
      zeboWinProyeccion();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
  }
  std::string script(const std::string& settings) {
    return "window Zebo:WinProyeccion\n" + settings +
           "press ?OkButton\nwindow Zebo:wincla\npress ?Button3\ndevice Archivo " + base() +
           "\nwindow Zebo:RptProy\npreview close\nwindow Zebo:WinProyeccion\npress ?Close\n";
  }
  std::string figures(const std::string& days) {
    return "set ?GLO:POR_PROY 3\nset ?GLO:PORC_INCREM 5\nset ?GLO:FEC " + shownDate(cutOff_) +
           "\nset ?GLO:DIAS_ANO " + days + "\n";
  }
  Date cutOff_ = 0;
};

TEST_P(ProyeccionTest, TheWorkedFiguresInTheFileAndThePdf) {
  run(script(figures("365")));
  // Arias: 2,000,000 raised 5% is 2,100,000; 1000 / 365 is 2.74 years; 3% of 2,100,000 times 2.74
  // is 172,620, and together 2,272,620. Two further raises of 5% give 2,386,251.00 and
  // 2,505,563.55. The years are rounded before they multiply: unrounded, the third step would be
  // about 172,602.74.
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "P01,Arias Nombre,000000002000000,000002100000.00,2.74,000000172620.00,"
                       "000002272620.00,000002386251.00,000002505563.55,000000000000001,",
                       "P02,Botero Nombre,000000000000000,000000000000.00,1.97,000000000000.00,"
                       "000000000000.00,000000000000.00,000000000000.00,000000000000001,"}));
  // The order by surname went on the run's copy only.
  EXPECT_EQ(dict::glo().orden.str(), "emp:rel_laboral");
  const std::string t = pdfText();
  for (const char* s : {"PROYECCION DE LAS PENSIONES DE LOS JUBILADOS", "Ref - Zebo:RptProy",
                        "2,100,000.00", "2.74", "172,620.00", "2,272,620.00", "2,386,251.00",
                        "2,505,563.55", "TOTAL DE EMPLEADOS POR", "Total de Empleados en General:"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  EXPECT_EQ(t.find("Cano"), std::string::npos) << t;
}

TEST_P(ProyeccionTest, ThreeHundredSixtyDaysAndRetiredWhenAsked) {
  run(script(figures("360") + "set ?GLO:RETIRADOS 1\n"));
  ASSERT_EQ(kwt().size(), 3u);
  // 720 days at 360 a year are exactly 2.00 years.
  EXPECT_NE(kwt()[1].find(",2,"), std::string::npos) << kwt()[1];
  // Cano's status "R" kept him out of the earlier test; with the option set he comes last by
  // surname.
  EXPECT_EQ(kwt()[2].substr(0, 4), "P03,");
}

TEST_P(ProyeccionTest, TheWindowRefusesWhatTheProjectionCannotUse) {
  glo().fec = 0;
  // A refusal leaves the window open, so the same script corrects one value and meets the next
  // message.
  run("window Zebo:WinProyeccion\nset ?GLO:POR_PROY -3\nset ?GLO:FEC " + shownDate(cutOff_) +
      "\npress ?OkButton\nmessage \"El Porcentaje de la Proyección no puede ser negativo\" OK\n"
      "set ?GLO:POR_PROY 3\nset ?GLO:PORC_INCREM -1\npress ?OkButton\n"
      "message \"El Porcentaje del Incremento no puede ser negativo\" OK\npress ?Close\n");
  // The run above put the cut-off date in the globals; it is cleared again so that the window
  // finds none.
  glo().fec = 0;
  run("window Zebo:WinProyeccion\npress ?OkButton\nmessage \"Indique la Fecha de Corte\" OK\n"
      "press ?Close\n");
  EXPECT_FALSE(fs::exists(base() + ".kwt"));
}

TEST(PensionProjection, BothPercentagesZeroKeepTheSalary) {
  const layouts::ProjectionLine l = pensionProjection(1234567.891, 0, 0, 3.5);
  EXPECT_DOUBLE_EQ(l.n_salario, 1234567.891);
  EXPECT_EQ(l.v_retroactivo, 0);
  // The new salary keeps its third decimal, while the projected values are rounded to cents.
  EXPECT_DOUBLE_EQ(l.p_1a, 1234567.89);
  EXPECT_DOUBLE_EQ(l.p_3a, 1234567.89);
  // A cut-off date before the retirement: negative years, values below the new salary.
  const layouts::ProjectionLine n = pensionProjection(1000000, 0, 10, -1.0);
  // 10% of 1,000,000 times -1 year is -100,000, which leaves 900,000 after the first step.
  EXPECT_DOUBLE_EQ(n.v_retroactivo, -100000);
  EXPECT_DOUBLE_EQ(n.p_1a, 900000);
}

QARU_DATABASE_TEST_SUITE(ProyeccionTest);

}  // namespace
}  // namespace qaru::salary
