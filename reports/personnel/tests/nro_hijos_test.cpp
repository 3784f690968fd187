// The children window and the classified children listing, driven by script
// on both databases: the exact number and the range, the window's own option
// and bounds, the refused inverted range, the groups and their children
// totals, the comma-separated file and the export.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "criteria/classification_catalog.hpp"
#include "frame/testing/module_testing.hpp"
#include "framework/report/page_file.hpp"
#include "framework/window/script_driver.hpp"
#include "reports/personnel/rpt_nro_hijos.hpp"
#include "reports/personnel/win_nro_hijos.hpp"
#include "reports/personnel/tests/listing_fixture.hpp"

namespace qaru::personnel {
namespace {

namespace fs = std::filesystem;
using salary::testing::lines;

class NroHijosTest : public testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    if (IsSkipped()) return;
    // Two areas in the range, one outside it; Cano is retired. Erazo has
    // two salary changes, Botero one, the others none.
    kid("E01", "Arias", "01", "", 0);
    kid("E02", "Botero", "02", "", 3, {{dateFromYmd(2023, 1, 1), 1000000, "03"}});
    kid("E03", "Cano", "01", "R", 2);
    kid("E04", "Duque", "07", "", 2);
    kid("E05", "Erazo", "01", "", 2,
        {{dateFromYmd(2022, 1, 1), 900000, "01"}, {dateFromYmd(2024, 1, 1), 1000000, "02"}});
    kid("E06", "Fierro", "02", "", 1);
    choose("Area", 1, "01", "05");
  }
  void kid(const char* code, const char* surname, const char* area, const char* status, int n,
           const std::vector<salary::testing::SalaryRow>& history = {}) {
    staff(code, surname, area, status, "", history, [n](dict::Emp& e) {
      e.nro_hijos = static_cast<std::int16_t>(n);
    });
  }
  void run(const std::string& script) { runWindow(zeboWinNroHijos, script); }
  std::string classified(const std::string& settings,
                         const std::string& preview = "preview close\n") {
    return "window Zebo:WinNroHijos\n" + settings +
           "press ?OkButton\nwindow Zebo:wincla\npress ?Button3\ndevice Archivo " + base() +
           "\nwindow Zebo:RptNroHijos\n" + preview + "window Zebo:WinNroHijos\npress ?Close\n";
  }
  std::string unclassified(const std::string& settings) {
    return "window Zebo:WinNroHijos\nset ?GLO:TIPO_INF No\n" + settings +
           "press ?OkButton\ndevice Archivo " + base() +
           "\nwindow Zebo:RptNroHijosND\npreview close\nwindow Zebo:WinNroHijos\npress ?Close\n";
  }
  // The listing without classification called directly, as the host may:
  // the texts of its pages.
  std::vector<std::vector<std::string>> unclassifiedPages() {
    ScriptDriver driver = ScriptDriver::fromText("device Archivo " + base() +
                                                 "\nwindow Zebo:RptNroHijosND\npreview close\n");
    std::vector<std::vector<std::string>> pages;
    testkit::runScripted(driver, [&pages] {
      RptNroHijos r(RptNroHijos::Kind::Unclassified);
      r.run();
      for (const std::string& f : r.previewPages()) {
        pages.emplace_back();
        for (const report::PageItem& item : report::readPageFile(f).items)
          if (const auto* t = std::get_if<report::TextItem>(&item)) pages.back().push_back(t->text);
      }
    });
    return pages;
  }
  // The employee and children count of each comma line.
  std::vector<std::string> listed() const {
    std::vector<std::string> out;
    for (const std::string& l : kwt()) {
      std::vector<std::string> f;
      std::size_t start = 0;
      for (std::size_t c = l.find(','); c != std::string::npos; c = l.find(',', start)) {
        f.push_back(l.substr(start, c - start));
        start = c + 1;
      }
      if (f.size() >= 4) out.push_back(f[1] + " " + std::to_string(std::stoi(f[3])));
    }
    return out;
  }
};

TEST_P(NroHijosTest, SelectListsExactlyThatCountAndRangeItsBoundsInclusive) {
  struct Case {
    std::string settings;
    std::vector<std::string> expected;
  } cases[] = {
      {"set ?GLO:TOPE S\nset ?GLO:TOPE_MINIMO 2\n", {"E05 2"}},
      // 0 stays a legitimate choice: the employees without children.
      {"set ?GLO:TOPE S\nset ?GLO:TOPE_MINIMO 0\n", {"E01 0"}},
      // Grouped by area, then by the count, surname and names.
      {"set ?GLO:TOPE R\nset ?GLO:TOPE_MINIMO 1\nset ?GLO:TOPE_MAXIMO 3\n",
       {"E05 2", "E06 1", "E02 3"}},
      {"set ?GLO:RETIRADOS 1\nset ?GLO:TOPE R\nset ?GLO:TOPE_MINIMO 2\nset ?GLO:TOPE_MAXIMO 2\n",
       {"E03 2", "E05 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    run(classified(c.settings));
    EXPECT_EQ(listed(), c.expected);
  }
  // The consecutive numbers run without gaps over the printed employees.
  ASSERT_EQ(kwt().size(), 2u);
  EXPECT_EQ(kwt()[1].substr(0, 16), "000000000000002,");
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Area,emp:nro_hijos,Emp:apellido,emp:nombre");
}

// The salary caps another window left under GLO:TOPE neither show nor reach
// the listing: the window opens on its own choice, one exact number.
TEST_P(NroHijosTest, TheWindowKeepsItsOwnOptionApartFromTheSalaryCaps) {
  glo().tope = "A";
  glo().tope_minimo = 1000000;
  glo().tope_maximo = 5000000;
  run(classified(""));
  EXPECT_EQ(listed(), (std::vector<std::string>{"E01 0"}));
  EXPECT_EQ(glo().hijos.str(), "S");
  EXPECT_EQ(glo().tope.str(), "A");
  EXPECT_EQ(glo().tope_minimo, 1000000);
  // The next opening keeps the range the user chose last.
  run(classified("set ?GLO:TOPE R\nset ?GLO:TOPE_MINIMO 3\nset ?GLO:TOPE_MAXIMO 3\n"));
  run(classified(""));
  EXPECT_EQ(listed(), (std::vector<std::string>{"E02 3"}));
}

// Each group footer sums the children of its group; the page footer all
// the children printed.
TEST_P(NroHijosTest, TheGroupFootersSumTheChildren) {
  run(classified("set ?GLO:TOPE R\nset ?GLO:TOPE_MINIMO 1\nset ?GLO:TOPE_MAXIMO 3\n"));
  const std::vector<std::string> p = pages();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(after(p[0], "TOTAL DE HIJOS POR"), (std::vector<std::string>{"012", "024"})) << p[0];
  EXPECT_EQ(after(p[0], "Total de Hijos en General :"), std::vector<std::string>{"6"});
  for (const char* t : {"INFORME DE PERSONAL POR NRO DE HIJOS", "Empleados con 1 a 3 Hijos",
                        "Ref - Zebo:RptNroHijos", "Definida"})
    EXPECT_NE(p[0].find(t), std::string::npos) << t << "\n" << p[0];
}

TEST_P(NroHijosTest, AnInvertedRangeIsRefused) {
  run("window Zebo:WinNroHijos\nset ?GLO:TOPE R\nset ?GLO:TOPE_MINIMO 3\n"
      "set ?GLO:TOPE_MAXIMO 1\npress ?OkButton\n"
      "message \"El Nro de Hijos Desde no puede ser mayor que el Hasta\" OK\npress ?Close\n");
  EXPECT_FALSE(fs::exists(base() + ".kwt"));
}

TEST_P(NroHijosTest, TheExportHoldsThePrintedLines) {
  const std::string file = base() + "-exp";
  run(classified("set ?GLO:TOPE R\nset ?GLO:TOPE_MINIMO 1\nset ?GLO:TOPE_MAXIMO 3\n",
                 "preview export ASCII " + file + "\n"));
  ASSERT_EQ(kwt().size(), 3u);
  const std::string text = fileText(file + ".txt");
  EXPECT_NE(text.find("Erazo Nombre"), std::string::npos) << text;
  EXPECT_NE(text.find("Botero Nombre"), std::string::npos) << text;
  EXPECT_EQ(text.find("Cano"), std::string::npos) << text;
  EXPECT_EQ(text.find("Duque"), std::string::npos) << text;
  const reports::PreviewExportDef decl = childrenExportDef(layouts::ChildrenLine{});
  std::vector<std::string> names;
  for (const auto& c : decl.columns) names.push_back(c.name + " " + c.picture);
  EXPECT_EQ(names, (std::vector<std::string>{"CONSECUTIVO @n-5", "EMPLEADO @s20", "NOMBRE @S20",
                                             "NRO_HIJOS @n2"}));
  EXPECT_EQ(decl.title, "Reporte Nro de empleados por numero de hijos");
}

// The listing without classification: the same selection in one list by
// the count, surname and names, numbered without gaps; the classified
// listing holds exactly its employees of the chosen areas.
TEST_P(NroHijosTest, TheUnclassifiedListingIsTheClassifiedOneWithoutTheRanges) {
  const std::string range = "set ?GLO:TOPE R\nset ?GLO:TOPE_MINIMO 1\nset ?GLO:TOPE_MAXIMO 3\n";
  run(unclassified(range));
  const std::vector<std::string> all = listed();
  EXPECT_EQ(all, (std::vector<std::string>{"E06 1", "E04 2", "E05 2", "E02 3"}));
  ASSERT_EQ(kwt().size(), 4u);
  EXPECT_EQ(kwt()[3].substr(0, 16), "000000000000004,");
  EXPECT_EQ(dict::glo().orden.str(), "emp:nro_hijos,Emp:apellido,emp:nombre");
  EXPECT_EQ(dict::glo().filtrado.str(),
            "emp:nro_hijos >= glo:Tope_minimo and emp:nro_hijos <= glo:Tope_maximo");
  run(classified(range));
  std::vector<std::string> inAreas = listed();
  std::vector<std::string> expected;
  for (const std::string& l : all)
    if (l.rfind("E04", 0) != 0) expected.push_back(l);  // E04 is of area 07
  std::sort(inAreas.begin(), inAreas.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(inAreas, expected);
  // One exact number.
  run(unclassified("set ?GLO:TOPE S\nset ?GLO:TOPE_MINIMO 2\n"));
  EXPECT_EQ(listed(), (std::vector<std::string>{"E04 2", "E05 2"}));
}

// Its page: no groups, its own reference, the subtitle, the running total
// of children; and no classification word another run left in GLO:STRING99.
TEST_P(NroHijosTest, TheUnclassifiedPageShowsNoWordOfAnotherRun) {
  dict::glo().string99 = "Definida";
  glo().hijos = "R";
  glo().hijos_minimo = 0;
  glo().hijos_maximo = 9;
  const auto pages = unclassifiedPages();
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string>& t = pages[0];
  auto has = [&t](const std::string& text) { return std::find(t.begin(), t.end(), text) != t.end(); };
  EXPECT_TRUE(has("Ref - Zebo:RptNroHijosND"));
  EXPECT_TRUE(has("Empleados con 0 a 9 Hijos"));
  EXPECT_TRUE(has("Total de Hijos en General :"));
  EXPECT_TRUE(has("8"));  // 0 + 3 + 2 + 2 + 1; the retired Cano is left out
  EXPECT_FALSE(has("Definida"));
  EXPECT_FALSE(has("TOTAL DE HIJOS POR"));
  EXPECT_EQ(kwt().size(), 5u);
}

// A range on the salary history (the raise's motive or date) keeps the
// employees with a salary change in it, each listed once; without one,
// every employee is listed once, with any number of salary changes or none.
TEST_P(NroHijosTest, ARangeOnTheSalaryHistoryListsEachEmployeeOnce) {
  const std::string all = "set ?GLO:TOPE R\nset ?GLO:TOPE_MINIMO 0\nset ?GLO:TOPE_MAXIMO 9\n";
  run(classified(all));
  EXPECT_EQ(listed(), (std::vector<std::string>{"E01 0", "E05 2", "E06 1", "E02 3"}));
  choose("Motivo de Aumento", 2, "01", "03");
  run(classified(all));
  EXPECT_EQ(listed(), (std::vector<std::string>{"E05 2", "E02 3"}));
  choose("Motivo de Aumento", 0, "", "");
  const std::string from = std::to_string(dateFromYmd(2023, 6, 1));
  const std::string to = std::to_string(dateFromYmd(2024, 6, 1));
  choose("Fecha del Aumento", 2, from, to);
  run(classified(all));
  EXPECT_EQ(listed(), (std::vector<std::string>{"E05 2"}));
}

// Called directly by the host, the listings check the user's right; an
// employee the user may not see is in neither.
TEST_P(NroHijosTest, TheRightAndTheVisibility) {
  hideFromTheUser("E05");
  run(unclassified("set ?GLO:TOPE S\nset ?GLO:TOPE_MINIMO 2\n"));
  EXPECT_EQ(listed(), std::vector<std::string>{"E04 2"});
  expectRefusedWithoutTheirRight("Zebo:WinNroHijos", {zeboRptNroHijos, zeboRptNroHijosNd});
}

TEST(ChildrenCriteria, TheConditionAndOrderFollowTheChainsTexts) {
  EXPECT_EQ(childrenFilter("", "S"), "emp:nro_hijos = glo:Tope_minimo");
  EXPECT_EQ(childrenFilter("emp:area >= '01'  ", "R"),
            "emp:area >= '01' and emp:nro_hijos >= glo:Tope_minimo AND emp:nro_hijos <= glo:Tope_maximo");
  EXPECT_EQ(childrenOrder(""), "emp:nro_hijos,Emp:apellido,emp:nombre");
  EXPECT_EQ(childrenSubtitle("X", 1, 2), "");
  EXPECT_EQ(childrenSubtitle("R", 1, 3), "Empleados con 1 a 3 Hijos");
}

QARU_DATABASE_TEST_SUITE(NroHijosTest);

}  // namespace
}  // namespace qaru::personnel
