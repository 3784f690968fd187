// The salary-caps feature driven by script on both databases: the window
// and its options, the list sorted by salary (its own statement), the list
// grouped by a classification, their pages, files, bundles and export.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "frame/module_queues.hpp"
#include "framework/window/script_driver.hpp"
#include "reports/salary/rpt_tope_sal.hpp"
#include "reports/salary/rpt_tope_sal_nd.hpp"
#include "reports/salary/tests/salary_fixture.hpp"
#include "reports/salary/win_tope_sal.hpp"

namespace qaru::salary {
namespace {

// What the window shows of its optional controls each time the script is
// about to set an option or press a button there.
class LookingDriver : public ScriptDriver {
 public:
  explicit LookingDriver(ScriptDriver steps) : ScriptDriver(std::move(steps)) {}
  Event nextEvent(Window& top) override {
    const ScriptStep* s = peek();
    if (equalTextNoCase(top.procedureName(), "Zebo:WinTopeSal") && s && s != last_ &&
        (s->verb == "press" || s->verb == "set")) {
      last_ = s;
      looks.push_back(look(top));
    }
    return ScriptDriver::nextEvent(top);
  }
  static std::string look(Window& w) {
    std::string seen;
    for (const char* c : {"?GLO:SALTO", "?GLO:CLASIF_INF", "?GLO:TOPE_MINIMO", "?GLO:TOPE_MAXIMO"}) {
      if (!seen.empty()) seen += " ";
      if (!w.visible(c)) {
        seen += "-";
        continue;
      }
      const Rect at = w.control(c).at;
      seen += std::string(c).substr(5, 3);
      if (w.control(c).def.kind == ControlKind::Entry)
        seen += "@" + std::to_string(at.x) + "," + std::to_string(at.y) +
                (w.control(c).required ? "r" : "");
    }
    return seen;
  }
  std::vector<std::string> looks;

 private:
  const ScriptStep* last_ = nullptr;
};

class TopeSalTest : public testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    if (IsSkipped()) return;
    person("E01", "Arias", "01", "", {{dateFromYmd(2024, 1, 1), 1000000, "01"}});
    person("E02", "Botero", "02", "",
           {{dateFromYmd(2023, 1, 1), 1800000, "01"}, {dateFromYmd(2024, 1, 1), 2000000, "02"}});
    person("E03", "Cano", "01", "R", {{dateFromYmd(2024, 1, 1), 1500000, "01"}});
    person("E04", "Duque", "02", "", {{dateFromYmd(2024, 1, 1), 1500000, "01"}});
    // A salary with cents, and a half cent that rounds up.
    person("E05", "Estrada", "01", "", {{dateFromYmd(2024, 1, 1), 1234567.895, "01"}});
  }
  void person(const char* code, const char* surname, const char* area, const char* status,
              const std::vector<testing::SalaryRow>& history,
              const std::function<void(dict::Emp&)>& more = {}) {
    staff(code, surname, area, status, "", history, [&](dict::Emp& e) {
      e.docto_ident = std::string("C") + code;
      e.f_antiguedad = dateFromYmd(2010, 3, 1);
      e.f_nace = dateFromYmd(1980, 5, 17);
      if (more) more(e);
    });
  }
  void run(const std::string& script, void (*procedure)() = zeboWinTopeSal) {
    LookingDriver driver(ScriptDriver::fromText(script));
    try {
      DriverScope scope(driver);
      procedure();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
    looks_ = driver.looks;
  }
  // The list sorted by salary, from the window, with the script's settings.
  std::string salaryList(const std::string& settings, const std::string& device = "Archivo",
                         const std::string& messages = "") {
    return "window Zebo:WinTopeSal\n" + settings + "press ?Button2\ndevice " + device + " " +
           base() + "\nwindow Zebo:RptTopeSalND\n" + messages +
           "preview close\nwindow Zebo:WinTopeSal\npress ?Close\n";
  }
  // The grouped list, through the chooser with the rows the test chose.
  std::string groupedList(const std::string& settings, const std::string& end = "preview close\n") {
    return "window Zebo:WinTopeSal\nset ?GLO:TIPO_INF Definida\n" + settings +
           "press ?Button2\nwindow Zebo:wincla\npress ?Button3\ndevice Archivo " + base() +
           "\nwindow zebo:RptTopeSal\n" + end + "window Zebo:WinTopeSal\npress ?Close\n";
  }
  // The chooser of the grouped list starts from its catalogue: the rows
  // are chosen once the window has emptied the queue.
  void chooseAreas() {
    Queue<QclRecord>& q = dict::glo().qcl;
    if (q.empty()) criteria::addCatalog(q, criteria::classificationCatalog());
    choose("Area", 1, "01", "05");
  }
  std::vector<std::string> codes() const {
    std::vector<std::string> out;
    for (const std::string& l : kwt()) {
      const std::size_t a = l.find(',') + 1;
      out.push_back(l.substr(a, l.find(',', a) - a));
    }
    return out;
  }
  std::vector<std::string> looks_;
};

// Each cap option keeps exactly the employees on its side of a cap set at
// one of their salaries, bounds included, in either direction; the page
// footer counts them and averages their salaries, cents included.
TEST_P(TopeSalTest, EachCapOptionInBothDirectionsWithCountAndAverage) {
  struct Case {
    std::string settings;
    std::vector<std::string> ascending;
    std::string count, average;
  };
  const std::vector<Case> cases = {
      {"set ?GLO:TOPE N\n", {"CE01", "CE05", "CE04", "CE02"}, "4", "1,433,641.98"},
      {"set ?GLO:TOPE T\nset ?GLO:TOPE_MINIMO 1500000\n", {"CE04", "CE02"}, "2", "1,750,000.00"},
      {"set ?GLO:TOPE M\nset ?GLO:TOPE_MAXIMO 1500000\n", {"CE01", "CE05", "CE04"}, "3",
       "1,244,855.97"},
      {"set ?GLO:TOPE A\nset ?GLO:TOPE_MINIMO 1234567\nset ?GLO:TOPE_MAXIMO 1500000\n",
       {"CE05", "CE04"}, "2", "1,367,283.95"},
  };
  for (const Case& c : cases) {
    for (const char* direction : {"Ascendente", "Descendente"}) {
      SCOPED_TRACE(c.settings + direction);
      run(salaryList(c.settings + "set ?GLO:CLASIF_INF " + direction + "\n"));
      std::vector<std::string> expected = c.ascending;
      if (std::string(direction) == "Descendente") std::reverse(expected.begin(), expected.end());
      EXPECT_EQ(codes(), expected);
      // Numbered in the salary order.
      for (std::size_t i = 0; i < kwt().size(); ++i)
        EXPECT_EQ(kwt()[i].substr(0, kwt()[i].find(',')), std::to_string(i + 1));
      const std::string t = pdfText();
      EXPECT_NE(t.find(std::string("SALARIO ") + (direction[0] == 'A' ? "ASCENDENTE" : "DESCENDENTE")),
                std::string::npos);
      const std::size_t foot = t.rfind("TOTAL GENERAL EMPLEADOS");
      ASSERT_NE(foot, std::string::npos) << t;
      const std::string footer = t.substr(foot, t.find('\n', foot) - foot);
      EXPECT_NE(footer.find(" " + c.count + " "), std::string::npos) << footer;
      EXPECT_NE(footer.find(c.average), std::string::npos) << footer;
    }
  }
  // The file keeps plain integers; the page shows the cents.
  run(salaryList("set ?GLO:TOPE N\n"));
  EXPECT_EQ(kwt()[1], "2,CE05,Estrada Nombre,01.03.2010,17.05.1980,01.01.2024,1234567,1234567,");
  EXPECT_NE(pdfText().find("1,234,567.90"), std::string::npos);
  EXPECT_EQ(dict::glo().orden.str(), "Emp:apellido,emp:nombre");
}

TEST_P(TopeSalTest, TheCaptionsAndTheRetiredWhenAsked) {
  run(salaryList("set ?GLO:RETIRADOS 1\nset ?GLO:TOPE A\nset ?GLO:TOPE_MINIMO 1500000\n"
                 "set ?GLO:TOPE_MAXIMO 1500000\n"));
  EXPECT_EQ(codes(), (std::vector<std::string>{"CE03", "CE04"}));
  const std::string t = pdfText();
  for (const char* s : {"HISTORIA SALARIAL POR TOPES", "Desde 1500000 Hasta 1500000",
                        "Ref - Zebo:RptTopeSal", "Nombres", "F. Nacimiento"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
}

// The window: what opening shows, what each choice shows and where, and the
// bounds it refuses to run without.
TEST_P(TopeSalTest, TheWindowShowsWhatEachChoiceAsks) {
  glo().salto = 1;
  glo().retirados = 1;
  glo().tope = "A";
  run("window Zebo:WinTopeSal\nset ?GLO:TIPO_INF Definida\nset ?GLO:TIPO_INF Salario\n"
      "set ?GLO:TOPE T\nset ?GLO:TOPE A\nset ?GLO:TOPE M\nset ?GLO:TOPE_MAXIMO 0\npress ?Button2\n"
      "message \"Seleccione el Tope Salarial\" OK\nset ?GLO:TOPE A\nset ?GLO:TOPE_MINIMO 0\n"
      "set ?GLO:TOPE_MAXIMO 5\npress ?Button2\nmessage \"Seleccione el o los topes salariales\" OK\n"
      "press ?Close\n");
  ASSERT_GE(looks_.size(), 7u);
  EXPECT_EQ(looks_[0], "- CLA - -");  // opening: "Salario", "Ninguno"
  EXPECT_EQ(looks_[1], "SAL - - -");  // "Definida": the page break, no sort direction
  EXPECT_EQ(looks_[2], "- CLA - -");
  EXPECT_EQ(looks_[3], "- CLA TOP@97,97r -");
  EXPECT_EQ(looks_[4], "- CLA TOP@83,91r TOP@83,106r");
  EXPECT_EQ(looks_[5], "- CLA - TOP@97,97r");
  EXPECT_EQ(glo().retirados, 0);
  EXPECT_EQ(glo().salto, 0);
  EXPECT_EQ(glo().clasif_inf.str(), "Ascendente");
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
}

// Grouped by area, the area picked in the chooser: a group per area with
// its count, the salary of the row the view gives, the file's pictures and
// the export's fourteen columns.
TEST_P(TopeSalTest, TheGroupedListWithItsFileAndExport) {
  put(dict::dts(), dict::dtsTable(), dict::Dts{"Area", "01", "Administracion"});
  put(dict::dts(), dict::dtsTable(), dict::Dts{"Area", "05", "Ventas"});
  put(dict::are(), dict::areTable(), dict::Are{"01", "Administracion"});
  put(dict::are(), dict::areTable(), dict::Are{"02", "Planta"});
  const std::string file = base() + "-exp";
  run("window Zebo:WinTopeSal\nset ?GLO:TIPO_INF Definida\nset ?GLO:TOPE M\n"
      "set ?GLO:TOPE_MAXIMO 1500000\npress ?Button2\nwindow Zebo:wincla\nselect ?LIST1 2\n"
      "press ?Button2\nwindow Zebo:FrmQCL\nset ?QCL:CNS 1\nset ?QCL:DESDE 01\n"
      "set ?QCL:HASTA 05\npress ?Button2\nwindow Zebo:wincla\npress ?Button3\ndevice Archivo " +
      base() + "\nwindow zebo:RptTopeSal\npreview export ASCII " + file +
      "\nwindow Zebo:WinTopeSal\npress ?Close\n");
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "000000000000001,CE01,Arias Nombre,01.03.2010,17.05.1980,01.01.2024,"
                       "000000001000000,000001000000.00,",
                       "000000000000002,CE05,Estrada Nombre,01.03.2010,17.05.1980,01.01.2024,"
                       "000000001234568,000001234567.90,",
                       "000000000000003,CE04,Duque Nombre,01.03.2010,17.05.1980,01.01.2024,"
                       "000000001500000,000001500000.00,"}));
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Area,Emp:apellido,emp:nombre");
  const std::string t = pdfText();
  for (const char* s : {"DEFINIDA", "Menor e Igual que 1500000", "TOTAL DE EMPLEADOS POR"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  EXPECT_EQ(fileText(file + ".txt"),
            "Emp:Area;01;Administracion;1;CE01;Arias Nombre;Arias Nombre;Arias Nombre;01.03.2010;"
            "17.05.1980;01.01.2024;1,000,000;1,000,000.00;1\r\n"
            "Emp:Area;01;Administracion;2;CE05;Estrada Nombre;Estrada Nombre;Estrada Nombre;"
            "01.03.2010;17.05.1980;01.01.2024;1,234,568;1,234,567.90;1\r\n"
            "Emp:Area;02;Planta;3;CE04;Duque Nombre;Duque Nombre;Duque Nombre;01.03.2010;"
            "17.05.1980;01.01.2024;1,500,000;1,500,000.00;1\r\n");
  // The next opening starts the chooser from its whole catalogue again.
  run("window Zebo:WinTopeSal\npress ?Close\n");
  EXPECT_TRUE(dict::glo().qcl.empty());
  // A chooser left unanswered runs no report.
  std::filesystem::remove(base() + ".kwt");
  run("window Zebo:WinTopeSal\nset ?GLO:TIPO_INF Definida\npress ?Button2\nwindow Zebo:wincla\n"
      "press ?Cancel\nwindow Zebo:WinTopeSal\npress ?Close\n");
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
  EXPECT_TRUE(dict::glo().qcl.empty());
}

// Classified by the raise date, each salary change in the range is a line
// of its own, with that change's date and salary, cap-tested on it.
TEST_P(TopeSalTest, EachChangeInTheRaiseDateRangeWithItsOwnSalary) {
  choose("Fecha del Aumento", 1, std::to_string(dateFromYmd(2023, 1, 1)),
         std::to_string(dateFromYmd(2024, 12, 31)));
  glo().f_d = dateFromYmd(2023, 1, 1);
  glo().f_h = dateFromYmd(2024, 12, 31);
  // As the window leaves them before the builders, whatever an earlier run left.
  dict::glo().filtrado.clear();
  dict::glo().orden.clear();
  ASSERT_TRUE(criteria::criteriaFilterBuilder());
  ASSERT_TRUE(criteria::currentSalaryJoin());
  glo().tope = "T";
  glo().tope_minimo = 1800000;
  run("device Archivo " + base() + "\nwindow zebo:RptTopeSal\npreview close\n", zeboRptTopeSal);
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "000000000000001,CE02,Botero Nombre,01.03.2010,17.05.1980,01.01.2023,"
                       "000000001800000,000001800000.00,",
                       "000000000000002,CE02,Botero Nombre,01.03.2010,17.05.1980,01.01.2024,"
                       "000000002000000,000002000000.00,"}));
}

// An employee whose payroll type is missing has no monthly salary: a capped
// list leaves the employee out and says so once; an uncapped one prints 0.
// An employee code of twenty characters is found again whole.
TEST_P(TopeSalTest, NoPayrollTypeIsLeftOutOfCapsAndTold) {
  const char* longCode = "E0000000000000000006";
  person(longCode, "Fajardo", "01", "", {{dateFromYmd(2024, 1, 1), 900000, "01"}},
         [](dict::Emp& e) { e.docto_ident = "CLARGO"; });
  person("E07", "Gil", "01", "", {{dateFromYmd(2024, 1, 1), 900000, "01"}},
         [](dict::Emp& e) { e.tipo_nom = "X"; });
  person("E08", "Henao", "01", "", {{dateFromYmd(2024, 1, 1), 900000, "01"}},
         [](dict::Emp& e) { e.tipo_nom = "X"; });
  run(salaryList("set ?GLO:TOPE M\nset ?GLO:TOPE_MAXIMO 1000000\n", "Archivo",
                 "message \"Se excluyeron 2 empleados de los topes salariales: su tipo de nómina no "
                 "existe o tiene divisores en cero, y su salario mensual no se puede calcular\" OK\n"));
  EXPECT_EQ(codes(), (std::vector<std::string>{"CLARGO", "CE01"}));
  run(salaryList("set ?GLO:TOPE N\n"));
  EXPECT_EQ(codes(), (std::vector<std::string>{"CE07", "CE08", "CLARGO", "CE01",
                                               "CE05", "CE04", "CE02"}));
  EXPECT_EQ(kwt()[0], "1,CE07,Gil Nombre,01.03.2010,17.05.1980,01.01.2024,900000,0,");
}

// An employee the user may not see is in neither list: not listed, counted
// nor averaged.
TEST_P(TopeSalTest, AnEmployeeTheUserMayNotSeeIsInNeitherList) {
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{"ANA", "E02", ""});
  run(salaryList("set ?GLO:TOPE N\n"));
  EXPECT_EQ(codes(), (std::vector<std::string>{"CE01", "CE05", "CE04"}));
  const std::string t = pdfText();
  EXPECT_NE(t.find("1,244,855.97"), std::string::npos) << t;
  chooseAreas();
  dict::glo().orden = "Emp:Area";
  dict::glo().filtrado = "emp:f_ult_salar = hsl:f_aumento";
  run("device Archivo " + base() + "\nwindow zebo:RptTopeSal\npreview close\n", zeboRptTopeSal);
  EXPECT_EQ(codes(), (std::vector<std::string>{"CE01", "CE05", "CE04"}));
}

// The bundles start with the lists' geometry line.
TEST_P(TopeSalTest, EachBundleHasTheGeometryLine) {
  run(salaryList("", "MetaFile"));
  EXPECT_EQ(crlfLines(fileText(base() + ".wkw")).at(0),
            "#REPORT,AT(240,1333,7760,9052),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)");
  chooseAreas();
  dict::glo().orden = "Emp:Area";
  dict::glo().filtrado = "emp:f_ult_salar = hsl:f_aumento";
  run("device MetaFile " + base() + "\nwindow zebo:RptTopeSal\npreview close\n", zeboRptTopeSal);
  EXPECT_EQ(crlfLines(fileText(base() + ".wkw")).at(0),
            "#REPORT,AT(240,1333,7760,9052),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)");
}

QARU_DATABASE_TEST_SUITE(TopeSalTest);

}  // namespace
}  // namespace qaru::salary
