// The collective agreement's signature sheets driven by script on both
// databases: the window's dates and checks, the classified sheet's whole
// groups in the order of the classification, the agreement's period in the
// adherence sentence, the counts, the sheet without classification numbered
// without gaps with every page's foot counting the rows printed so far, the
// comma-separated lines and the user's right on a direct call.
#include <gtest/gtest.h>

#include <filesystem>

#include "reports/personnel/rpt_pacto.hpp"
#include "reports/personnel/win_pact_colec.hpp"
#include "reports/personnel/tests/listing_fixture.hpp"

namespace qaru::personnel {
namespace {

class PactoTest : public testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    if (IsSkipped()) return;
    // Two cost centres, two areas within each; Erazo is retired.
    worker("E01", "Arias", "01", "C1", dateFromYmd(2010, 3, 1));
    worker("E02", "Botero", "02", "C1", dateFromYmd(2015, 6, 1));
    worker("E03", "Cano", "01", "C2", dateFromYmd(2020, 1, 15));
    worker("E04", "Duque", "01", "C1", dateFromYmd(2012, 9, 1));
    worker("E05", "Erazo", "02", "C2", dateFromYmd(2011, 1, 1), "R");
    worker("E06", "Fierro", "02", "C2", dateFromYmd(2018, 4, 1));
    choose("Area", 1, "01", "02");
    choose("CCosto", 2, "C1", "C2");
  }
  void worker(const char* code, const char* surname, const char* area, const char* centre,
              Date hired, const char* status = "") {
    staff(code, surname, area, status, "", {{dateFromYmd(2024, 1, 1), 1000000, "01"}},
          [&](dict::Emp& e) {
            e.ccosto = centre;
            e.f_ingreso = hired;
          });
  }
  void run(const std::string& script) { runWindow(zeboWinPactColec, script); }
  static std::string dates() { return "set ?GLO:F_D 01.02.2024\nset ?GLO:F_H 31.01.2026\n"; }
  std::string classified(const std::string& settings, const std::string& chooser = "") {
    return "window Zebo:WinPactColec\n" + dates() + settings + "press ?OkButton\nwindow Zebo:wincla\n" +
           chooser + "press ?Button3\ndevice Archivo " + base() +
           "\nwindow Zebo:RptPacto\npreview close\nwindow Zebo:WinPactColec\npress ?Close\n";
  }
  std::string unclassified(const std::string& settings = "") {
    return "window Zebo:WinPactColec\n" + dates() + settings +
           "set ?GLO:TIPO_INF Sin Clasificación\npress ?OkButton\ndevice Archivo " + base() +
           "\nwindow Zebo:RptPactoNd\npreview close\nwindow Zebo:WinPactColec\npress ?Close\n";
  }
};

// By cost centre and area: each pair of values one group, whole, the
// employees by surname inside it, the running number across the groups;
// the window's own period in the sentence. Sorted by cost centre, surname
// and names alone, Botero (02, C1) would stand between Arias and Duque
// (01, C1) and cut their group in two.
TEST_P(PactoTest, TheClassifiedSheetKeepsEachGroupWhole) {
  run(classified(""));
  EXPECT_EQ(fileLines(), (std::vector<std::string>{"1,Arias Nombre,", "1,Duque Nombre,",
                                              "1,Botero Nombre,", "1,Cano Nombre,",
                                              "1,Fierro Nombre,"}));
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Ccosto,Emp:Area,Emp:apellido,emp:nombre");
  const std::vector<std::string> p = pages();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(after(p[0], "NRO DE EMPLEADOS:"),
            (std::vector<std::string>{"2POR01,C1", "1POR02,C1", "1POR01,C2", "1POR02,C2"}))
      << p[0];
  EXPECT_EQ(after(p[0], "TOTAL DE EMPLEADOS EN GENERAL:"), (std::vector<std::string>{"5"}));
  EXPECT_EQ(after(p[0], "al pacto colectivo desde"),
            (std::vector<std::string>{"01.02.2024hasta31.01.2026"}));
  for (const char* s : {"PLANILLA DE FIRMAS DEL PACTO COLECTIVO", "Ref - Zebo:RptPacto", "Definida",
                        "Quienes a continuación firmamos, con nuestro número de cedula, nos adherimos",
                        "TRABAJADOR", "FIRMA", "CEDULA"})
    EXPECT_NE(p[0].find(s), std::string::npos) << s << "\n" << p[0];
  // The running number goes on across the groups: Fierro is the fifth.
  const std::size_t fierro = p[0].find("Fierro Nombre");
  ASSERT_NE(fierro, std::string::npos);
  const std::size_t line = p[0].rfind('\n', fierro) + 1;
  EXPECT_EQ(p[0].substr(line, fierro - line).find_first_not_of(' '), p[0].substr(line, fierro - line).find('5'));
}

// A date criterion picked in the chooser's range form writes its limits
// into GLO:F_D and GLO:F_H: the sentence still names the agreement's dates
// the window checked. No contract-type condition comes in with GLO:TODOS.
TEST_P(PactoTest, TheSentenceNamesTheCheckedPeriodWhateverTheChooserDid) {
  choose("CCosto", 0, "", "");
  glo().todos = 1;
  run(classified("set ?GLO:RETIRADOS 1\n",
                 "select ?LIST1 16\npress ?Button2\nwindow Zebo:FrmQCL\nset ?QCL:CNS 2\n"
                 "set ?glo:f_d 01.01.2011\nset ?glo:f_h 31.12.2015\npress ?Button2\n"
                 "window Zebo:wincla\n"));
  // Hired in the range: Botero, Duque and the retired Erazo, by the date.
  EXPECT_EQ(fileLines(), (std::vector<std::string>{"1,Erazo Nombre,", "1,Duque Nombre,", "1,Botero Nombre,"}));
  EXPECT_EQ(dict::glo().filtrado.str().find("tp_contr"), std::string::npos);
  EXPECT_EQ(glo().f_d, dateFromYmd(2024, 2, 1));
  EXPECT_EQ(glo().f_h, dateFromYmd(2026, 1, 31));
  EXPECT_EQ(after(pages().at(0), "al pacto colectivo desde"),
            (std::vector<std::string>{"01.02.2024hasta31.01.2026"}));
}

// Without classification: every employee by surname, numbered 1, 2, 3 ...
// in the file as on the rows; every page's foot counts the rows printed up
// to it.
TEST_P(PactoTest, TheUnclassifiedSheetCountsEveryPage) {
  for (int i = 10; i < 50; ++i) {
    const std::string code = "E" + std::to_string(i);
    worker(code.c_str(), ("Zapata" + std::to_string(i)).c_str(), "03", "C3", dateFromYmd(2019, 1, 1));
  }
  run(unclassified());
  const std::vector<std::string> r = fileLines();
  ASSERT_EQ(r.size(), 45u);
  EXPECT_EQ(r[0], "1,Arias Nombre,");
  EXPECT_EQ(r[4], "5,Fierro Nombre,");  // Erazo, retired, takes no number
  EXPECT_EQ(r[44], "45,Zapata49 Nombre,");
  EXPECT_TRUE(dict::glo().filtrado.empty());
  EXPECT_EQ(dict::glo().orden.str(), "Emp:apellido,emp:nombre");
  const std::vector<std::string> p = pages();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(after(p[0], "TOTAL DE EMPLEADOS EN GENERAL:"), (std::vector<std::string>{"42"}));
  EXPECT_EQ(after(p[1], "TOTAL DE EMPLEADOS EN GENERAL:"), (std::vector<std::string>{"45"}));
  for (const char* s : {"Ref - Zebo:RptPactoND", "Sin Clasificación", "TRABAJADOR"})
    EXPECT_NE(p[1].find(s), std::string::npos) << s;
  EXPECT_EQ(p[0].find("Definida"), std::string::npos);
  run(unclassified("set ?GLO:RETIRADOS 1\n"));
  EXPECT_EQ(fileLines().at(4), "5,Erazo Nombre,");
}

// The window: an end date left empty takes the start date; with one of the
// dates still 0 "Informe" is refused; "Sin Clasificación" hides the page
// break without clearing it.
TEST_P(PactoTest, TheWindowChecksItsDates) {
  glo().f_d = 0;
  glo().f_h = 0;
  run("window Zebo:WinPactColec\nset ?GLO:F_D 01.02.2024\nset ?GLO:SALTO 1\n"
      "set ?GLO:TIPO_INF Sin Clasificación\npress ?Close\n");
  EXPECT_EQ(glo().f_h, dateFromYmd(2024, 2, 1));
  EXPECT_EQ(glo().salto, 1);
  glo().f_h = 0;
  run("window Zebo:WinPactColec\npress ?OkButton\n"
      "message \"No esta definido una de las fechas\" OK\npress ?Close\n");
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
}

// An employee the user may not see is on neither sheet, and takes no number.
TEST_P(PactoTest, NeitherSheetShowsAHiddenEmployee) {
  hideFromTheUser("E02");
  run(unclassified());
  EXPECT_EQ(fileLines(), (std::vector<std::string>{"1,Arias Nombre,", "2,Cano Nombre,",
                                                   "3,Duque Nombre,", "4,Fierro Nombre,"}));
  run(classified(""));
  EXPECT_EQ(fileLines().size(), 4u);
}

// Called directly by the host, the sheets check the user's right.
TEST_P(PactoTest, TheHostsDirectCallChecksTheRight) {
  expectRefusedWithoutTheirRight("Zebo:WinPactColec", {zeboRptPacto, zeboRptPactoNd});
}

QARU_DATABASE_TEST_SUITE(PactoTest);

}  // namespace
}  // namespace qaru::personnel
