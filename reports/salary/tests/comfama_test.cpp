// The family compensation fund listing from its window, driven by script on
// both databases: the date range and its checks, the calendars, the chooser,
// both salary formulas, the counts and totals, the file and the bundle.
#include <gtest/gtest.h>

#include <filesystem>

#include "criteria/range_form.hpp"
#include "framework/window/script_driver.hpp"
#include "reports/salary/rpt_comfama.hpp"
#include "reports/salary/tests/salary_fixture.hpp"
#include "reports/salary/win_comfama.hpp"

namespace qaru::salary {
namespace {

// Plays whole sessions with the fund listing's window and compares what they leave behind. SetUp
// stores employees and raises and chooses areas 01 to 05, listing() composes the script text, and
// run() feeds it to zeboWinComfama. The tests then read the comma-separated file, the PDF text and
// the shared globals in dict::glo(), where the window's dates, the filter and the order end up.
// Data must be stored and the grouping chosen before run(), since the script only presses through
// the chooser.
class ComfamaTest : public testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    // A skip in the base SetUp returns from that function only, so without this check the rows
    // below would still be stored.
    if (IsSkipped()) return;
    // Arias and Duque differ in the letter case of "C", Botero has two raises in 2024, Cano is
    // retired, Estrada has neither type nor hours, and Fajardo's only raise, in 2023, falls before
    // the range listing() sets.
    worker("E01", "Arias", "01", "", "C", 240, {{dateFromYmd(2024, 2, 1), 1000000, "01"}});
    worker("E02", "Botero", "02", "", "D", 240,
           {{dateFromYmd(2024, 3, 1), 1200000, "01"}, {dateFromYmd(2024, 6, 1), 1440000, "02"}});
    worker("E03", "Cano", "01", "R", "C", 240, {{dateFromYmd(2024, 4, 1), 1500000, "01"}});
    worker("E04", "Duque", "01", "", "c", 240, {{dateFromYmd(2024, 5, 1), 900000, "01"}});
    worker("E05", "Estrada", "02", "", "", 0, {{dateFromYmd(2024, 5, 15), 800000, "01"}});
    worker("E06", "Fajardo", "01", "", "C", 240, {{dateFromYmd(2023, 1, 1), 700000, "01"}});
    put(dict::are(), dict::areTable(), dict::Are{"01", "Administracion"});
    put(dict::are(), dict::areTable(), dict::Are{"02", "Planta"});
    // The grouping chooser's own rows, the areas 01 to 05 chosen.
    Queue<QclRecord>& q = dict::glo().qcl;
    // The queue is global, so it is emptied first; the catalog's rows go in before choose() picks
    // among them.
    q.free();
    criteria::addCatalog(q, criteria::groupingCatalog());
    choose("Area", 1, "01", "05");
  }
  void worker(const char* code, const char* surname, const char* area, const char* status,
              const char* workingDay, double hours, const std::vector<testing::SalaryRow>& history) {
    staff(code, surname, area, status, "", history, [&](dict::Emp& e) {
      e.jornada = workingDay;
      e.employeeHoursBase = hours;
    });
  }
  void run(const std::string& script) {
    ScriptDriver driver(ScriptDriver::fromText(script));
    try {
      DriverScope scope(driver);
      zeboWinComfama();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
  }
  // Estrada's blank type falls inside the 2024 range, so the message about one line is expected by
  // default. The steps must stand in the order the windows appear, with the settings before the
  // button that leaves the first one.
  std::string listing(const std::string& settings, const std::string& device = "Archivo",
                      const std::string& messages = kBlankOnce) {
    return "window Zebo:WinComfama\nset ?GLO:FEC_D 01.01.2024\nset ?GLO:FEC_H 31.12.2024\n" +
           settings + "press ?Button3\nwindow Zeb:Wincla\npress ?Button3\ndevice " + device + " " +
           base() + "\nwindow Zebo:RptComfama\n" + messages +
           "preview close\nwindow Zebo:WinComfama\npress ?Close\n";
  }
  static constexpr const char* kBlankOnce =
      "message \"1 línea sin tipo de jornada: su salario se calculó por la base de horas del "
      "empleado\" OK\n";
};

// "C" in either letter case by the payroll type, any other type by the hours
// base; two changes of one employee are two lines; the blank type is told.
TEST_P(ComfamaTest, BothWorkingDayTypesWithTheirCountsAndTotals) {
  // Type "C" keeps the stored salary. Botero's lines, on 240 hours, come to 365/360 of theirs:
  // 1,200,000 gives 1,216,666.67 and 1,440,000 gives 1,460,000. Estrada's base of 0 hours gives
  // 0.00. The last column numbers the lines on through both areas, 1 to 5.
  run(listing(""));
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "Arias Nombre,000000000000001,E01,C,000001000000.00,000000000000001,",
                       "Duque Nombre,000000000000001,E04,c,000000900000.00,000000000000002,",
                       "Botero Nombre,000000000000001,E02,D,000001216666.67,000000000000003,",
                       "Botero Nombre,000000000000001,E02,D,000001460000.00,000000000000004,",
                       "Estrada Nombre,000000000000001,E05,,000000000000.00,000000000000005,"}));
  EXPECT_EQ(dict::glo().filtrado.str(),
            "hsl:f_aumento >= glo:fec_d and hsl:f_aumento <= glo:fec_h And Emp:Area >= '01' AND "
            "Emp:Area <= '05'");
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Area,Emp:apellido,emp:nombre");
  const std::string t = pdfText();
  // Area 01 adds 1,000,000 and 900,000; area 02 adds Botero's two lines and Estrada's zero;
  // 4,576,666.67 is the sum of both.
  for (const char* s : {"ARCHIVO COMFAMA", "Ref - Zebo:RptSaldoCes", "01.01.2024", "31.12.2024",
                        "Jornada", "TOTAL DE EMPLEADOS POR:", "1,900,000.00", "2,676,666.67",
                        "TOTAL DE EMPLEADOS EN GENERAL", "4,576,666.67"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
}

TEST_P(ComfamaTest, RetiredWhenAskedAndAPageForEachGroup) {
  run(listing("set ?GLO:RETIRADOS 1\nset ?GLO:SALTO 1\n", "MetaFile"));
  EXPECT_EQ(crlfLines(fileText(base() + ".wkw")).at(0),
            "#REPORT,AT(219,1573,7760,6719),PAPER(PAPER:LETTER)#DETAIL,AT(,,,271)");
  run(listing("set ?GLO:RETIRADOS 1\n"));
  // Cano joins the five lines of the default run and sorts between Arias and Duque in area 01, so
  // he takes number 2.
  ASSERT_EQ(kwt().size(), 6u);
  EXPECT_EQ(kwt()[1], "Cano Nombre,000000000000001,E03,C,000001500000.00,000000000000002,");
}

// Both dates are asked for and the range must run forward; nothing opens
// before. The from-date's calendar fills an empty to-date.
TEST_P(ComfamaTest, TheDatesAreCheckedAndTheCalendarFillsTheToDate) {
  glo().fec_d = 0;
  glo().fec_h = 0;
  // The script never sets the to-date, so the 15 June found in it afterwards came from the
  // from-date's calendar. Moving the from-date to 16 June then turns the range round by one day.
  run("window Zebo:WinComfama\npress ?Button3\nmessage \"No esta definido el rango de fechas\" OK\n"
      "press ?Button4\nwindow Kwd:Calendario\nset ?Fecha 15/06/2024\npress ?Aceptar\n"
      "window Zebo:WinComfama\nset ?GLO:FEC_D 16.06.2024\npress ?Button3\nmessage \"" +
      std::string(criteria::kDatesTurnedRound) + "\" OK\npress ?Close\n");
  EXPECT_EQ(glo().fec_h, dateFromYmd(2024, 6, 15));
  EXPECT_EQ(glo().fec_d, dateFromYmd(2024, 6, 16));
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
}

// The grouping rows name a table the listing does not read.
TEST_P(ComfamaTest, AGroupingChoiceIsRefused) {
  choose("Agrupacion", 2, "A", "Z");
  // The refusal comes after the chooser and before any device is asked for, hence no device step.
  run("window Zebo:WinComfama\nset ?GLO:FEC_D 01.01.2024\nset ?GLO:FEC_H 31.12.2024\n"
      "press ?Button3\nwindow Zeb:Wincla\npress ?Button3\n"
      "message \"El archivo Comfama no se puede clasificar por Agrupacion\" OK\n"
      "window Zebo:WinComfama\npress ?Close\n");
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
}

TEST(CompensationFundSalary, TheLinesWithoutAWorkingDayAreToldInOneSentence) {
  EXPECT_EQ(withoutWorkingDayText(0), "");
  EXPECT_EQ(withoutWorkingDayText(2),
            "2 líneas sin tipo de jornada: su salario se calculó por la base de horas del empleado");
}

QARU_DATABASE_TEST_SUITE(ComfamaTest);

}  // namespace
}  // namespace qaru::salary
