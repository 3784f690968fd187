// The salary report from its window, driven by script on both databases:
// classified and not, the cap options and their refusals, the lines of the
// raise-date ranges, the page texts, the comma-separated file and the bundle.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/window/script_driver.hpp"
#include "reports/salary/rpt_modelo.hpp"
#include "reports/salary/tests/salary_fixture.hpp"
#include "reports/salary/win_sal.hpp"

namespace qaru::salary {
namespace {

// Where the window's cap entries stand each time the script is about to
// set something or press a button there.
class LookingDriver : public ScriptDriver {
 public:
  explicit LookingDriver(ScriptDriver steps) : ScriptDriver(std::move(steps)) {}
  Event nextEvent(Window& top) override {
    const ScriptStep* s = peek();
    if (equalTextNoCase(top.procedureName(), "zebo:winsal") && s && s != last_ &&
        (s->verb == "press" || s->verb == "set")) {
      last_ = s;
      std::string seen = top.visible("?GLO:SALTO") ? "salto" : "-";
      for (const char* c : {"?GLO:TOPE_MINIMO:PROMPT", "?GLO:TOPE_MAXIMO"}) {
        const Rect at = top.control(c).at;
        seen += top.visible(c) ? " " + std::to_string(at.x) + "," + std::to_string(at.y) : " -";
      }
      looks.push_back(seen);
    }
    return ScriptDriver::nextEvent(top);
  }
  std::vector<std::string> looks;

 private:
  const ScriptStep* last_ = nullptr;
};

class ModeloTest : public testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    if (IsSkipped()) return;
    // Arias earns a fraction of a cent over a million: rounded, a million.
    staff("E01", "Arias", "01", "", "", {{dateFromYmd(2024, 1, 1), 1000000.004, "01"}});
    staff("E02", "Botero", "02", "", "",
          {{dateFromYmd(2023, 1, 1), 1800000, "01"}, {dateFromYmd(2024, 1, 1), 2000000, "02"}});
    staff("E03", "Cano", "01", "R", "", {{dateFromYmd(2024, 1, 1), 1500000, "01"}});
    staff("E04", "Duque", "02", "", "", {{dateFromYmd(2024, 1, 1), 1500000, "01"}});
    put(dict::are(), dict::areTable(), dict::Are{"01", "Administracion"});
    put(dict::are(), dict::areTable(), dict::Are{"02", "Planta"});
    choose("Area", 1, "01", "05");
  }
  void run(const std::string& script, void (*procedure)() = zeboWinSal) {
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
  std::string report(const std::string& settings, bool classified = true,
                     const std::string& device = "Archivo", const std::string& messages = "") {
    return "window zebo:winsal\n" + settings + "press ?OkButton\n" +
           (classified ? "window Zebo:wincla\npress ?Button3\n" : "") + "device " + device + " " +
           base() + "\nwindow zebo:modelo\n" + messages + "preview close\nwindow zebo:winsal\npress ?Close\n";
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

TEST_P(ModeloTest, GroupedByTheChosenAreasWithTheirCounts) {
  run(report(""));
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "000000000000001,E01,Arias Nombre,000000001000000,000001000000.00,"
                       "000000000000001,",
                       "000000000000002,E02,Botero Nombre,000000002000000,000002000000.00,"
                       "000000000000001,",
                       "000000000000003,E04,Duque Nombre,000000001500000,000001500000.00,"
                       "000000000000001,"}));
  EXPECT_EQ(dict::glo().filtrado.str(),
            "Emp:Area >= '01' AND Emp:Area <= '05' And emp:f_ult_salar = hsl:f_aumento");
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Area,Emp:apellido,emp:nombre");
  const std::string t = pdfText();
  for (const char* s : {"INFORME SALARIAL", "Ref - Zebo:RptPer15", "Definida", "Administracion",
                        "Planta", "NUMERO DE EMPLEADOS POR", "Total de Empleados en General:",
                        "1,000,000.00"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
}

// Without classification: every employee once, in one group, although the
// queue still holds the area an earlier run chose.
TEST_P(ModeloTest, WithoutClassificationOneLinePerEmployeeAndNoGroups) {
  run(report("set ?GLO:TIPO_INF No\nset ?GLO:RETIRADOS 1\n", false));
  EXPECT_EQ(codes(), (std::vector<std::string>{"E01", "E02", "E03", "E04"}));
  EXPECT_EQ(dict::glo().filtrado.str(), "emp:f_ult_salar = hsl:f_aumento");
  EXPECT_EQ(dict::glo().orden.str(), "Emp:apellido,emp:nombre");
  const std::string t = pdfText();
  EXPECT_EQ(t.find("Emp:Area"), std::string::npos) << t;
  EXPECT_EQ(t.find("Planta"), std::string::npos) << t;
  EXPECT_NE(t.find("NUMERO DE EMPLEADOS POR"), std::string::npos) << t;
  // The area stays chosen for the next classified run.
  Queue<QclRecord>& q = dict::glo().qcl;
  bool chosen = false;
  for (std::size_t i = 1; i <= q.records(); ++i) {
    q.get(i);
    if (q.buffer().clasifica.clipped() == "Area") chosen = q.buffer().cns > 0;
  }
  EXPECT_TRUE(chosen);
}

// The cap is tested on the rounded salary the line shows: Arias's
// 1,000,000.004 is the million printed, within a maximum of a million.
TEST_P(ModeloTest, EachCapOnTheRoundedSalary) {
  struct Case {
    std::string settings;
    std::vector<std::string> kept;
  };
  const std::vector<Case> cases = {
      {"set ?GLO:TOPE N\n", {"E01", "E02", "E04"}},
      {"set ?GLO:TOPE M\nset ?GLO:TOPE_MAXIMO 1000000\n", {"E01"}},
      {"set ?GLO:TOPE T\nset ?GLO:TOPE_MINIMO 1500000\n", {"E02", "E04"}},
      {"set ?GLO:TOPE T\nset ?GLO:TOPE_MINIMO 0\n", {"E01", "E02", "E04"}},
      {"set ?GLO:TOPE A\nset ?GLO:TOPE_MINIMO 1500000\nset ?GLO:TOPE_MAXIMO 1500000\n", {"E04"}},
      {"set ?GLO:TOPE A\nset ?GLO:TOPE_MINIMO 0\nset ?GLO:TOPE_MAXIMO 1000000\n", {"E01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    run(report(c.settings));
    EXPECT_EQ(codes(), c.kept);
  }
}

TEST_P(ModeloTest, TheWindowPlacesTheCapEntriesAndRefusesAMissingMaximum) {
  // What another window left: the options go back to their defaults, the
  // cap rule and amounts stay.
  glo().salto = 1;
  glo().retirados = 1;
  glo().tipo_inf = "No";
  glo().tope_maximo = 7;
  run("window zebo:winsal\npress ?Close\n");
  EXPECT_EQ(glo().salto, 0);
  EXPECT_EQ(glo().retirados, 0);
  EXPECT_EQ(glo().tipo_inf.str(), "Definida");
  EXPECT_EQ(glo().tope.str(), "");
  EXPECT_EQ(glo().tope_maximo, 7);
  run("window zebo:winsal\nset ?GLO:TOPE T\nset ?GLO:TOPE A\nset ?GLO:TOPE M\n"
      "set ?GLO:TIPO_INF No\nset ?GLO:TOPE_MAXIMO 0\npress ?OkButton\n"
      "message \"No esta definido el Tope Maximo\" OK\nset ?GLO:TOPE A\nset ?GLO:TOPE_MINIMO 5\n"
      "press ?OkButton\nmessage \"No esta definido el Tope Maximo\" OK\npress ?Close\n");
  ASSERT_GE(looks_.size(), 6u);
  EXPECT_EQ(looks_[0], "salto - -");  // a fresh process: no rule, no entry
  EXPECT_EQ(looks_[1], "salto 41,94 -");
  EXPECT_EQ(looks_[2], "salto 41,87 87,102");
  EXPECT_EQ(looks_[3], "salto - 87,94");
  EXPECT_EQ(looks_[4], "- - 87,94");  // "No" hides the page break
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
}

// Classified by the raise date, each change in the range prints with its
// own salary and its own number.
TEST_P(ModeloTest, EachRaiseInTheRangeWithItsOwnSalary) {
  choose("Area", 0, "", "");
  choose("Fecha del Aumento", 1, std::to_string(dateFromYmd(2023, 1, 1)),
         std::to_string(dateFromYmd(2024, 12, 31)));
  glo().f_d = dateFromYmd(2023, 1, 1);
  glo().f_h = dateFromYmd(2024, 12, 31);
  run(report("set ?GLO:TOPE T\nset ?GLO:TOPE_MINIMO 1800000\n"));
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "000000000000001,E02,Botero Nombre,000000001800000,000001800000.00,"
                       "000000000000001,",
                       "000000000000002,E02,Botero Nombre,000000002000000,000002000000.00,"
                       "000000000000001,"}));
}

// A payroll type that is not there: left out of a capped report, and told;
// printed with a salary of 0 when no cap applies.
TEST_P(ModeloTest, NoPayrollTypeIsLeftOutOfCapsAndTold) {
  staff("E05", "Estrada", "01", "", "", {{dateFromYmd(2024, 1, 1), 900000, "01"}},
        [](dict::Emp& e) { e.tipo_nom = "X"; });
  run(report("set ?GLO:TOPE M\nset ?GLO:TOPE_MAXIMO 1000000\n", true, "Archivo",
             "message \"Se excluyó 1 empleado de los topes salariales: su tipo de nómina no existe "
             "o tiene divisores en cero, y su salario mensual no se puede calcular\" OK\n"));
  EXPECT_EQ(codes(), (std::vector<std::string>{"E01"}));
  run(report("set ?GLO:TOPE N\n"));
  EXPECT_EQ(codes(), (std::vector<std::string>{"E01", "E05", "E02", "E04"}));
  EXPECT_EQ(kwt()[1], "000000000000002,E05,Estrada Nombre,000000000900000,000000000000.00,"
                      "000000000000001,");
}

TEST_P(ModeloTest, TheBundleHasTheGeometryLine) {
  run(report("", true, "MetaFile"));
  EXPECT_EQ(crlfLines(fileText(base() + ".wkw")).at(0),
            "#REPORT,AT(240,1417,8000,8854),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,208)");
}

QARU_DATABASE_TEST_SUITE(ModeloTest);

}  // namespace
}  // namespace qaru::salary
