// The personnel-by-association feature driven by script on both databases:
// the window with its range and code checks, the chooser, both reports over
// the same memberships, their comma-separated files and the export.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "criteria/classification_catalog.hpp"
#include "frame/testing/module_testing.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"
#include "platform/services/rights_store.hpp"
#include "reports/benefits/rpt_aso.hpp"
#include "reports/benefits/win_aso_ep.hpp"

namespace qaru::benefits {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines(const std::string& text) {
  return crlfLines(text);
}

struct Staff {
  const char* code;
  const char* surname;
  const char* area;
  const char* type;
  const char* status;
  double salary;  // 0: no salary row at all
};

// Cano is retired, Duque's payroll type has no factors, Estrada has no
// salary row.
const Staff kStaff[] = {{"E01", "Arias", "01", "M", "", 1000},
                        {"E02", "Botero", "02", "M", "", 2500},
                        {"E03", "Cano", "01", "M", "R", 1500},
                        {"E04", "Duque", "02", "Z", "", 3000},
                        {"E05", "Estrada", "01", "M", "", 0}};

// The memberships: E09 has no employee row, XX no association nor link row.
const dict::Ase kMemberships[] = {{"E01", "FE", "01", 100}, {"E01", "SIN", "01", 50},
                                  {"E02", "FE", "01", 200}, {"E03", "SIN", "01", 30},
                                  {"E04", "COO", "01", 40}, {"E05", "FE", "01", 60},
                                  {"E09", "FE", "02", 70},  {"E02", "XX", "01", 80}};

// The script's driver, noting which of the window's optional controls show
// each time the script is about to press a button or set a value there.
class LookingDriver : public ScriptDriver {
 public:
  explicit LookingDriver(ScriptDriver steps) : ScriptDriver(std::move(steps)) {}
  Event nextEvent(Window& top) override {
    const ScriptStep* s = peek();
    if (equalTextNoCase(top.procedureName(), "Zebo:WinAsoEp") && s && s != last_) {
      last_ = s;
      std::string seen;
      for (const char* c : {"?GLO:SALTO", "?GLO:ASOCIACION_D", "?GLO:ASOCIACION_H"})
        seen += top.visible(c) ? (top.control(c).required ? "R" : "V") : "-";
      looks.push_back(seen);
    }
    return ScriptDriver::nextEvent(top);
  }
  std::vector<std::string> looks;

 private:
  const ScriptStep* last_ = nullptr;
};

class AssociationsTest : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    if (IsSkipped()) return;
    scratch_.emplace("qa");
    dir_ = scratch_->dir();
    kwd() = ServiceGlobals{};
    testkit::signInWithEveryRight(db());
    requests() = RequestVariables{};
    glo() = ModuleGlobals{};
    using namespace dict;
    put(tnm(), tnmTable(), Tnm{"M", "Mensual", 1, 1, 1});
    put(tnm(), tnmTable(), Tnm{"Z", "Sin factores", 0, 0, 0});
    Nom n;
    n.payrollTypeKey = "M";
    n.payrollClassKey = "01";
    n.descripcion = "Mensual Uno";
    put(nom(), nomTable(), n);
    put(aso(), asoTable(), Aso{"FE", "Fondo de Empleados"});
    put(aso(), asoTable(), Aso{"SIN", "Sindicato"});
    put(aso(), asoTable(), Aso{"COO", "Cooperativa"});
    for (const char* link : {"FE01", "FE02", "SIN01", "COO01"}) {
      const std::string l = link;
      put(ascp(), ascpTable(), Ascp{l.substr(0, l.size() - 2), l.substr(l.size() - 2), "Aporte"});
    }
    for (const Staff& s : kStaff) {
      Emp e;
      e.empleado = s.code;
      e.apellido = s.surname;
      e.nombre = "Nombre";
      e.area = s.area;
      e.tipo_nom = s.type;
      e.clase_nom = "01";
      e.estado = s.status;
      e.f_ult_salar = dateFromYmd(2024, 1, 1);
      put(emp(), empTable(), e);
      if (s.salary > 0) {
        put(hsl(), hslTable(), Hsl{s.code, dateFromYmd(2023, 1, 1), s.salary / 2, "01"});
        put(hsl(), hslTable(), Hsl{s.code, dateFromYmd(2024, 1, 1), s.salary, "01"});
      }
    }
    for (const Ase& a : kMemberships) put(ase(), aseTable(), a);
    Queue<QclRecord>& q = dict::glo().qcl;
    q.free();
    criteria::addCatalog(q, criteria::classificationCatalog());
  }
  void TearDown() override {
    if (!IsSkipped()) {
      scratch_.reset();
      dict::glo().qcl.free();
    }
    DictionaryTest::TearDown();
  }
  void chooseArea(const char* from, const char* to) {
    Queue<QclRecord>& q = dict::glo().qcl;
    for (std::size_t i = 1; i <= q.records(); ++i) {
      q.get(i);
      if (q.buffer().clasifica.clipped() != "Area") continue;
      q.buffer().cns = 1;
      q.buffer().desde = from;
      q.buffer().hasta = to;
      q.put();
    }
  }
  std::string base() const { return (dir_ / "R").string(); }
  void run(const std::string& script, void (*procedure)() = zeboWinAsoEp) {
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
  // From the window's "Informe" to the closed preview; `classified` goes
  // through the chooser, and warns when no field is chosen there.
  std::string reportSteps(bool classified, bool warned = false, const std::string& preview = "preview close\n") {
    std::string s = "press ?OkButton\n";
    if (classified) {
      s += "window Zebo:wincla\npress ?Button3\n";
      if (warned) s += "message \"No Indico Clasificacion\" OK\n";
    }
    return s + "device Archivo " + base() + "\nwindow " +
           (classified ? "Zebo:RptAsoDef" : "Zebo:RptAso") + "\n" + preview +
           "window Zebo:WinAsoEp\n";
  }
  std::vector<std::string> kwt() const { return lines(fileText(base() + ".kwt")); }
  // Each line's employee code and association-independent fields, the
  // eight the two reports share.
  std::vector<std::string> shared() const {
    std::vector<std::string> out;
    for (std::string l : kwt()) {
      std::size_t at = 0;
      for (int k = 0; k < 8; ++k) at = l.find(',', at) + 1;
      out.push_back(l.substr(0, at));
    }
    return out;
  }

  std::optional<testkit::ModuleScratch> scratch_;
  fs::path dir_;
  std::vector<std::string> looks_;
};

const std::vector<std::string> kUnclassified = {
    "E04,Duque Nombre,Z,01,,000000000003000,000000000000.00,000000000000001,",
    ",,,,,000000000000000,000000000000.00,000000000000001,",
    "E01,Arias Nombre,M,01,Mensual Uno,000000000001000,000000001000.00,000000000000001,",
    "E02,Botero Nombre,M,01,Mensual Uno,000000000002500,000000002500.00,000000000000001,",
    "E05,Estrada Nombre,M,01,Mensual Uno,000000000000000,000000000000.00,000000000000001,",
    "E01,Arias Nombre,M,01,Mensual Uno,000000000001000,000000001000.00,000000000000001,",
    "E02,Botero Nombre,M,01,Mensual Uno,000000000002500,000000002500.00,000000000000001,"};

// Every membership once, by association, surname and names: the member
// without an employee row, the one without a salary row, the association
// without its row and the payroll type without factors all listed, with
// blanks and zeros; the retired member left out.
TEST_P(AssociationsTest, TheUnclassifiedReportListsEveryMembershipOnce) {
  run("window Zebo:WinAsoEp\nset ?GLO:TIPO_INF No\n" + reportSteps(false) + "press ?Close\n");
  EXPECT_EQ(kwt(), kUnclassified);
  EXPECT_EQ(dict::glo().orden.str(), "ase:asociacion,Emp:apellido,emp:nombre");
}

// Without a chosen field the classified report lists the same rows in the
// same order, each with the membership's fixed value, and a second run
// gives the same file: the window's criteria are left as it built them.
TEST_P(AssociationsTest, TheClassifiedReportListsTheSameMembershipsAndRerunsAlike) {
  run("window Zebo:WinAsoEp\n" + reportSteps(true, true) + "press ?Close\n");
  EXPECT_EQ(shared(), kUnclassified);
  const std::vector<std::string> first = kwt();
  ASSERT_EQ(first.size(), 7u);
  EXPECT_EQ(first[0].substr(first[0].rfind(',', first[0].size() - 2)), ",000000000000040,");
  EXPECT_EQ(dict::glo().filtrado.str(), "emp:f_ult_salar = hsl:f_aumento");
  EXPECT_EQ(dict::glo().orden.str(), "");
  run("window Zebo:WinAsoEp\n" + reportSteps(true, true) + "press ?Close\n");
  EXPECT_EQ(kwt(), first);
}

// With the area chosen the lines run by area, then by association.
TEST_P(AssociationsTest, TheClassifiedReportGroupsByAssociationWithinTheClassification) {
  chooseArea("01", "02");
  run("window Zebo:WinAsoEp\nset ?GLO:RETIRADOS 1\n" + reportSteps(true) + "press ?Close\n");
  std::vector<std::string> codes;
  for (const std::string& l : kwt()) codes.push_back(l.substr(0, l.find(',')));
  // Area 01: FE Arias, Estrada; SIN Arias, Cano (retired, included). Area 02: COO, FE, XX.
  EXPECT_EQ(codes, (std::vector<std::string>{"E01", "E05", "E01", "E03", "E04", "E02", "E02"}));
}

// The range: codes typed (known, unknown: the lookup opens), the lower
// bound copied up, and the bounds checked before any report runs.
TEST_P(AssociationsTest, TheAssociationRange) {
  glo().asociacion_d = "COO";  // left by an earlier run, shown once the range is ticked
  glo().asociacion_h = "AAA";
  run("window Zebo:WinAsoEp\nset ?GLO:TIPO_INF No\nset ?GLO:TODOS 1\npress ?OkButton\n"
      "message \"La Asociación Desde no puede ser mayor que la Asociación Hasta\" OK\n"
      "set ?GLO:ASOCIACION_H FE\nset ?GLO:ASOCIACION_D FE\n" +
      reportSteps(false) + "press ?Close\n");
  EXPECT_EQ(kwt().size(), 4u);
  EXPECT_EQ(dict::glo().filtrado.str(), kAssociationRange);

  // Both bounds are needed; a lower bound given alone is copied up.
  glo().asociacion_d = "";
  glo().asociacion_h = "";
  run("window Zebo:WinAsoEp\nset ?GLO:TIPO_INF No\nset ?GLO:TODOS 1\npress ?OkButton\n"
      "message \"Indique la Asociación Desde y Hasta\" OK\nset ?GLO:ASOCIACION_D SIN\n" +
      reportSteps(false) + "press ?Close\n");
  EXPECT_EQ(glo().asociacion_h.clipped(), "SIN");
  EXPECT_EQ(kwt().size(), 1u);  // Arias; Cano is retired

  // An unknown code opens the lookup, which chooses its second row (FE).
  run("window Zebo:WinAsoEp\nset ?GLO:TODOS 1\nset ?GLO:ASOCIACION_H SIN\nset ?GLO:ASOCIACION_D QQ\n"
      "window RB5:BRWASO\nselect ?Browse:1 2\npress ?Select\nwindow Zebo:WinAsoEp\n" +
      reportSteps(true, true) + "press ?Close\n");
  EXPECT_EQ(glo().asociacion_d.clipped(), "FE");
  EXPECT_EQ(kwt().size(), 5u);  // FE and SIN, the retired member left out
  // A cancelled lookup keeps the typed code and runs nothing.
  run("window Zebo:WinAsoEp\nset ?GLO:TODOS 1\nset ?GLO:ASOCIACION_D QQ\n"
      "window RB5:BRWASO\npress ?Close\nwindow Zebo:WinAsoEp\npress ?Close\n");
  EXPECT_EQ(glo().asociacion_d.clipped(), "QQ");
}

// The export's thirteen columns for the printed lines the user may see.
TEST_P(AssociationsTest, ExportsThePrintedMembersTheUserMaySee) {
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{"ANA", "E05", ""});
  chooseArea("01", "01");
  const std::string file = (dir_ / "exportado").string();
  run("window Zebo:WinAsoEp\n" +
      reportSteps(true, false, "preview export ASCII " + file + "\n") + "press ?Close\n");
  EXPECT_EQ(lines(fileText(file + ".txt")),
            (std::vector<std::string>{
                "Emp:Area;01;;FE;Fondo de Empleados;Arias Nombre;M;01;Mensual Uno;1,000;1,000.00;100.00;1",
                "Emp:Area;01;;SIN;Sindicato;Arias Nombre;M;01;Mensual Uno;1,000;1,000.00;50.00;1"}));
  EXPECT_EQ(kwt().size(), 2u);
}

// Each opening: "Definida", the range hidden, "Salto Página?" shown; "No"
// hides it, the ticked range shows both bounds, required.
TEST_P(AssociationsTest, TheWindowShowsWhatItsOptionsAsk) {
  glo().tipo_inf = "No";
  glo().todos = 1;
  glo().salto = 1;
  run("window Zebo:WinAsoEp\nset ?GLO:TIPO_INF No\nset ?GLO:TODOS 1\nset ?GLO:TIPO_INF Definida\n"
      "set ?GLO:TODOS 0\npress ?Close\n");
  EXPECT_EQ(looks_, (std::vector<std::string>{"V--", "---", "-RR", "VRR", "V--"}));
  EXPECT_EQ(glo().salto, 0);
}

// Called directly, the unclassified report replaces a filter another
// feature left when the range is ticked; its bundle starts with its
// geometry line, the classified report's with its own.
TEST_P(AssociationsTest, TheRangeReplacesALeftFilterAndEachBundleHasItsGeometry) {
  dict::glo().filtrado = "emp:area = '99'";
  glo().todos = 1;
  glo().asociacion_d = "SIN";
  glo().asociacion_h = "SIN";
  run("device Archivo " + base() + "\nwindow Zebo:RptAso\npreview close\n", zeboRptAso);
  EXPECT_EQ(kwt().size(), 1u);
  run("device MetaFile " + base() + "\nwindow Zebo:RptAso\npreview close\n", zeboRptAso);
  EXPECT_EQ(crlfLines(fileText(base() + ".wkw")).at(0),
            "#REPORT,AT(229,1292,7865,8979),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,219)");
  dict::glo().filtrado = "";
  run("device MetaFile " + base() + "\nwindow Zebo:RptAsoDef\npreview close\n", zeboRptAsoDef);
  EXPECT_EQ(crlfLines(fileText(base() + ".wkw")).at(0),
            "#REPORT,AT(229,1292,7865,8979),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,240)");
}

// "Salto Página?" starts each classification group on a page of its own;
// the association breaks inside a group do not.
TEST_P(AssociationsTest, ThePageBreakFollowsEachClassificationGroup) {
  chooseArea("01", "02");
  dict::glo().orden = "Emp:Area";
  for (const std::uint8_t salto : {0, 1}) {
    SCOPED_TRACE(int(salto));
    glo().salto = salto;
    RptAso r(true);
    ScriptDriver driver = ScriptDriver::fromText("device Pantalla\nwindow Zebo:RptAsoDef\npreview close\n");
    {
      DriverScope scope(driver);
      r.run();
      driver.finish();
    }
    // Areas blank (the member without an employee row), 01 and 02.
    EXPECT_EQ(r.previewPages().size(), salto ? 3u : 1u);
  }
}

QARU_DATABASE_TEST_SUITE(AssociationsTest);

}  // namespace
}  // namespace qaru::benefits
