// The personnel status window and its four reports, driven by script on both
// databases: staff above an age on and a day before the birthday, active
// staff (general and last vacation year), retired staff with their reasons
// and joined staff over a date range, the same rows for every way a blank
// status is stored, the comma-separated files and the exports.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/data/file_manager.hpp"
#include "framework/runtime/date.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/benefit_tables.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/organisation_tables.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/liquidation/sql_text.hpp"
#include "reports/common/own_sql_loop.hpp"
#include "reports/salary/tests/salary_fixture.hpp"
#include "reports/statistics/status/personnel_status.hpp"
#include "reports/statistics/status/win_per_act.hpp"

namespace qaru::statistics {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> f;
  std::size_t start = 0;
  for (std::size_t c = line.find(','); c != std::string::npos; c = line.find(',', start)) {
    f.push_back(line.substr(start, c - start));
    start = c + 1;
  }
  return f;
}

// The range form's steps for the highlighted row of the chooser.
std::string textRange(int row, const char* from, const char* to) {
  return "select ?LIST1 " + std::to_string(row) + "\npress ?Button2\nwindow Zebo:FrmQCL\n" +
         "set ?QCL:CNS 1\nset ?QCL:DESDE " + from + "\nset ?QCL:HASTA " + to +
         "\npress ?Button2\nwindow Zebo:wincla\n";
}
std::string dateRange(int row, const char* from, const char* to) {
  return "select ?LIST1 " + std::to_string(row) + "\npress ?Button2\nwindow Zebo:FrmQCL\n" +
         "set ?QCL:CNS 1\nset ?glo:f_d " + from + "\nset ?glo:f_h " + to +
         "\npress ?Button2\nwindow Zebo:wincla\n";
}
// The rows of the chooser's list the tests pick.
constexpr int kAreaRow = 2;
constexpr int kSeniorityRow = 15;
constexpr int kRetirementRow = 18;

class PersonnelStatusTest : public salary::testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    if (IsSkipped()) return;
    const Date now = today();
    // Ages by 365-day years: Arias 60 today, Herrera 60 tomorrow.
    person("E01", "Arias", "01", "", now - 21900, [](dict::Emp& e) {
      e.tp_contr = "IND";
      e.f_antiguedad = dateFromYmd(2010, 3, 1);
    });
    person("E02", "Botero", "02", "", now - 30000, [](dict::Emp& e) { e.tp_contr = "FIJ"; });
    person("E03", "Cano", "01", "R", now - 21000, [](dict::Emp& e) {
      e.tp_contr = "IND";
      e.f_retiro = dateFromYmd(2024, 3, 15);
      e.f_antiguedad = dateFromYmd(2024, 1, 10);
    });
    person("E04", "Duque", "01", "", now - 25000, [](dict::Emp& e) { e.tp_contr = "IND"; });
    person("E05", "Erazo", "07", "", now - 14600, [](dict::Emp& e) {
      e.tp_contr = "FIJ";
      e.f_antiguedad = dateFromYmd(2024, 5, 1);
    });
    person("E06", "Fierro", "02", "R", now - 26000, [](dict::Emp& e) {
      e.tp_contr = "FIJ";
      e.f_retiro = dateFromYmd(2023, 6, 30);
    });
    person("E07", "Gil", "02", "", now - 22000, [](dict::Emp& e) {
      e.tp_contr = "IND";
      e.f_antiguedad = dateFromYmd(2024, 2, 1);
    });
    person("E08", "Herrera", "01", "", now - 21899, [](dict::Emp& e) { e.tp_contr = "IND"; });
    // A blank status, as other programs leave it: one blank or several.
    db().execute("UPDATE EMP SET ESTADO = '  ' WHERE EMPLEADO = 'E02'");
    db().execute("UPDATE EMP SET ESTADO = ' ' WHERE EMPLEADO = 'E07'");
    // The area values the range form accepts as typed.
    for (const char* area : {"01", "05"}) {
      dict::fileOf("DTS").clear();
      dict::dts().levelLabel = "Area";
      dict::dts().levelValue = area;
      dict::fileOf("DTS").insert();
    }
    using namespace dict;
    put(ctb(), ctbTable(), Ctb{"IND", "Indefinido"});
    put(ctb(), ctbTable(), Ctb{"FIJ", "Fijo"});
    put(mtr(), mtrTable(), Mtr{"01", "Renuncia voluntaria"});
    put(mtr(), mtrTable(), Mtr{"02", "Despido"});
    put(lqe(), lqeTable(), Lqe{"E03", dateFromYmd(2024, 3, 15), "01"});
    put(lqe(), lqeTable(), Lqe{"E03", dateFromYmd(2023, 1, 1), "02"});
    put(lqe(), lqeTable(), Lqe{"E06", dateFromYmd(2022, 1, 1), "02"});
    put(vac(), vacTable(), Vac{"E01", 2021, "3"});
    put(vac(), vacTable(), Vac{"E01", 2023, "3"});
    put(vac(), vacTable(), Vac{"E01", 2022, "3"});
    put(vac(), vacTable(), Vac{"E01", 2024, "1"});
    put(vac(), vacTable(), Vac{"E04", 2024, "1"});
    put(vac(), vacTable(), Vac{"E02", 2020, "3"});
  }
  void person(const char* code, const char* surname, const char* area, const char* status,
              Date born, const std::function<void(dict::Emp&)>& more) {
    staff(code, surname, area, status, "", {{dateFromYmd(2024, 1, 1), 3000000, "01"}},
          [&](dict::Emp& e) {
            e.f_nace = born;
            e.docto_ident = std::string("D") + code;
            more(e);
          });
  }
  void run(const std::string& script) { run(ScriptDriver::fromText(script)); }
  void run(ScriptDriver driver) {
    try {
      DriverScope scope(driver);
      zeboWinPerAct();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
  }
  // The window's settings, the chooser's ranges, the report and its preview.
  std::string report(const std::string& settings, const std::string& ranges,
                     const char* procedure, const std::string& preview = "preview close\n") {
    return "window Zebo:WinPerAct\n" + settings + "press ?BUTTON2\nwindow Zebo:wincla\n" + ranges +
           "press ?Button3\ndevice Archivo " + base() + "\nwindow " + procedure + "\n" + preview +
           "window Zebo:WinPerAct\npress ?CLOSE\n";
  }
  // The values of one column of every comma line.
  std::vector<std::string> column(std::size_t i) const {
    std::vector<std::string> out;
    for (const std::string& l : kwt()) out.push_back(fields(l).at(i));
    return out;
  }
};

using Codes = std::vector<std::string>;

TEST_P(PersonnelStatusTest, StaffAboveAnAgeCountsYearsOf365DaysOldestFirstInEachGroup) {
  run(report("set ?GLO:TIPO_INF Mayor N años\nset ?GLO:POS 60\n", textRange(kAreaRow, "01", "05"),
             "Zebo:RptPerActivo"));
  // Herrera, one day short of 60 years, is passed over; Cano is retired.
  EXPECT_EQ(column(4), (Codes{"E04", "E01", "E02", "E07"}));
  EXPECT_EQ(column(3), (Codes{"1", "2", "3", "4"}));
  EXPECT_EQ(column(6), (Codes{"68", "60", "82", "60"}));
  const std::vector<std::string> first = fields(kwt().at(0));
  ASSERT_EQ(first.size(), 11u);
  EXPECT_EQ(first[1], "01");
  EXPECT_EQ(first[10], "1");
  EXPECT_EQ(dict::glo().orden.str(), "EMP.AREA,EMP.F_NACE");
  // GLO:POS, where the year ranges keep their range number, is left alone.
  EXPECT_EQ(glo().pos, 0);
  EXPECT_EQ(glo().edad_minima, 60);

  run(report("set ?GLO:TIPO_INF Mayor N años\nset ?GLO:RETIRADOS 1\nset ?GLO:POS 60\n",
             textRange(kAreaRow, "01", "05"), "Zebo:RptPerActivo"));
  EXPECT_EQ(column(4), (Codes{"E04", "E01", "E02", "E06", "E07"}));
}

TEST_P(PersonnelStatusTest, AMinimumAgeOfZeroOrBelowIsRefusedBeforeTheChooser) {
  for (const char* age : {"0", "-5"}) {
    SCOPED_TRACE(age);
    const std::string text = std::string(age) == "0" ? "No esta definido la edad limite"
                                                     : "La edad limite debe ser mayor que cero";
    run("window Zebo:WinPerAct\nset ?GLO:TIPO_INF Mayor N años\nset ?GLO:POS " + std::string(age) +
        "\npress ?BUTTON2\nmessage \"" + text + "\" OK\npress ?CLOSE\n");
  }
  EXPECT_FALSE(fs::exists(base() + ".kwt"));
}

TEST_P(PersonnelStatusTest, ActiveStaffTakeEveryBlankStatusAlikeInCodeOrderPerGroup) {
  run(report("", textRange(kAreaRow, "01", "05"), "Zebo:RptPerActivoGen"));
  // Botero's status holds two blanks and Gil's one: both are active.
  EXPECT_EQ(column(3), (Codes{"E01", "E04", "E08", "E02", "E07"}));
  const std::vector<std::string> first = fields(kwt().at(0));
  ASSERT_EQ(first.size(), 10u);
  EXPECT_EQ(first[6], "IND");
  EXPECT_EQ(first[7], "01.03.2010");
  EXPECT_EQ(first[8], "000000003000000");
  EXPECT_EQ(dict::glo().orden.str(), "EMP.AREA,EMP.EMPLEADO");
}

TEST_P(PersonnelStatusTest, TheVacationListingShowsTheLatestYearTakenAndNothingCarriedOver) {
  run(report("set ?GLO:TIPO_INFOR Ultimo Ano Vacaciones\n", textRange(kAreaRow, "01", "01"),
             "Zebo:RptPerActivoAVac"));
  ASSERT_EQ(kwt().size(), 3u);
  EXPECT_EQ(column(0), (Codes{"E01", "E04", "E08"}));
  // 2023 of the taken years, whatever their order; Duque's only row is
  // pending and Herrera has none.
  EXPECT_EQ(column(4), (Codes{"2023", "", ""}));
  for (const std::string& l : kwt()) EXPECT_EQ(fields(l).size(), 7u) << l;
}

TEST_P(PersonnelStatusTest, RetiredStaffOverARetirementRangeWithTheirReasons) {
  run(report("set ?GLO:TIPO_INF Retirados\n",
             dateRange(kRetirementRow, "01.01.2023", "31.12.2024"), "Zebo:RptPerActivoIR"));
  EXPECT_EQ(column(0), (Codes{"DE06", "DE03"}));
  EXPECT_EQ(column(3), (Codes{"30.06.2023", "15.03.2024"}));
  // The contract type is each employee's own.
  EXPECT_EQ(column(6), (Codes{"Fijo", "Indefinido"}));
  EXPECT_EQ(dict::glo().filtrado.str(),
            "EMP.F_RETIRO  >= " + liquidation::sqlLiteral("20230101", dialect()) +
                " AND EMP.F_RETIRO <= " + liquidation::sqlLiteral("20241231", dialect()));
}

TEST_P(PersonnelStatusTest, JoinedStaffOverASeniorityRangeWithTheirContracts) {
  run(report("set ?GLO:TIPO_INF Ingresados\n",
             dateRange(kSeniorityRow, "01.01.2024", "31.12.2024"), "Zebo:RptPerActivoIR"));
  // Cano joined in the range but is retired.
  EXPECT_EQ(column(0), (Codes{"DE07", "DE05"}));
  EXPECT_EQ(column(3), (Codes{"01.02.2024", "01.05.2024"}));
  EXPECT_EQ(column(6), (Codes{"Indefinido", "Fijo"}));
  EXPECT_EQ(column(8), (Codes{"000000000000001", "000000000000001"}));
}

TEST_P(PersonnelStatusTest, ARefusedStatementEndsTheRunWithItsMessage) {
  data::FileManager& vacations = dict::fileOf(dict::vacTable());
  vacations.open();
  db().execute("DROP TABLE VAC");
  reports::OwnSqlLoop probe(db(), dict::vacTable(), &dict::vac());
  ASSERT_FALSE(probe.open(reports::selectStatement(dict::vacTable(), {}, "", {}, dialect())));
  // The driver's words may hold quotes: the message step is given whole.
  ScriptDriver script = ScriptDriver::fromText(
      "window Zebo:WinPerAct\nset ?GLO:TIPO_INFOR Ultimo Ano Vacaciones\npress ?BUTTON2\n"
      "window Zebo:wincla\npress ?Button3\nmessage \"No Indico Clasificacion\" OK\ndevice Archivo " +
      base() + "\n");
  script.message(probe.failure(), "OK").window("Zebo:WinPerAct").press("?CLOSE");
  run(std::move(script));
  EXPECT_NE(requests().globalResponse, Response::Completed);
  EXPECT_FALSE(fs::exists(base() + ".kwt"));
}

QARU_DATABASE_TEST_SUITE(PersonnelStatusTest);

}  // namespace
}  // namespace qaru::statistics
