// The headcount window, its field chooser and the headcount by field report,
// driven by script on both databases: the catalogue and its sort, the chooser's
// answer, the order handed to the report, the counted employees in the
// comma-separated file and the codes and descriptions of each field.
#include <gtest/gtest.h>

#include "frame/module_queues.hpp"
#include "frame/testing/module_testing.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"
#include "reports/statistics/headcount/headcount_fields.hpp"
#include "reports/statistics/headcount/rpt_nro_emp.hpp"
#include "reports/statistics/headcount/win_nro_empleados.hpp"

namespace qaru::statistics {
namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

class HeadcountTest : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    if (IsSkipped()) return;
    scratch_.emplace("qa");
    kwd() = ServiceGlobals{};
    testkit::signInWithEveryRight(db());
    requests() = RequestVariables{};
    glo() = ModuleGlobals{};
    moduleQueues().qcla.free();
    using namespace dict;
    put(vsv(), vsvTable(), Vsv{"Rpt:Logo", "Logo", "Alfanumerica", ""});
    put(ofi(), ofiTable(), Ofi{"", "A", "Analista"});
    put(ofi(), ofiTable(), Ofi{"", "B", "Bodeguero de la planta principal de Cali"});
    staff("E01", "PEREZ", "ANA", "B", "", "F");
    staff("E02", "ARIAS", "LUIS", "A", "", "M");
    staff("E03", "BOTERO", "EVA", "A", "", "f");
    staff("E04", "CANO", "JOSE", "B", "R", "M");
    staff("E05", "DUQUE", "RAUL", "A", "", "");
    // Two salary-history rows: still one employee.
    put(hsl(), hslTable(), Hsl{"E02", dateFromYmd(2023, 1, 1), 900, "01"});
    put(hsl(), hslTable(), Hsl{"E02", dateFromYmd(2024, 1, 1), 1000, "01"});
  }
  void TearDown() override {
    if (!IsSkipped()) {
      scratch_.reset();
      moduleQueues().qcla.free();
    }
    DictionaryTest::TearDown();
  }
  void staff(const char* code, const char* surname, const char* name, const char* job,
             const char* status, const char* sex) {
    dict::Emp e;
    e.empleado = code;
    e.apellido = surname;
    e.nombre = name;
    e.oficio = job;
    e.estado = status;
    e.sexo = sex;
    put(dict::emp(), dict::empTable(), e);
  }
  void run(const std::string& script) {
    ScriptDriver driver = ScriptDriver::fromText(script);
    try {
      DriverScope scope(driver);
      zeboWinNroEmpleados();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
  }
  // Picks the chooser's row, then runs the unclassified report to a file.
  std::string script(int row, const std::string& settings = "") {
    return "window Zebo:WinNroEmpleados\nset ?GLO:TIPO_INF No\n" + settings +
           "press ?Button3\nwindow Zebo:WinClase\nselect ?LIST1 " + std::to_string(row) +
           "\npress ?Close\nwindow Zebo:WinNroEmpleados\npress ?OkButton\ndevice Archivo " +
           base() + "\nwindow Zebo:RptNroEmp\npreview close\nwindow Zebo:WinNroEmpleados\npress ?Close\n";
  }
  std::string base() const { return (scratch_->dir() / "R").string(); }
  std::vector<std::string> kwt() const { return lines(fileText(base() + ".kwt")); }
  std::optional<testkit::ModuleScratch> scratch_;
};

// The label's row of the sorted catalogue, from 1.
int rowOf(const std::string& label) {
  const Queue<QclaRecord>& q = moduleQueues().qcla;
  for (std::size_t i = 1; i <= q.records(); ++i)
    if (clip(q.row(i).campo.str()) == label) return static_cast<int>(i);
  return 0;
}

TEST_P(HeadcountTest, CatalogueIsBuiltOnceAndSortedByLabel) {
  fieldCatalogFill(moduleQueues().qcla);
  ASSERT_EQ(moduleQueues().qcla.records(), 16u);
  EXPECT_EQ(clip(moduleQueues().qcla.row(1).campo.str()), "Area");
  EXPECT_EQ(clip(moduleQueues().qcla.row(2).campo.str()), "Años de Servicio");
  EXPECT_EQ(clip(moduleQueues().qcla.row(16).campo.str()), "Turno");
  const int job = rowOf("Oficio");
  run(script(job));
  run(script(job));
  EXPECT_EQ(moduleQueues().qcla.records(), 16u);
  EXPECT_EQ(dict::glo().string99.str(), "Oficio");
  EXPECT_EQ(glo().campo.str(), "Oficio");
}

TEST_P(HeadcountTest, CountsEachActiveEmployeeOnceInTheFieldsOrder) {
  fieldCatalogFill(moduleQueues().qcla);
  run(script(rowOf("Oficio")));
  EXPECT_EQ(dict::glo().orden.str(), "emp:oficio");
  EXPECT_TRUE(dict::glo().filtrado.empty());
  EXPECT_EQ(kwt(), (std::vector<std::string>{"E02,ARIAS LUIS,000000000000001,",
                                             "E03,BOTERO EVA,000000000000001,",
                                             "E05,DUQUE RAUL,000000000000001,",
                                             "E01,PEREZ ANA,000000000000001,"}));
  // Retired employees too when asked.
  run(script(rowOf("Oficio"), "set ?GLO:RETIRADOS 1\n"));
  EXPECT_EQ(kwt().size(), 5u);
}

TEST_P(HeadcountTest, CancelKeepsTheFieldAndAnUnknownFieldIsRefused) {
  glo().campo = "Oficio";
  dict::glo().string99 = "Oficio";
  run("window Zebo:WinNroEmpleados\npress ?Button3\nwindow Zebo:WinClase\nselect ?LIST1 3\n"
      "press ?Cancel\nwindow Zebo:WinNroEmpleados\npress ?Close\n");
  EXPECT_EQ(glo().campo.str(), "Oficio");
  // "Definida", as a classified report leaves GLO:STRING99, matches no field.
  glo().campo = "Definida";
  run("window Zebo:WinNroEmpleados\nset ?GLO:TIPO_INF No\npress ?OkButton\n"
      "message \"Indique el Campo a Listar\" OK\npress ?Close\n");
  EXPECT_TRUE(dict::glo().orden.empty());
}

TEST_P(HeadcountTest, TheWindowClearsThePageBreakAndShowsTheDaysForDates) {
  glo().salto = 1;
  glo().campo = "Edad";
  glo().dias_ano = 360;
  run("window Zebo:WinNroEmpleados\npress ?Close\n");
  EXPECT_EQ(glo().salto, 0);
  EXPECT_EQ(glo().dias_ano, 365.0);
}

// Code and description of each field on one employee.
TEST_P(HeadcountTest, CodesAndDescriptionsOfTheFields) {
  struct Case {
    const char* label;
    const char* sex;
    const char* civil;
    const char* code;
    const char* description;
  };
  const Case cases[] = {
      {"Sexo", "f", "", "F", "Femenino"},
      {"Sexo", "m", "", "M", "Masculino"},
      {"Sexo", "", "", "", "Sin dato"},
      {"Sexo", "X", "", "X", "Sin dato"},
      {"Estado Civil", "", "un", "UN", "Union Libre"},
      {"Estado Civil", "", "XX", "XX", "Otros"},
      {"Estado Civil", "", "", "", "Otros"},
      {"Oficio", "", "", "B", "Bodeguero de la planta principal de Cali"},
  };
  for (const Case& c : cases) {
    dict::emp() = {};
    dict::emp().sexo = c.sex;
    dict::emp().est_civil = c.civil;
    dict::emp().oficio = "b";
    if (std::string(c.label) == "Oficio") dict::emp().oficio = "B";
    const HeadcountField* f = headcountField(c.label);
    ASSERT_NE(f, nullptr) << c.label;
    EXPECT_EQ(f->code(), c.code) << c.label << " " << c.sex << c.civil;
    EXPECT_EQ(f->description(), c.description) << c.label << " " << c.sex << c.civil;
  }
  EXPECT_EQ(headcountField("Edad"), nullptr);
  EXPECT_EQ(headcountField("oficio"), nullptr);
}

QARU_DATABASE_TEST_SUITE(HeadcountTest);

}  // namespace
}  // namespace qaru::statistics
