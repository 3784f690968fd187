// The personnel status window and its four reports, driven by script on both
// databases: staff above an age on and a day before the birthday, active
// staff (general and last vacation year), retired staff with their reasons
// and joined staff over a date range, the same rows for every way a blank
// status is stored, the comma-separated files and the exports.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "reports/statistics/status/rpt_active_staff.hpp"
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

// The script's driver, noting what the window shows each time the script is
// about to press a button there or set the page-break box.
class LookingDriver : public ScriptDriver {
 public:
  explicit LookingDriver(ScriptDriver steps) : ScriptDriver(std::move(steps)) {}
  Event nextEvent(Window& top) override {
    const ScriptStep* s = peek();
    if (equalTextNoCase(top.procedureName(), "Zebo:WinPerAct") && s && s != last_ &&
        (s->verb == "press" || (s->verb == "set" && equalTextNoCase(s->args[0], "?GLO:SALTO")))) {
      last_ = s;
      looks.push_back(look(top));
    }
    return ScriptDriver::nextEvent(top);
  }
  // Each control shown: its name, "!" when disabled, "*" when required; then
  // the retired box and the hint.
  static std::string look(Window& w) {
    std::string seen;
    for (const char* c : {"?GLO:RETIRADOS", "?GLO:TIPO_INFOR", "?GLO:POS", "?GLO:DIAS_ANO"}) {
      if (!w.visible(c)) continue;
      seen += std::string(c + 5) + (w.enabled(c) ? "" : "!") + (w.control(c).required ? "*" : "") + " ";
    }
    return seen + std::to_string(glo().retirados) + " " + glo().param.clipped();
  }
  std::vector<std::string> looks;

 private:
  const ScriptStep* last_ = nullptr;
};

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
    person("E04", "Duque", "01", "", now - 25000, [](dict::Emp& e) {
      e.tp_contr = "IND";
      e.oficio = "AN1";
    });
    person("E05", "Erazo", "07", "", now - 14600, [](dict::Emp& e) {
      e.tp_contr = "FIJ";
      e.clase_nom = "02";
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
    put(ofi(), ofiTable(), Ofi{"", "AN1", "Analista"});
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
  void run(ScriptDriver steps) {
    LookingDriver driver(std::move(steps));
    try {
      DriverScope scope(driver);
      zeboWinPerAct();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
    looks_ = driver.looks;
  }
  std::vector<std::string> looks_;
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
  // The monthly salaries print whole.
  const std::string text = pdfText();
  EXPECT_NE(text.find("3,000,000.00"), std::string::npos) << text;
  EXPECT_EQ(text.find("###"), std::string::npos) << text;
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

// What each kind shows, from the first opening: the hint, the age and days
// entries only for the age, the class only for active staff, and the retired
// box cleared at every change, ticked and read-only under "Retirados".
TEST_P(PersonnelStatusTest, EachKindShowsItsControlsAndHint) {
  glo().pos = 7;  // a year-range number: not the minimum age
  run("window Zebo:WinPerAct\nset ?GLO:SALTO 0\n"
      "set ?GLO:TIPO_INF Mayor N años\nset ?GLO:RETIRADOS 1\nset ?GLO:SALTO 0\n"
      "set ?GLO:TIPO_INF Mayor N años\nset ?GLO:SALTO 0\n"
      "set ?GLO:TIPO_INF Retirados\nset ?GLO:SALTO 0\n"
      "set ?GLO:TIPO_INF Ingresados\nset ?GLO:SALTO 0\n"
      "set ?GLO:TIPO_INF Activo\nset ?GLO:TIPO_INFOR Ultimo Ano Vacaciones\n"
      "set ?GLO:TIPO_INF Retirados\npress ?CLOSE\n");
  EXPECT_EQ(looks_, (std::vector<std::string>{
                        "TIPO_INFOR 0 Elija los dias por año para calcular el T. de Servicio",
                        "RETIRADOS POS* DIAS_ANO!* 1 Digite la Edad Minima",
                        "RETIRADOS POS* DIAS_ANO!* 0 Digite la Edad Minima",
                        "RETIRADOS! 1 Al Clasificar, Seleccione la fecha de Retiro",
                        "0 Al Clasificar, Seleccione la fecha de Antiguedad",
                        "RETIRADOS! 1 Al Clasificar, Seleccione la fecha de Retiro"}));
  EXPECT_EQ(glo().tipo_infor.str(), "Ultimo Ano Vacaciones");
  EXPECT_EQ(glo().dias_ano, 365);
  EXPECT_EQ(glo().pos, 7);
  EXPECT_EQ(glo().edad_minima, 0);
}

TEST_P(PersonnelStatusTest, ACancelledChooserRunsNoReport) {
  run("window Zebo:WinPerAct\npress ?BUTTON2\nwindow Zebo:wincla\npress ?Cancel\n"
      "window Zebo:WinPerAct\npress ?CLOSE\n");
  EXPECT_FALSE(fs::exists(base() + ".kwt"));
  EXPECT_TRUE(dict::glo().qcl.empty());
}

// The export holds the printed lines under the report's columns; the
// comma lines of the retired go with them.
TEST_P(PersonnelStatusTest, TheExportsHoldThePrintedLines) {
  const std::string file = base() + "-exp";
  run(report("", textRange(kAreaRow, "01", "01"), "Zebo:RptPerActivoGen",
             "preview export ASCII " + file + "\n"));
  std::string text = fileText(file + ".txt");
  for (const char* who : {"Arias Nombre", "Duque Nombre", "Herrera Nombre"})
    EXPECT_NE(text.find(who), std::string::npos) << who << "\n" << text;
  EXPECT_EQ(text.find("Cano"), std::string::npos) << text;
  run(report("set ?GLO:TIPO_INF Retirados\n",
             dateRange(kRetirementRow, "01.01.2023", "31.12.2024"), "Zebo:RptPerActivoIR",
             "preview export ASCII " + file + "\n"));
  text = fileText(file + ".txt");
  EXPECT_NE(text.find("01 Renuncia voluntaria"), std::string::npos) << text;
  EXPECT_NE(text.find("Fierro Nombre"), std::string::npos) << text;
  EXPECT_EQ(text.find("Arias"), std::string::npos) << text;
}

// One page each, its texts as printed.
TEST_P(PersonnelStatusTest, TheFirstPageShowsTheGroupsAndTheirCounts) {
  run(report("set ?GLO:TIPO_INF Mayor N años\nset ?GLO:POS 60\n", textRange(kAreaRow, "01", "05"),
             "Zebo:RptPerActivo"));
  const std::string text = pdfText();
  for (const char* t : {"ACTIVO MAYOR DE N AÑOS", "Ref - Zebo:RptPer15", "TOTAL DE EMPLEADOS POR",
                        "Total de Empleados en General:", "F. Nacimiento", "Duque Nombre"})
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

// The system variable EMP:CAMPO, read once a run: "Oficio" fills the last
// column with the job title; any other text only heads it.
TEST_P(PersonnelStatusTest, TheLastColumnFollowsTheSystemVariable) {
  const std::string script = report("set ?GLO:TIPO_INF Mayor N años\nset ?GLO:POS 60\n",
                                    textRange(kAreaRow, "01", "01"), "Zebo:RptPerActivo");
  put(dict::vsv(), dict::vsvTable(), dict::Vsv{"EMP:CAMPO", "Campo a visualizar", "Numerica", "Oficio"});
  run(script);
  EXPECT_EQ(column(9), (Codes{"AN1 Analista", ""}));
  db().execute("UPDATE VSV SET VALOR = 'oficio' WHERE IDVARIABLE = 'EMP:CAMPO'");
  run(script);
  EXPECT_EQ(column(9), (Codes{"", ""}));
}

// The employees the user may not see are left out; the two-column payroll
// row compares type and class joined. The report read straight from the
// queue, as any caller leaves it.
TEST_P(PersonnelStatusTest, HiddenEmployeesAndThePayrollRow) {
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{kwd().usuario.str(), "E04", ""});
  choose("Nomina", 1, "M01", "M01");
  ScriptDriver driver = ScriptDriver::fromText("device Archivo " + base() +
                                               "\nwindow Zebo:RptPerActivoGen\npreview close\n");
  try {
    DriverScope scope(driver);
    zeboRptPerActivoGen();
    driver.finish();
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
  }
  // The group's value, type and class, holds a comma: the code is the
  // line's seventh value from the end.
  Codes listed;
  for (const std::string& l : kwt()) {
    const std::vector<std::string> f = fields(l);
    listed.push_back(f.at(f.size() - 7));
  }
  EXPECT_EQ(listed, (Codes{"E01", "E02", "E07", "E08"}));
}

// Limits reach the statement as bound values; the shown filter keeps a ':'
// of a value, and only column names are written with '.'.
TEST_P(PersonnelStatusTest, TheShownFilterTurnsOnlyColumnNames) {
  choose("Apellido", 1, "A:B", "Z'Z");
  choose("Fecha de Nacimiento", 2, std::to_string(dateFromYmd(2024, 1, 2)),
         std::to_string(dateFromYmd(2024, 3, 31)));
  ASSERT_TRUE(personnelStatusFilterBuilder());
  const auto lit = [this](const char* t) { return liquidation::sqlLiteral(t, dialect()); };
  EXPECT_EQ(dict::glo().filtrado.str(),
            "EMP.F_NACE  >= " + lit("20240102") + " AND EMP.F_NACE <= " + lit("20240331") +
                " And EMP.APELLIDO  >= " + lit("A:B") + " AND EMP.APELLIDO <= " + lit("Z'Z"));
  EXPECT_EQ(dict::glo().orden.str(), "EMP.APELLIDO,EMP.F_NACE");
}

TEST(PersonnelStatusRules, AgeIsWholeYearsOf365Days) {
  const Date today = dateFromYmd(2026, 12, 28);
  struct Case {
    Date born;
    std::int32_t age;
  } cases[] = {{today - 364, 0}, {today - 365, 1}, {today - 21899, 59}, {today - 21900, 60},
               {today, 0},       {0, today / 365}};
  for (const Case& c : cases) EXPECT_EQ(ageInYears(today, c.born), c.age) << c.born;
  EXPECT_EQ(minimumAgeRefusal(55), "");
}

TEST(PersonnelStatusRules, TheChooserOffersOnlyTheEmployeesOwnColumns) {
  std::vector<std::string> labels;
  for (const criteria::CatalogRow& r : personnelStatusCatalog()) labels.emplace_back(r.label);
  EXPECT_EQ(labels.size(), 22u);
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "Fecha del Aumento"), 0);
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "Motivo de Aumento"), 0);
  EXPECT_EQ(labels.at(kAreaRow - 1), "Area");
  EXPECT_EQ(labels.at(kSeniorityRow - 1), "Fecha de Antiguedad");
  EXPECT_EQ(labels.at(kRetirementRow - 1), "Fecha de Retiro");
}

QARU_DATABASE_TEST_SUITE(PersonnelStatusTest);

}  // namespace
}  // namespace qaru::statistics
