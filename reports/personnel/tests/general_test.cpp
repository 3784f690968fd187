// The general personnel sheet driven by script on both databases: the
// window and its two kinds of sheet, the card's fields at their places, the
// comma-separated line, the export, the retired and visibility rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "frame/testing/classification_chooser.hpp"
#include "frame/testing/module_testing.hpp"
#include "framework/report/page_file.hpp"
#include "framework/runtime/cp1252.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"
#include "platform/services/rights_store.hpp"
#include "reports/personnel/rpt_general.hpp"
#include "reports/personnel/win_general.hpp"

namespace qaru::personnel {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines(const std::string& text) { return crlfLines(text); }
std::vector<std::string> fields(const std::string& line) { return commaFields(line); }

class GeneralTest : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    if (IsSkipped()) return;
    scratch_.emplace("qg");
    dir_ = scratch_->dir();
    kwd() = ServiceGlobals{};
    testkit::signInWithEveryRight(db());
    requests() = RequestVariables{};
    glo() = ModuleGlobals{};
    using namespace dict;
    put(tnm(), tnmTable(), Tnm{"M", "Mensual", 1, 1, 1});
    put(nom(), nomTable(), Nom{"M", "01", "Mensual"});
    put(cco(), ccoTable(), Cco{"C10", "Administración", "", ""});
    put(ofi(), ofiTable(), Ofi{"", "O1", "Contador público"});
    put(rel(), relTable(), Rel{"R1", "Término indefinido"});
    put(ctb(), ctbTable(), Ctb{"T1", "Fijo"});
    put(ciu(), ciuTable(), Ciu{"05001", "Antioquia", "Medellín"});
    // Ana has every field, Luis codes no table knows, Eva is retired and
    // Omar is hidden from the user.
    Emp ana;
    ana.empleado = "E01";
    ana.apellido = "Arias Peña";
    ana.nombre = "Ana María";
    ana.area = "A1";
    ana.tipo_nom = "M";
    ana.clase_nom = "01";
    ana.ccosto = "C10";
    ana.oficio = "O1";
    ana.rel_laboral = "R1";
    ana.tp_contr = "T1";
    ana.ciudad = "05001";
    ana.grupo_rh = "O+";
    ana.est_civil = "C";
    ana.telefono = "604 4445566";
    ana.direccion = "Cra 43A # 1-50 Edificio Ñandú";
    ana.nro_hijos = 2;
    ana.docto_ident = "43111222";
    ana.sexo = "F";
    ana.f_nace = dateFromYmd(1980, 5, 17);
    ana.f_ingreso = dateFromYmd(2010, 2, 1);
    ana.f_antiguedad = dateFromYmd(2009, 8, 3);
    ana.f_ult_salar = dateFromYmd(2024, 1, 1);
    put(emp(), empTable(), ana);
    put(hsl(), hslTable(), Hsl{"E01", dateFromYmd(2023, 1, 1), 9000000, "01"});
    put(hsl(), hslTable(), Hsl{"E01", dateFromYmd(2024, 1, 1), 12345678.9, "01"});
    Emp luis;
    luis.empleado = "E02";
    luis.apellido = "Botero";
    luis.nombre = "Luis";
    luis.area = "A1";
    luis.tipo_nom = "M";
    luis.clase_nom = "09";
    luis.oficio = "X99";
    luis.ciudad = "99999";
    luis.f_ult_salar = dateFromYmd(2024, 1, 1);
    put(emp(), empTable(), luis);
    put(hsl(), hslTable(), Hsl{"E02", dateFromYmd(2024, 1, 1), 2000000, "01"});
    for (const auto& [code, surname, status] :
         {std::tuple{"E03", "Cano", "R"}, std::tuple{"E04", "Duque", ""}}) {
      Emp e;
      e.empleado = code;
      e.apellido = surname;
      e.nombre = "Nombre";
      e.area = "A2";
      e.tipo_nom = "M";
      e.clase_nom = "01";
      e.estado = status;
      e.f_ult_salar = dateFromYmd(2024, 1, 1);
      put(emp(), empTable(), e);
      put(hsl(), hslTable(), Hsl{code, dateFromYmd(2024, 1, 1), 1500000, "01"});
    }
    put(rvs(), rvsTable(), Rvs{"ANA", "E04", ""});
    saved_ = winGeneralCalls();
    winGeneralCalls().chooser = standin::ClassificationChooser::run;
    auto keep = [this](RptGeneral::Kind kind) {
      RptGeneral r(kind);
      r.run();
      pages_.clear();
      for (const std::string& f : r.previewPages()) pages_.push_back(report::readPageFile(f));
      refused_ = r.recordsRefused();
      ++reports_;
    };
    winGeneralCalls().classified = [keep] { keep(RptGeneral::Kind::Classified); };
    winGeneralCalls().unclassified = [keep] { keep(RptGeneral::Kind::Unclassified); };
  }
  void TearDown() override {
    if (!IsSkipped()) {
      winGeneralCalls() = saved_;
      scratch_.reset();
      dict::glo().qcl.free();
    }
    DictionaryTest::TearDown();
  }
  std::string base() const { return (dir_ / "R").string(); }
  void run(const std::string& script) {
    ScriptDriver driver = ScriptDriver::fromText(script);
    testkit::runScripted(driver, zeboWinGeneral);
  }
  // From the window to the preview; `after` runs in the preview.
  std::string classifiedScript(const std::string& settings, const std::string& after = "preview close\n") {
    return "window Zebo:WinGeneral\n" + settings +
           "press ?OkButton\n"
           "window Test:WinCla\n"
           "set ?Desde A\n"
           "set ?Hasta Z\n"
           "press ?Area\n"
           "device Archivo " + base() + "\nwindow Zebo:RptGeneral\n" + after +
           "window Zebo:WinGeneral\npress ?Close\n";
  }
  std::string unclassifiedScript(const std::string& settings) {
    return "window Zebo:WinGeneral\n" + settings +
           "set ?GLO:TIPO_INF Sin Clasificación\npress ?OkButton\n"
           "device Archivo " + base() + "\nwindow Zebo:RptGeneralND\npreview close\n"
           "window Zebo:WinGeneral\npress ?Close\n";
  }
  // The file as the program reads it (the stored file is in Windows-1252).
  std::vector<std::string> kwt() const { return lines(fromWindows1252(fileText(base() + ".kwt"))); }
  std::vector<std::string> codes() const {
    std::vector<std::string> out;
    for (const std::string& l : kwt()) out.push_back(l.substr(0, l.find(',')));
    return out;
  }
  // The texts of the first page by where they stand.
  std::map<std::pair<int, int>, std::string> placed() const {
    std::map<std::pair<int, int>, std::string> out;
    for (const report::PageItem& item : pages_.at(0).items)
      if (const auto* t = std::get_if<report::TextItem>(&item)) out[{t->x, t->y}] = t->text;
    return out;
  }

  std::optional<testkit::ModuleScratch> scratch_;
  fs::path dir_;
  WinGeneralCalls saved_;
  std::vector<report::Page> pages_;
  long refused_ = 0;
  int reports_ = 0;
};

TEST_P(GeneralTest, TheClassifiedCardLineByLine) {
  run(classifiedScript(""));
  ASSERT_EQ(reports_, 1);
  const std::vector<std::string> k = kwt();
  ASSERT_EQ(k.size(), 2u);
  EXPECT_EQ(fields(k[0]),
            (std::vector<std::string>{"E01", "Arias Peña Ana María", "03.08.2009", "O1 Contador público",
                                      "O+", "000012345678.90", "T1 Fijo", "17.05.1980",
                                      "C10 Administración", "C", "604 4445566",
                                      "Cra 43A # 1-50 Edificio Ñandú", "M01 Mensual",
                                      "000000000000002", "43111222", "05001 Medellín",
                                      "01.02.2010", "R1 Término indefinido", "F",
                                      "000000000000001"}));
  // Codes no table knows print followed by one blank; the salary row is found.
  EXPECT_EQ(fields(k[1]),
            (std::vector<std::string>{"E02", "Botero Luis", "", "X99", "", "000002000000.00",
                                      "", "", "", "", "", "", "M09", "000000000000000", "",
                                      "99999", "", "", "", "000000000000001"}));
  // Eva is retired, Omar hidden: neither counts anywhere.
  EXPECT_EQ(refused_, 1);
}

TEST_P(GeneralTest, TheCardsFieldsStandAtTheirPlaces) {
  run(classifiedScript(""));
  ASSERT_FALSE(pages_.empty());
  const auto at = placed();
  auto text = [&at](int x, int y) {
    auto it = at.find({x, y});
    return it == at.end() ? std::string("<nada>") : it->second;
  };
  // The body starts at 240, 1708; the group header is 229 high.
  const int x0 = 240, y0 = 1708 + 229;
  EXPECT_EQ(text(x0 + 83, y0 + 94), "E01");
  EXPECT_EQ(text(x0 + 917, y0 + 83), "Arias Peña Ana María");
  EXPECT_EQ(text(x0 + 94, y0 + 229), "12,345,678.90");
  EXPECT_EQ(text(x0 + 917, y0 + 396), "Cra 43A # 1-50 Edificio Ñandú");
  EXPECT_EQ(text(x0 + 3250, y0 + 396), "01.01.2024");  // under "F. Ult. Salario"
  EXPECT_EQ(text(x0 + 4115, y0 + 396), "M01 Mensual");
  EXPECT_EQ(text(x0 + 917, y0 + 552), "05001 Medellín");
  EXPECT_EQ(text(x0 + 6823, y0 + 552), "F");
  EXPECT_EQ(text(x0 + 4115, y0 + 823 + 94), "X99");
  // The heads in the page header.
  EXPECT_EQ(text(229 + 4823, 260 + 1073), "Nomina");
  EXPECT_EQ(text(229 + 927, 260 + 1219), "Ciudad");
  EXPECT_EQ(text(229 + 3958, 260 + 1073), "F. Ult. Salario");
}

TEST_P(GeneralTest, TheExportHasTheTwentyFourColumns) {
  // The salary column keeps its picture of twelve places, which ten
  // million and more overflow.
  const std::string file = (dir_ / "exportado").string();
  run(classifiedScript("", "preview export ASCII " + file + "\n"));
  const std::vector<std::string> rows = lines(fromWindows1252(fileText(file + ".txt")));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0],
            "Emp:Area;A1;;E01;Arias Peña Ana María;03.08.2009;O1 Contador público;O+;1;01.02.2010;"
            "############;T1 Fijo;17.05.1980;C10 Administración;604 4445566;Cra 43A # 1-;"
            "01.01.2024;M01 Mensual;2;43111222;05001 Medellín;01.02.2010;R1 Término indefinido;F");
}

// Omar is hidden from the user: neither sheet shows him, retired included.
TEST_P(GeneralTest, BothSheetsHideTheSameEmployees) {
  run(classifiedScript("set ?GLO:RETIRADOS 1\n"));
  EXPECT_EQ(codes(), (std::vector<std::string>{"E01", "E02", "E03"}));
  run(unclassifiedScript("set ?GLO:RETIRADOS 1\n"));
  EXPECT_EQ(codes(), (std::vector<std::string>{"E01", "E02", "E03"}));
  EXPECT_EQ(refused_, 1);
}

// The sheet without classification: every employee by code, the filter and
// order left empty, its salary field as wide as the classified one's.
TEST_P(GeneralTest, TheUnclassifiedSheet) {
  dict::glo().orden = "-EMP:EMPLEADO";
  run(unclassifiedScript("set ?GLO:SALTO 1\n"));
  EXPECT_EQ(codes(), (std::vector<std::string>{"E01", "E02"}));
  EXPECT_EQ(dict::glo().orden.str(), "");
  EXPECT_EQ(dict::glo().filtrado.str(), "");
  ASSERT_EQ(pages_.size(), 1u);
  const auto at = placed();
  EXPECT_EQ(at.at({240 + 104, 1708 + 240}), "12,345,678.90");
  EXPECT_EQ(at.at({240 + 906, 1708 + 94}), "Arias Peña Ana María");
  EXPECT_EQ(at.at({229 + 4333, 260 + 333}), "Sin Clasificación");
}

// Each opening starts from the window's own defaults.
TEST_P(GeneralTest, TheWindowOpensWithItsDefaults) {
  glo().salto = 1;
  glo().retirados = 1;
  glo().tipo_inf = "Sin Clasificación";
  run("window Zebo:WinGeneral\npress ?Close\n");
  EXPECT_EQ(glo().salto, 0);
  EXPECT_EQ(glo().retirados, 0);
  EXPECT_EQ(glo().tipo_inf.str(), "Definida");
  EXPECT_EQ(reports_, 0);
}

// A criterion on the salary history gives Ana two rows; she gets one card.
TEST_P(GeneralTest, OneCardPerEmployeeWhateverTheSalaryRows) {
  dict::glo().filtrado = "hsl:salario > 0";
  ScriptDriver driver =
      ScriptDriver::fromText("device Archivo " + base() + "\nwindow Zebo:RptGeneral\npreview close\n");
  testkit::runScripted(driver, zeboRptGeneral);
  EXPECT_EQ(codes(), (std::vector<std::string>{"E01", "E02"}));
}

// The driver notes whether the progress window of the sheet shows Cancel.
class CancelWatch : public ScriptDriver {
 public:
  explicit CancelWatch(ScriptDriver steps) : ScriptDriver(std::move(steps)) {}
  Event nextEvent(Window& top) override {
    if (top.procedureName().rfind("Zebo:RptGeneral", 0) == 0) shown = top.visible("?PROGRESS:CANCEL");
    return ScriptDriver::nextEvent(top);
  }
  std::optional<bool> shown;
};

// The rights may take the progress window's Cancel away from the sheet
// without classification; the classified sheet has no such rule.
TEST_P(GeneralTest, TheUnclassifiedSheetsCancelFollowsTheRights) {
  for (const char* procedure : {"Zebo:RptGeneralND", "Zebo:RptGeneral"}) {
    services::setProcedureMode(db(), "QARU", procedure, "1");
    services::setControlRight(db(), "QARU", procedure, "G1", {"?Progress:Cancel", "1", ""});
  }
  for (const bool classified : {false, true}) {
    SCOPED_TRACE(classified);
    CancelWatch driver(ScriptDriver::fromText(
        "device Archivo " + base() + "\nwindow " +
        (classified ? "Zebo:RptGeneral" : "Zebo:RptGeneralND") + "\nwait 1\npreview close\n"));
    testkit::runScripted(driver, classified ? zeboRptGeneral : zeboRptGeneralNd);
    ASSERT_TRUE(driver.shown.has_value());
    EXPECT_EQ(*driver.shown, classified);
  }
}

QARU_DATABASE_TEST_SUITE(GeneralTest);

}  // namespace
}  // namespace qaru::personnel
