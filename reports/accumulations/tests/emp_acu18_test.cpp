// The employees with their accumulated concepts driven by script on both
// databases: the window's checks, the whole periods of the range, one line
// per concept and period, the employee's block by code, the groups and the
// page break after each, the rows the user may not see and the retired
// employees, the statement's bound values.
#include <algorithm>

#include "criteria/classification_catalog.hpp"
#include "platform/services/rights_store.hpp"
#include "reports/accumulations/rpt_extras.hpp"
#include "reports/accumulations/rpt_emp_acu18.hpp"
#include "reports/accumulations/tests/accumulations_fixture.hpp"
#include "reports/accumulations/win_emp_acu18.hpp"

namespace qaru::accumulations {
namespace {

class EmpAcu18Test : public testing::AccumulationsTest {
 protected:
  void SetUp() override {
    AccumulationsTest::SetUp();
    if (IsSkipped()) return;
    chooseRange("2024", "01", "01", "2024", "01", "02");
  }
  // From the window through the chooser (with `chosen` steps) to the report.
  void report(const std::string& options = "", const std::string& chosen = "",
              const std::string& device = "Archivo") {
    bool classified = false;
    criteria::QclQueue& q = dict::glo().qcl;
    for (std::size_t i = 1; i <= q.records(); ++i) classified = classified || q.row(i).cns > 0;
    run("window Zebo:WinEmpAcu18\n" + options + "press ?OkButton\nwindow Zebo:wincla\n" + chosen +
            "press ?Button3\n" + (classified ? "" : "message \"No Indico Clasificacion\" OK\n") +
            "device " + device + " " + base() +
            "\nwindow Zebo:RptEmpAcu18\npreview close\nwindow Zebo:WinEmpAcu18\npress ?Close\n",
        zeboWinEmpAcu18);
  }
  // Chooses the row of that label, as the range form leaves it; the
  // chooser then shows the queue as it stands.
  static std::string choose(const char* label, const char* from, const char* to) {
    criteria::QclQueue& q = dict::glo().qcl;
    if (q.records() == 0) criteria::addCatalog(q, empAcu18Classification());
    for (std::size_t i = 1; i <= q.records(); ++i) {
      q.get(i);
      if (q.buffer().clasifica.clipped() != label) continue;
      q.buffer().cns = 1;
      q.buffer().desde = from;
      q.buffer().hasta = to;
      q.put();
    }
    return "";
  }
  void employee(const char* code, const char* surname, const char* name, const char* area,
                const char* document, const char* status = "", Date hired = 0) {
    dict::Emp e;
    e.empleado = code;
    e.apellido = surname;
    e.nombre = name;
    e.area = area;
    e.docto_ident = document;
    e.estado = status;
    e.f_ingreso = hired;
    e.tipo_nom = "Q";
    e.clase_nom = "01";
    put(dict::emp(), dict::empTable(), e);
  }
  long count(const std::vector<std::string>& t, const std::string& s) const {
    return std::count(t.begin(), t.end(), s);
  }
};

// Whole periods: 2023/01/01 to 2023/03/02 takes 2023/02/05, not 2023/03/03;
// one concept in three periods gives three lines in period order.
TEST_P(EmpAcu18Test, TheRangeComparesWholePeriodsAndEachPeriodIsALine) {
  accumulation("E01", "200", 2023, 2, "05", 1, 11);
  accumulation("E01", "200", 2023, 3, "03", 1, 99);
  accumulation("E01", "200", 2023, 1, "02", 2, 12);
  accumulation("E01", "200", 2023, 3, "01", 3, 13);
  chooseRange("2023", "01", "01", "2023", "03", "02");
  report();
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "200,000000000002.00,000000000000012,000000000000001,",
                       "200,000000000001.00,000000000000011,000000000000001,",
                       "200,000000000003.00,000000000000013,000000000000001,"}));
  // Across the year end: December's second fortnight and January's rows.
  chooseRange("2023", "12", "02", "2024", "01", "01");
  report();
  EXPECT_EQ(kwt().size(), 6u);
  EXPECT_EQ(kwt().front(), "001,000000000080.00,000000000001000,000000000000001,");
}

// Without a classification the report is one group: the group's and the
// page's totals agree; each employee is one block with its own totals, in
// code order, and two employees of one name are two blocks.
TEST_P(EmpAcu18Test, EmployeesAreBlocksByCodeInOneGroup) {
  employee("E04", "Diaz", "Ana", "01", "4444");
  employee("E05", "Diaz", "Ana", "01", "5555");
  accumulation("E04", "001", 2024, 1, "01", 10, 100);
  accumulation("E05", "001", 2024, 1, "01", 20, 200);
  report();
  // E01 two lines, E02 two, E03 three (concept 500 has no CPT row: printed
  // as stored), E04 and E05 one each.
  EXPECT_EQ(kwt().size(), 9u);
  RptEmpAcu18 r;
  dict::glo().orden.clear();
  dict::glo().filtrado.clear();
  runReport(r, "device Pantalla\nwindow Zebo:RptEmpAcu18\npreview close\n");
  const std::vector<std::string> t = texts(r);
  EXPECT_EQ(count(t, "CEDULA"), 5);
  EXPECT_EQ(count(t, "TOTALES POR EMPLEADO:"), 5);
  EXPECT_EQ(count(t, "4444"), 1);
  EXPECT_EQ(count(t, "5555"), 1);
  EXPECT_EQ(count(t, "Diaz Ana"), 2);
  EXPECT_EQ(count(t, "NRO DE EMPLEADOS"), 1);
  EXPECT_EQ(count(t, "NRO DE EMPLEADOS :"), 1);
  EXPECT_EQ(count(t, "5"), 2);  // five employees, in the group's and the page's footer
  EXPECT_EQ(count(t, "155.00"), 2);  // the hours of every line
  EXPECT_EQ(count(t, "5,049.00"), 2);  // their values
  EXPECT_EQ(count(t, "2,000"), 1);  // Arias's block
  EXPECT_EQ(count(t, "INFORME DE EMPLEADOS QUE INGRESARON"), 1);
  EXPECT_EQ(count(t, "Ref - Zebo:RptSal02"), 1);
}

// By area, two groups in area order, each with its own count and totals;
// "Salto Página?" ends each group's page.
TEST_P(EmpAcu18Test, GroupsByClassificationAndThePageBreak) {
  report("", choose("Area", "01", "02"));
  std::vector<std::string> order;
  for (const std::string& l : kwt()) order.push_back(l.substr(0, 3));
  // Area 01: Arias (001, 200), Cano (001, 400, 500); area 02: Botero (100, 300).
  EXPECT_EQ(order, (std::vector<std::string>{"001", "200", "001", "400", "500", "100", "300"}));
  EXPECT_EQ(dict::glo().orden.str(), "EMP.AREA");
  EXPECT_EQ(dict::glo().filtrado.str(), "EMP.AREA >= '01' AND EMP.AREA <= '02'");
  RptEmpAcu18 plain;
  runReport(plain, "device Pantalla\nwindow Zebo:RptEmpAcu18\npreview close\n");
  EXPECT_EQ(plain.previewPages().size(), 1u);
  const std::vector<std::string> t = texts(plain);
  EXPECT_EQ(count(t, "NRO DE EMPLEADOS"), 2);
  EXPECT_EQ(count(t, "Administracion"), 1);
  EXPECT_EQ(count(t, "Planta"), 1);
  glo().salto = 1;
  RptEmpAcu18 broken;
  runReport(broken, "device Pantalla\nwindow Zebo:RptEmpAcu18\npreview close\n");
  EXPECT_EQ(broken.previewPages().size(), 2u);
  // The window unticks it at each opening, and the tick reaches the report.
  run("window Zebo:WinEmpAcu18\npress ?Close\n", zeboWinEmpAcu18);
  EXPECT_EQ(glo().salto, 0);
  report("set ?GLO:SALTO 1\n", choose("Area", "01", "02"), "Pantalla");
  EXPECT_EQ(glo().salto, 1);
}

// Rows of an employee the user may not see, and a retired employee's unless
// "Incluye Retirados?" is ticked, are neither printed, summed nor written.
TEST_P(EmpAcu18Test, HiddenAndRetiredEmployeesAreLeftOut) {
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{"ANA", "E01", ""});
  employee("E06", "Estrada", "Luis", "01", "6666", "R");
  accumulation("E06", "001", 2024, 1, "01", 7, 777);
  report();
  std::vector<std::string> lines = kwt();
  EXPECT_EQ(lines.size(), 5u);  // Botero's two, Cano's three
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "001,000000000007.00,000000000000777,000000000000001,"), 0);
  report("set ?GLO:RETIRADOS 1\n");
  lines = kwt();
  EXPECT_EQ(lines.size(), 6u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "001,000000000007.00,000000000000777,000000000000001,"), 1);
  RptEmpAcu18 r;
  runReport(r, "device Pantalla\nwindow Zebo:RptEmpAcu18\npreview close\n");
  EXPECT_EQ(r.recordsRefused(), 2);  // Arias's
  const std::vector<std::string> t = texts(r);
  EXPECT_EQ(count(t, "Arias Nombre"), 0);
  // The retired employee ticked in: Botero, Cano and Estrada are counted, Arias is not.
  EXPECT_EQ(count(t, "3"), 2);
}

// "Informe" asks for the payroll, the first year and the last year before
// any chooser opens; a first period after the last is refused.
TEST_P(EmpAcu18Test, TheWindowChecksThePayrollAndBothEnds) {
  dict::glo().clase_nom.clear();
  run("window Zebo:WinEmpAcu18\npress ?OkButton\nmessage \"Seleccione el tipo de nomina\" OK\n"
      "press ?Close\n",
      zeboWinEmpAcu18);
  dict::glo().clase_nom = "01";
  glo().ano_d.clear();
  run("window Zebo:WinEmpAcu18\npress ?OkButton\n"
      "message \"Seleccione uno de los Tipos de Periodo\" OK\npress ?Close\n",
      zeboWinEmpAcu18);
  chooseRange("2024", "01", "01", "", "", "");
  run("window Zebo:WinEmpAcu18\npress ?OkButton\n"
      "message \"Seleccione uno de los Tipos de Periodo\" OK\npress ?Close\n",
      zeboWinEmpAcu18);
  chooseRange("2024", "02", "01", "2024", "01", "01");
  run("window Zebo:WinEmpAcu18\npress ?OkButton\n"
      "message \"El Periodo Desde es mayor que el Periodo Hasta\" OK\npress ?Close\n",
      zeboWinEmpAcu18);
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
  // A cancelled chooser runs nothing and empties its queue.
  chooseRange("2024", "01", "01", "2024", "01", "02");
  run("window Zebo:WinEmpAcu18\npress ?OkButton\nwindow Zebo:wincla\npress ?Cancel\n"
      "window Zebo:WinEmpAcu18\npress ?Close\n",
      zeboWinEmpAcu18);
  EXPECT_EQ(dict::glo().qcl.records(), 0u);
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
}

// Every value reaches the database bound; the shown statement is the one a
// person reads; the salary-history rows are not offered.
TEST_P(EmpAcu18Test, TheStatementIsBound) {
  employee("E07", "O'Neil", "Ana", "03'", "7777", "", dateFromYmd(2020, 1, 1));
  accumulation("E07", "001", 2024, 1, "01", 1, 1);
  report("", choose("Area", "03'", "03'"));
  EXPECT_EQ(kwt(), (std::vector<std::string>{"001,000000000001.00,000000000000001,000000000000001,"}));
  RptEmpAcu18 r;
  const reports::SqlStatement st = r.statement(db().dialect());
  EXPECT_EQ(st.sql.find("2024"), std::string::npos);
  EXPECT_EQ(st.sql.find("'Q'"), std::string::npos);
  EXPECT_NE(st.shown.find("ACU.TIPO   = 'Q'"), std::string::npos);
  // "Nomina" compares the payroll type and class joined; a hire date's
  // limits are the range form's day numbers.
  dict::glo().qcl.free();
  report("", choose("Nomina", "Q01", "Q01"));
  EXPECT_EQ(kwt().size(), 8u);
  dict::glo().qcl.free();
  const std::string day = std::to_string(dateFromYmd(2020, 1, 1));
  report("", choose("Fecha de Ingreso", day.c_str(), day.c_str()));
  EXPECT_EQ(kwt(), (std::vector<std::string>{"001,000000000001.00,000000000000001,000000000000001,"}));
  for (const criteria::CatalogRow& row : empAcu18Classification())
    EXPECT_NE(lower(std::string(row.campo)).rfind("hsl:", 0), 0u) << row.label;
  EXPECT_EQ(empAcu18Classification().size(), criteria::classificationCatalog().size() - 2);
}

// Each report's bundle begins with its geometry line.
TEST_P(EmpAcu18Test, EachReportWritesItsGeometryLine) {
  dict::glo().orden.clear();
  dict::glo().filtrado.clear();
  RptEmpAcu18 r;
  runReport(r, "device MetaFile " + base() + "\nwindow Zebo:RptEmpAcu18\npreview close\n");
  EXPECT_EQ(crlfLines(fileText(base() + ".wkw")).at(0),
            "#REPORT,AT(240,969,7750,9260),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,146)");
  put(dict::hcc(), dict::hccTable(), dict::Hcc{"2024", "01", "01", "10", "001", 1, 1});
  RptExtras x;
  runReport(x, "device MetaFile " + base() + "\nwindow Zebo:RptExtras\npreview close\n");
  EXPECT_EQ(crlfLines(fileText(base() + ".wkw")).at(0),
            "#REPORT,AT(219,1573,7760,6719),PAPER(PAPER:LETTER)#DETAIL,AT(,10,,271)");
}

// Called directly by the host, as a user who holds the windows' rights only,
// neither report opens anything or writes anything.
TEST_P(EmpAcu18Test, EachReportChecksTheRightWhenCalledDirectly) {
  services::addUser(db(), "LUIS", "Luis", "G2");
  services::grant(db(), "QARU", "LUIS", "Zebo:WinEmpAcu18", {1, 1, 1, 0});
  services::grant(db(), "QARU", "LUIS", "Zebo:WinExtras", {1, 1, 1, 0});
  kwd().usuario = "LUIS";
  kwd().grupo = "G2";
  for (auto report : {zeboRptEmpAcu18, zeboRptExtras}) {
    std::filesystem::remove(base() + ".kwt");
    ScriptDriver driver = ScriptDriver::fromText("device Archivo " + base() + "\n");
    testkit::runScripted(driver, report);
    EXPECT_TRUE(driver.windowsOpened().empty());
    EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
  }
}

QARU_DATABASE_TEST_SUITE(EmpAcu18Test);

}  // namespace
}  // namespace qaru::accumulations
