// The employee-groupings window and its three listings driven by script on
// both databases, through the grouping chooser: one line per assignment,
// grouped by grouping, the line counts, the salary caps, the ages, the
// status, the retired and visibility rules, the comma-separated lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "criteria/classification_catalog.hpp"
#include "frame/testing/module_testing.hpp"
#include "framework/report/format.hpp"
#include "framework/report/page_file.hpp"
#include "framework/runtime/cp1252.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/personnel/rpt_ogr_emp.hpp"
#include "reports/personnel/rpt_ogr_per.hpp"
#include "reports/personnel/rpt_ogr_sal.hpp"
#include "reports/personnel/win_ogr.hpp"
#include "reports/salary/tests/salary_fixture.hpp"

namespace qaru::personnel {
namespace {


class GroupingsTest : public salary::testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    if (IsSkipped()) return;
    using namespace dict;
    put(tnm(), tnmTable(), Tnm{"Q", "Quincenal", 2, 1, 1});
    put(tmt(), tmtTable(), Tmt{"01", "Incremento anual"});
    put(ctb(), ctbTable(), Ctb{"T1", "Término fijo"});
    put(ofi(), ofiTable(), Ofi{"", "O1", "Contador público"});
    put(agr(), agrTable(), Agr{"DEP", "Grupos deportivos"});
    put(agr(), agrTable(), Agr{"BRI", "Brigada de emergencia"});
    put(agd(), agdTable(), Agd{"DEP", "FUT", "Fútbol"});
    put(agd(), agdTable(), Agd{"DEP", "BAL", "Baloncesto"});
    put(agd(), agdTable(), Agd{"BRI", "PAU", "Primeros auxilios"});
    const Date now = today();
    // Arias has two assignments and two salary rows; Botero is paid every
    // fortnight and is one day short of forty; Cano is retired and Duque has
    // a status other than "R"; Erazo has no birth date and a payroll type
    // nobody knows; Fierro is hidden from the user.
    person("E01", "Arias Peña", "", now - 365 * 40, "M", 2000000, [](Emp& e) {
      e.tp_contr = "T1";
      e.oficio = "O1";
      e.formapago = "Consignación";
      e.docto_ident = "43111222";
      e.est_civil = "C";
      e.nro_hijos = 2;
      e.direccion = "Cra 43A # 1-50 Ñandú";
      e.f_antiguedad = dateFromYmd(2009, 8, 3);
    });
    put(hsl(), hslTable(), Hsl{"E01", dateFromYmd(2023, 1, 1), 1500000, "01"});
    person("E02", "Botero", "", now - 365 * 40 + 1, "Q", 1500000);
    person("E03", "Cano", "R", now - 365 * 30, "M", 1000000);
    person("E04", "Duque", "X", now - 365 * 30, "M", 1000000);
    person("E05", "Erazo", "", 0, "Z", 900000);
    person("E06", "Fierro", "", now - 365 * 30, "M", 1000000);
    for (const auto& [code, grouping, datum] :
         {std::tuple{"E01", "DEP", "FUT"}, std::tuple{"E01", "BRI", "PAU"},
          std::tuple{"E02", "DEP", "BAL"}, std::tuple{"E03", "DEP", "FUT"},
          std::tuple{"E04", "DEP", "BAL"}, std::tuple{"E05", "DEP", "BAL"},
          std::tuple{"E06", "DEP", "FUT"}})
      put(ogr(), ogrTable(), Ogr{code, grouping, datum});
    put(rvs(), rvsTable(), Rvs{"ANA", "E06", ""});
    // The grouping chooser's rows, the groupings all chosen.
    Queue<QclRecord>& q = dict::glo().qcl;
    q.free();
    criteria::addCatalog(q, criteria::groupingCatalog());
    for (std::size_t i = 1; i <= q.records(); ++i) {
      q.get(i);
      if (q.buffer().clasifica.clipped() != "Agrupacion") continue;
      q.buffer().cns = 1;
      q.buffer().desde = "A";
      q.buffer().hasta = "Z";
      q.put();
    }
    saved_ = winOgrCalls();
    auto keep = [this](auto report) {
      report.run();
      pages_.clear();
      for (const std::string& f : report.previewPages()) pages_.push_back(report::readPageFile(f));
      refused_ = report.recordsRefused();
      ++reports_;
    };
    winOgrCalls().salary = [keep] { keep(RptOgrSal()); };
    winOgrCalls().personal = [keep] { keep(RptOgrPer()); };
    winOgrCalls().company = [keep] { keep(RptOgrEmp()); };
  }
  void TearDown() override {
    if (!IsSkipped()) winOgrCalls() = saved_;
    SalaryFixture::TearDown();
  }
  // An employee whose last salary row is `salary`, on 1 January 2024.
  void person(const char* code, const char* surname, const char* status, Date born,
              const char* payroll, double salary, const std::function<void(dict::Emp&)>& more = {}) {
    staff(code, surname, "", status, "", {{dateFromYmd(2024, 1, 1), salary, "01"}},
          [&](dict::Emp& e) {
            e.f_nace = born;
            e.tipo_nom = payroll;
            if (more) more(e);
          });
  }
  void run(const std::string& script) {
    ScriptDriver driver = ScriptDriver::fromText(script);
    testkit::runScripted(driver, zeboWinOgr);
  }
  // From the window through the chooser to the listing of `kind`.
  std::string listing(const std::string& kind, const std::string& settings = "") {
    const std::string name = kind == "Salario"      ? "Zebo:RptOGRSal"
                             : kind == "Personales" ? "Zebo:RptOGRPer"
                                                    : "zebo:RptOGREmp";
    return "window Zebo:WinOGR\n" + settings + "set ?GLO:TIPO_INF " + kind + "\n" +
           "press ?OkButton\nwindow Zeb:Wincla\npress ?Button3\ndevice Archivo " + base() +
           "\nwindow " + name + "\npreview close\nwindow Zebo:WinOGR\npress ?Close\n";
  }
  // The lines as the program reads them (the stored file is in Windows-1252).
  std::vector<std::vector<std::string>> kwt() const {
    std::vector<std::vector<std::string>> out;
    for (const std::string& l : crlfLines(fromWindows1252(fileText(base() + ".kwt"))))
      out.push_back(commaFields(l));
    return out;
  }
  // The employee code and grouping of each line, by their fields in the line.
  std::vector<std::string> listed(std::size_t code, std::size_t grouping) const {
    std::vector<std::string> out;
    for (const auto& f : kwt()) out.push_back(f.at(code) + " " + f.at(grouping));
    return out;
  }
  // The texts of the first page, top to bottom and left to right.
  std::vector<std::string> texts() const {
    std::map<std::pair<int, int>, std::string> at;
    for (const report::PageItem& item : pages_.at(0).items)
      if (const auto* t = std::get_if<report::TextItem>(&item)) at[{t->y, t->x}] = t->text;
    std::vector<std::string> out;
    for (const auto& [where, text] : at) out.push_back(text);
    return out;
  }
  std::string textAt(int x, int y) const {
    for (const report::PageItem& item : pages_.at(0).items)
      if (const auto* t = std::get_if<report::TextItem>(&item))
        if (t->x == x && t->y == y) return t->text;
    return "<nada>";
  }

  WinOgrCalls saved_;
  std::vector<report::Page> pages_;
  long refused_ = 0;
  int reports_ = 0;
};

// One line per assignment in grouping order, the current salary with its
// monthly value and motive; the retired employees and Fierro, whom the user
// may not see, leave no trace.
TEST_P(GroupingsTest, TheSalaryListingLineByLine) {
  run(listing("Salario"));
  ASSERT_EQ(reports_, 1);
  const auto k = kwt();
  ASSERT_EQ(k.size(), 4u);
  EXPECT_EQ(k[0], (std::vector<std::string>{"000000000000001", "E01", "Arias Peña Nombre", "BRI",
                                            "2000000", "000002000000.00", "Incremento anual",
                                            "000000000000001", "01.01.2024", "Consignación"}));
  // Paid every fortnight: the monthly salary is twice the cycle's.
  EXPECT_EQ(k[2], (std::vector<std::string>{"000000000000003", "E02", "Botero Nombre", "DEP",
                                            "1500000", "000003000000.00", "Incremento anual",
                                            "000000000000001", "01.01.2024", ""}));
  // A payroll type nobody knows: a monthly salary of 0, and the line prints.
  EXPECT_EQ(k[3][1], "E05");
  EXPECT_EQ(k[3][5], "000000000000.00");
  EXPECT_EQ(listed(1, 3), (std::vector<std::string>{"E01 BRI", "E01 DEP", "E02 DEP", "E05 DEP"}));
  EXPECT_EQ(refused_, 1);
  EXPECT_EQ(dict::glo().orden.str(), "ogr:agrupacion");
  // The group heads with the grouping's description, each group's count
  // and the running count at the foot.
  const std::vector<std::string> t = texts();
  auto after = [&t](const std::string& label) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < t.size(); ++i)
      if (t[i] == label && i + 2 < t.size()) out.push_back(t[i + 1] + " " + t[i + 2]);
    return out;
  };
  EXPECT_EQ(after("NUMERO DE EMPLEADOS POR"), (std::vector<std::string>{"BRI 1", "DEP 3"}));
  EXPECT_EQ(after("ogr:agrupacion"), (std::vector<std::string>{"BRI Brigada de emergencia",
                                                               "DEP Grupos deportivos"}));
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[t.size() - 2], "Total de Empleados en General:");
  EXPECT_EQ(t.back(), "4");
  EXPECT_EQ(textAt(240 + 4198, 1417 + 229 + 21), "2,000,000.00");
  EXPECT_EQ(textAt(240 + 3531, 1417 + 229 + 21), "2,000,000");
}

TEST_P(GroupingsTest, TheCapsKeepTheMonthlySalariesWithinThemBoundsIncluded) {
  struct Case {
    std::string settings;
    std::vector<std::string> expected;
  } cases[] = {
      {"set ?GLO:CLASIFICA Tope Minimo\nset ?GLO:TOPE_MINIMO 2000000\n",
       {"E01 BRI", "E01 DEP", "E02 DEP"}},
      {"set ?GLO:CLASIFICA Tope Maximo\nset ?GLO:TOPE_MAXIMO 2000000\n",
       {"E01 BRI", "E01 DEP", "E05 DEP"}},
      {"set ?GLO:CLASIFICA Ambos\nset ?GLO:TOPE_MINIMO 2000000\nset ?GLO:TOPE_MAXIMO 3000000\n",
       {"E01 BRI", "E01 DEP", "E02 DEP"}},
      // The lower cap above the upper one passes the checks and lists nobody.
      {"set ?GLO:CLASIFICA Ambos\nset ?GLO:TOPE_MINIMO 3000000\nset ?GLO:TOPE_MAXIMO 2000000\n", {}},
      {"set ?GLO:CLASIFICA Ninguno\n", {"E01 BRI", "E01 DEP", "E02 DEP", "E05 DEP"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    if (c.expected.empty()) {
      std::string script = listing("Salario", c.settings);
      script.replace(script.find("preview close"), 13,
                     "message \"No hay registros que cumplan las condiciones del reporte\" OK");
      run(script);
      EXPECT_TRUE(kwt().empty());
      continue;
    }
    run(listing("Salario", c.settings));
    EXPECT_EQ(listed(1, 3), c.expected);
    // The line numbers run without gaps over the printed lines.
    EXPECT_EQ(kwt().back()[0], "00000000000000" + std::to_string(c.expected.size()));
  }
}

// The upper cap is asked for only where salary data use it.
TEST_P(GroupingsTest, AMissingUpperCapIsRefusedForSalaryDataOnly) {
  glo().tope_maximo = 0;
  for (const char* cap : {"Ambos", "Tope Maximo"}) {
    SCOPED_TRACE(cap);
    run(std::string("window Zebo:WinOGR\nset ?GLO:CLASIFICA ") + cap +
        "\npress ?OkButton\nmessage \"No esta definido el Tope Maximo\" OK\npress ?Close\n");
    EXPECT_EQ(reports_, 0);
  }
  run(listing("Empresa", "set ?GLO:CLASIFICA Ambos\n"));
  EXPECT_EQ(reports_, 1);
}

// Ages in years of 365 days: one day short of forty is 39; without a birth
// date the age is 0 and prints blank.
TEST_P(GroupingsTest, ThePersonalListing) {
  run(listing("Personales", "set ?GLO:CLASIFICA Ambos\n"));
  const auto k = kwt();
  ASSERT_EQ(k.size(), 4u);
  const Date now = today();
  EXPECT_EQ(k[0], (std::vector<std::string>{"000000000000001", "43111222", "Arias Peña Nombre",
                                            "BRI", report::formatValue("@d6.", Value(now - 365 * 40)),
                                            "000000000000040", "C", "000000000000002",
                                            "Cra 43A # 1-50 Ñandú", "000000000000001"}));
  EXPECT_EQ(k[2][5], "000000000000039");
  EXPECT_EQ(k[3][4], "");
  EXPECT_EQ(k[3][5], "000000000000000");
  // The age column: 40, 40, 39 and blank.
  const int body = 1406 + 271 + 21;
  EXPECT_EQ(textAt(188 + 4906, body), "40");
  EXPECT_EQ(textAt(188 + 3417, body), "BRI");
  const int dep = body - 21 + 208 + 250 + 271 + 21;  // after BRI's line, footer and DEP's head
  EXPECT_EQ(textAt(188 + 4906, dep + 208), "39");
  EXPECT_EQ(textAt(188 + 1198, dep + 2 * 208), "Erazo Nombre");
  EXPECT_EQ(textAt(188 + 4906, dep + 2 * 208), "<nada>");
}

// The status comes from the same reading as the retired rule: every status
// that is not blank is retired, so Duque ("X") prints "Retirado".
TEST_P(GroupingsTest, TheCompanyListingWithTheRetired) {
  run(listing("Empresa", "set ?GLO:RETIRADOS 1\n"));
  const auto k = kwt();
  ASSERT_EQ(k.size(), 6u);
  EXPECT_EQ(k[0], (std::vector<std::string>{"E01", "Arias Peña Nombre", "BRI", "03.08.2009",
                                            "Activo", "Término fijo", "Contador público",
                                            "000000000000001"}));
  std::vector<std::string> status;
  for (const auto& f : k) status.push_back(f[0] + " " + f[4]);
  EXPECT_EQ(status, (std::vector<std::string>{"E01 Activo", "E01 Activo", "E02 Activo",
                                              "E03 Retirado", "E04 Retirado", "E05 Activo"}));
  EXPECT_EQ(k[2][5], "");
  EXPECT_EQ(k[2][6], "");
  run(listing("Empresa"));
  EXPECT_EQ(listed(0, 4), (std::vector<std::string>{"E01 Activo", "E01 Activo", "E02 Activo",
                                                    "E05 Activo"}));
}

// A criterion on the salary history gives Arias one view row per salary
// change; each of her assignments is still one line.
TEST_P(GroupingsTest, OneLinePerAssignmentWhateverTheSalaryRows) {
  dict::glo().filtrado = "hsl:salario > 0";
  dict::glo().orden = "ogr:agrupacion";
  ScriptDriver driver = ScriptDriver::fromText("device Archivo " + base() +
                                               "\nwindow Zebo:RptOGRSal\npreview close\n");
  testkit::runScripted(driver, zeboRptOgrSal);
  EXPECT_EQ(listed(1, 3), (std::vector<std::string>{"E01 BRI", "E01 DEP", "E02 DEP", "E05 DEP"}));
  EXPECT_EQ(kwt()[0][4], "2000000");
}

// Each opening shows salary data without caps and no page break, whatever
// another feature left; the caps keep their amounts.
TEST_P(GroupingsTest, TheWindowOpensWithItsDefaults) {
  glo().salto = 1;
  glo().retirados = 1;
  glo().tipo_inf = "Empresa";
  glo().clasifica = "Ambos";
  glo().tope_minimo = 5;
  run("window Zebo:WinOGR\npress ?Close\n");
  EXPECT_EQ(glo().salto, 0);
  EXPECT_EQ(glo().retirados, 0);
  EXPECT_EQ(glo().tipo_inf.str(), "Salario");
  EXPECT_EQ(glo().clasifica.str(), "Ninguno");
  EXPECT_EQ(glo().tope_minimo, 5);
}

// The driver shows each window it is about to act on to `look`.
class Watch : public ScriptDriver {
 public:
  Watch(ScriptDriver steps, std::function<void(Window&)> look)
      : ScriptDriver(std::move(steps)), look_(std::move(look)) {}
  Event nextEvent(Window& top) override {
    look_(top);
    return ScriptDriver::nextEvent(top);
  }

 private:
  std::function<void(Window&)> look_;
};

// The rows another chooser left lack the grouping: the chooser starts from
// its own, the grouping and its datum last.
TEST_P(GroupingsTest, TheChooserOffersItsOwnRows) {
  Queue<QclRecord>& q = dict::glo().qcl;
  q.free();
  criteria::addCatalog(q, criteria::classificationCatalog());
  std::vector<std::string> offered;
  Watch driver(ScriptDriver::fromText("window Zebo:WinOGR\npress ?OkButton\nwindow Zeb:Wincla\n"
                                      "press ?Cancel\nwindow Zebo:WinOGR\npress ?Close\n"),
               [&](Window& top) {
                 if (top.procedureName() != "Zeb:Wincla" || !offered.empty()) return;
                 for (const QclRecord& r : q.rows()) offered.push_back(r.clasifica.clipped());
               });
  testkit::runScripted(driver, zeboWinOgr);
  ASSERT_EQ(offered.size(), 24u);
  EXPECT_EQ(offered[22], "Agrupacion");
  EXPECT_EQ(offered[23], "Dato");
  EXPECT_EQ(std::count(offered.begin(), offered.end(), "Fecha del Aumento"), 0);
  // Given up: the chain empties the list and no listing runs.
  EXPECT_EQ(q.records(), 0u);
  EXPECT_EQ(reports_, 0);
}

// The cap controls follow the data kind and the cap kind: a single cap entry
// stands between the two design rows, and without salary data the upper
// controls come down into the room of the cap list.
TEST_P(GroupingsTest, TheCapControlsFollowTheKinds) {
  struct Seen {
    bool kind, minimum, maximum;
    int minimumY, maximumY, tipoY, retiradosY;
    bool minimumRequired, maximumRequired;
  };
  std::vector<Seen> seen;
  Watch driver(ScriptDriver::fromText("window Zebo:WinOGR\n"
                                      "set ?GLO:CLASIFICA Tope Minimo\n"
                                      "set ?GLO:CLASIFICA Tope Maximo\n"
                                      "set ?GLO:CLASIFICA Ambos\n"
                                      "set ?GLO:TIPO_INF Personales\n"
                                      "press ?Close\n"),
               [&](Window& w) {
                 if (w.procedureName() != "Zebo:WinOGR") return;
                 seen.push_back({w.visible("?GLO:CLASIFICA"), w.visible("?GLO:TOPE_MINIMO"),
                                 w.visible("?GLO:TOPE_MAXIMO"),
                                 w.control("?GLO:TOPE_MINIMO").at.y,
                                 w.control("?GLO:TOPE_MAXIMO").at.y, w.control("?GLO:TIPO_INF").at.y,
                                 w.control("?GLO:RETIRADOS").at.y,
                                 w.control("?GLO:TOPE_MINIMO").required,
                                 w.control("?GLO:TOPE_MAXIMO").required});
               });
  testkit::runScripted(driver, zeboWinOgr);
  ASSERT_GE(seen.size(), 5u);
  auto is = [](const Seen& s, bool kind, bool minimum, bool maximum) {
    return s.kind == kind && s.minimum == minimum && s.maximum == maximum &&
           s.minimumRequired == minimum && s.maximumRequired == maximum;
  };
  EXPECT_TRUE(is(seen[0], true, false, false));  // "Ninguno"
  EXPECT_TRUE(is(seen[1], true, true, false));
  EXPECT_EQ(seen[1].minimumY, 59);
  EXPECT_TRUE(is(seen[2], true, false, true));
  EXPECT_EQ(seen[2].maximumY, 59);
  EXPECT_TRUE(is(seen[3], true, true, true));
  EXPECT_EQ(seen[3].minimumY, 53);
  EXPECT_EQ(seen[3].maximumY, 65);
  EXPECT_TRUE(is(seen.back(), false, false, false));
  EXPECT_EQ(seen.back().tipoY, 38);
  EXPECT_EQ(seen.back().retiradosY, 16);
  EXPECT_EQ(seen[0].tipoY, 23);
  // The cap kind is kept, and ignored by the personal data.
  EXPECT_EQ(glo().clasifica.str(), "Ambos");
}

QARU_DATABASE_TEST_SUITE(GroupingsTest);

}  // namespace
}  // namespace qaru::personnel
