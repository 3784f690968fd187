// The severance feature driven by script on both databases: the window and
// its checks, the chooser, the selection by data kind and partial box, the
// running number across groups, the totals, the actuarial rule and the
// comma-separated files.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "criteria/classification_catalog.hpp"
#include "frame/testing/module_testing.hpp"
#include "framework/report/page_file.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"
#include "reports/benefits/severance_report.hpp"
#include "reports/benefits/win_ces.hpp"

namespace qaru::benefits {
namespace {

namespace fs = std::filesystem;

// The expected figures follow a * b / 365 - balance - deduction: 730000 * 180 / 365 gives 360000,
// and 1000000 * 365 / 365 - 600000 - 100000 gives 300000. A result below zero is kept, and a
// negative balance adds to the payment: 0 + 50000 - 10000 is 40000.
TEST(RealPayments, AYearOf365DaysLessBalanceAndDeduction) {
  struct Case {
    double a, b, balance, deduction, expected;
  };
  for (const Case& c : {Case{1000000.0, 365, 600000.0, 100000.0, 300000.0},
                        Case{730000.0, 180, 0, 0, 360000.0},
                        Case{0, 0, 50000.0, 10000.0, -60000.0},
                        Case{0, 0, -50000.0, 10000.0, 40000.0},
                        Case{1000.0, 1, 0, 0, 1000.0 / 365.0}}) {
    EXPECT_DOUBLE_EQ(realPayments(c.a, c.b, c.balance, c.deduction), c.expected);
  }
}

// Each test starts with three employees, eight liquidations and a refilled chooser queue, drives
// the window through run() and reads back the file left at base(). Values pass between test,
// window and report through shared globals, so SetUp has to put them back to their defaults.
class SeveranceTest : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    // A skip raised in the base SetUp ends only that function, so this one must stop by itself
    // before it uses the database.
    if (IsSkipped()) return;
    scratch_.emplace("qc");
    dir_ = scratch_->dir();
    kwd() = ServiceGlobals{};
    testkit::signInWithEveryRight(db());
    requests() = RequestVariables{};
    glo() = ModuleGlobals{};
    using namespace dict;
    struct Staff {
      const char* code;
      const char* surname;
      const char* area;
      const char* status;
    };
    // Cano is retired: severance lists retired employees like any other.
    for (const Staff& s : {Staff{"E01", "Arias", "01", ""}, Staff{"E02", "Botero", "02", ""},
                           Staff{"E03", "Cano", "01", "R"}}) {
      Emp e;
      e.empleado = s.code;
      e.apellido = s.surname;
      e.nombre = "Nombre";
      e.area = s.area;
      e.estado = s.status;
      e.sexo = "F";
      e.f_antiguedad = dateFromYmd(2010, 2, 1);
      put(emp(), empTable(), e);
    }
    // The rows differ in what the selection looks at. With type C, status 3 is listed as Pagadas,
    // an empty status as Crédito and 1 as Contado. The status 2 row has no type, so A pagar finds
    // it only with the partial box, which the type P row of E02 needs as well. Status 9 matches
    // none of the kinds tested, and the 2023 row lies before the range.
    liquidation("E01", dateFromYmd(2024, 6, 30), "C", "3", 1000, 120);
    liquidation("E01", dateFromYmd(2024, 12, 31), "C", "3", -200, -24);
    liquidation("E02", dateFromYmd(2024, 3, 31), "P", "3", 300, 0);
    liquidation("E02", dateFromYmd(2024, 12, 31), "C", "", 500, 60);
    liquidation("E03", dateFromYmd(2024, 12, 31), "C", "1", 700, 84);
    liquidation("E03", dateFromYmd(2024, 11, 30), "", "2", 400, 48);
    liquidation("E02", dateFromYmd(2024, 10, 31), "C", "9", 50, 6);
    liquidation("E01", dateFromYmd(2023, 12, 31), "C", "3", 900, 108);
    dict::glo().qcl.free();
    criteria::addCatalog(dict::glo().qcl, criteria::classificationCatalog());
  }
  void TearDown() override {
    if (!IsSkipped()) {
      scratch_.reset();
      dict::glo().qcl.free();
    }
    DictionaryTest::TearDown();
  }
  void liquidation(const char* code, Date when, const char* type, const char* status,
                   double balance, double interest, double a = 0, double b = 0,
                   double deduction = 0) {
    dict::Ces c;
    c.empleado = code;
    c.f_liq = when;
    c.severanceType = type;
    c.severancePaymentStatus = status;
    c.ces_con = balance;
    c.int_con = interest;
    c.severanceFactorA = a;
    c.severanceFactorB = b;
    c.severanceDeduction = deduction;
    put(dict::ces(), dict::cesTable(), c);
  }
  // Marks the Area row as chosen with the given bounds, as a user would in the chooser. Queue
  // records count from 1, and the edited buffer reaches the queue only through put().
  void chooseArea(const char* from, const char* to) {
    criteria::QclQueue& q = dict::glo().qcl;
    for (std::size_t i = 1; i <= q.records(); ++i) {
      q.get(i);
      if (q.buffer().clasifica.clipped() != "Area") continue;
      q.buffer().cns = 1;
      q.buffer().desde = from;
      q.buffer().hasta = to;
      q.put();
    }
  }
  std::string base() const { return (dir_ / "C").string(); }
  // An exception from the driver or the procedure becomes a test failure with the transcript, and
  // the caller still goes on to its own checks.
  void run(const std::string& script, void (*procedure)() = zeboWinCes) {
    ScriptDriver driver(ScriptDriver::fromText(script));
    try {
      DriverScope scope(driver);
      procedure();
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
  }
  // From the window to the preview through the chooser.
  std::string reportScript(const std::string& settings, const char* report = "Zebo:RptSaldoCes",
                           bool chosen = false) {
    // The settings go between the dates and OK, and each must end in a newline or it runs into the
    // press. With chosen false the script expects the notice that no classification was given;
    // after chooseArea() that step must be left out.
    return "window Zebo:WinCes\nset ?GLO:FEC_D 01.01.2024\nset ?GLO:FEC_H 31.12.2024\n" +
           settings + "press ?OkButton\nwindow Zebo:wincla\npress ?Button3\n" +
           (chosen ? "" : "message \"No Indico Clasificacion\" OK\n") + "device Archivo " +
           base() + "\nwindow " + report + "\npreview close\nwindow Zebo:WinCes\npress ?Close\n";
  }
  std::vector<std::string> kwt() const { return crlfLines(fileText(base() + ".kwt")); }
  // Employee and date of each line.
  std::vector<std::string> picked() const {
    // Only text followed by a comma counts as a field; the lines end in one, so nothing is lost.
    // Field 4, counted from 0, is the date in the balance layout, which gives "E01 30.06.2024". In
    // the actuarial layout it is the real payment, so this helper does not fit there.
    std::vector<std::string> out;
    for (const std::string& l : kwt()) {
      std::vector<std::string> f;
      std::size_t s = 0;
      for (std::size_t e; (e = l.find(',', s)) != std::string::npos; s = e + 1)
        f.push_back(l.substr(s, e - s));
      out.push_back(f.at(0) + " " + f.at(4));
    }
    return out;
  }
  // Every text of the report's pages, in page order.
  static std::vector<std::string> texts(const reports::ModuleReport& r) {
    std::vector<std::string> out;
    for (const std::string& file : r.previewPages())
      for (const report::PageItem& item : report::readPageFile(file).items)
        if (const auto* t = std::get_if<report::TextItem>(&item)) out.push_back(t->text);
    return out;
  }
  // Looks inside one text item at a time and accepts a partial match: "-200" is also found in
  // "-200.00", and "1,200.00" would be found in "11,200.00".
  static bool shows(const std::vector<std::string>& texts, const std::string& t) {
    for (const std::string& s : texts)
      if (s.find(t) != std::string::npos) return true;
    return false;
  }

  // Optional so that it is created only once SetUp knows the test is not skipped.
  std::optional<testkit::ModuleScratch> scratch_;
  fs::path dir_;
};

// E02's paid liquidation of March is of type P and stays out while the partial box is clear.
// Amounts fill 15 characters with leading zeros, the minus sign taking the first place: -200
// becomes -00000000000200.
TEST_P(SeveranceTest, ListsThePaidLiquidationsOfTheRangeWithTheirSigns) {
  glo().salto = 1;  // left by another window
  run(reportScript(""));
  EXPECT_EQ(glo().salto, 0);
  EXPECT_EQ(dict::glo().filtrado.str(), " ces:f_liq >= glo:fec_d and ces:f_liq<= glo:fec_h");
  EXPECT_EQ(dict::glo().orden.str(), "ces:f_liq, ces:empleado");
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "E01,000000000001000,Arias Nombre,000000000000001,30.06.2024,"
                       "000000000000001,000000000000120,",
                       "E01,-00000000000200,Arias Nombre,000000000000001,31.12.2024,"
                       "000000000000002,-00000000000024,"}));
}

// Each data kind with the partial box: exactly the matching liquidations.
TEST_P(SeveranceTest, EachDataKindAndThePartialBox) {
  struct Case {
    const char* kind;
    bool partial;
    std::vector<std::string> picked;
  };
  const std::vector<Case> cases = {
      {"Pagadas", false, {"E01 30.06.2024", "E01 31.12.2024"}},
      {"Pagadas", true, {"E02 31.03.2024", "E01 30.06.2024", "E01 31.12.2024"}},
      {"Crédito", false, {"E02 31.12.2024"}},
      {"Contado", false, {"E03 31.12.2024"}},
      {"A pagar", false, {}},
      {"A pagar", true, {"E03 30.11.2024"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + (c.partial ? " +parciales" : ""));
    std::string script = reportScript(std::string("set ?GLO:INFORMACION ") + c.kind + "\n" +
                                      (c.partial ? "set ?GLO:PARCIALES 1\n" : ""));
    // Nothing selected: the run says so and shows no preview.
    if (c.picked.empty())
      script.replace(script.find("preview close"), 13,
                     "message \"No hay registros que cumplan las condiciones del reporte\" OK");
    // The cases share one output path, so the empty list for "A pagar" also shows that the E03
    // line of the "Contado" run does not remain in the file.
    run(script);
    EXPECT_EQ(picked(), c.picked);
  }
}

// Grouped by area: the number runs on across the groups; each group totals
// its rows and the absolute amounts, the page footer the whole report.
TEST_P(SeveranceTest, RunningNumberAcrossGroupsAndTotals) {
  // Area becomes the first sort key, so E02's March line follows E01's June and December lines; by
  // date alone it would come first.
  chooseArea("01", "02");
  run(reportScript("set ?GLO:PARCIALES 1\n", "Zebo:RptSaldoCes", true));
  EXPECT_EQ(dict::glo().filtrado.str(),
            " ces:f_liq >= glo:fec_d and ces:f_liq<= glo:fec_h And Emp:Area >= '01' AND "
            "Emp:Area <= '02'");
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Area,ces:f_liq, ces:empleado");
  std::vector<std::string> numbers;
  // A line ends in the running number, a comma, the interest and a comma: 15 + 1 + 15 + 1 = 32
  // characters, so the number is the first 15 of the last 32.
  for (const std::string& l : kwt()) numbers.push_back(l.substr(l.size() - 32, 15));
  EXPECT_EQ(picked(), (std::vector<std::string>{"E01 30.06.2024", "E01 31.12.2024", "E02 31.03.2024"}));
  EXPECT_EQ(numbers, (std::vector<std::string>{"000000000000001", "000000000000002",
                                               "000000000000003"}));

  // The same run on its own, to read its pages.
  glo().fec_d = dateFromYmd(2024, 1, 1);
  glo().fec_h = dateFromYmd(2024, 12, 31);
  // No window builds the filter here, so it is written by hand. The data kind and the partial box
  // stay as the scripted run left them: E02's partial 300 is needed for the total of 1000 + 200 +
  // 300 = 1,500.00.
  dict::glo().filtrado = std::string(kSeveranceDateCondition) + " And Emp:Area >= '01' AND Emp:Area <= '02'";
  dict::glo().orden = "Emp:Area";
  SeveranceReport r(SeveranceKind::Balance);
  {
    ScriptDriver driver(ScriptDriver::fromText("device Archivo " + base() +
                                               "\nwindow Zebo:RptSaldoCes\npreview close\n"));
    DriverScope scope(driver);
    r.run();
    driver.finish();
  }
  const std::vector<std::string> t = texts(r);
  EXPECT_TRUE(shows(t, "INFORME DEL SALDO DE LAS CESANTIAS"));
  EXPECT_TRUE(shows(t, "-200"));           // the detail keeps the sign
  EXPECT_TRUE(shows(t, "1,200.00"));       // area 01: |1000| + |-200|
  EXPECT_TRUE(shows(t, "144.00"));         // its interest: |120| + |-24|
  EXPECT_TRUE(shows(t, "1,500.00"));       // the whole report
  EXPECT_EQ(r.recordsRefused(), 0);
}

// Part of the actuarial calculation's figures: the real payments in the
// detail, the file and the totals.
TEST_P(SeveranceTest, ActuarialRealPayments) {
  db().execute("DELETE FROM CES");
  // After balance and interest come the two factors and the deduction. The payments are 300000 for
  // E01, 730000 * 180 / 365 = 360000 for E02 and 50000 - 10000 = 40000 for E03, 700000 together.
  // The absolute balances add up to 650000, where a signed sum would give 550000.
  liquidation("E01", dateFromYmd(2024, 6, 30), "C", "3", 600000, 0, 1000000, 365, 100000);
  liquidation("E02", dateFromYmd(2024, 6, 30), "C", "3", 0, 0, 730000, 180, 0);
  liquidation("E03", dateFromYmd(2024, 6, 30), "C", "3", -50000, 0, 0, 0, 10000);
  run(reportScript("set ?GLO:TIPO_INF Calculo Act. Ces.\n", "Zebo:RptCalActCes"));
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       "E01,000000000600000,Arias Nombre,000000000000001,000000300000.00,F,"
                       "01.02.2010,30.06.2024,000000000000001,",
                       "E02,000000000000000,Botero Nombre,000000000000001,000000360000.00,F,"
                       "01.02.2010,30.06.2024,000000000000002,",
                       "E03,-00000000050000,Cano Nombre,000000000000001,000000040000.00,F,"
                       "01.02.2010,30.06.2024,000000000000003,"}));

  glo().fec_d = dateFromYmd(2024, 1, 1);
  glo().fec_h = dateFromYmd(2024, 12, 31);
  glo().tipo_inf = "Calculo Act. Ces.";
  dict::glo().filtrado = kSeveranceDateCondition;
  // With the order left empty, the report has to supply its own: date first, then employee.
  dict::glo().orden.clear();
  SeveranceReport r(SeveranceKind::Actuarial);
  {
    ScriptDriver driver(ScriptDriver::fromText("device Archivo " + base() +
                                               "\nwindow Zebo:RptCalActCes\npreview close\n"));
    DriverScope scope(driver);
    r.run();
    driver.finish();
  }
  EXPECT_EQ(dict::glo().orden.str(), "ces:f_liq, ces:empleado");
  const std::vector<std::string> t = texts(r);
  EXPECT_TRUE(shows(t, "INFORME CALCULO ACTUARIAL CESANTIAS"));
  EXPECT_TRUE(shows(t, "300,000.00"));
  EXPECT_TRUE(shows(t, "360,000.00"));
  EXPECT_TRUE(shows(t, "700,000.00"));  // TOTAL PAGOS: signed real payments
  EXPECT_TRUE(shows(t, "650,000.00"));  // TOTAL CESANTIAS: absolute balances
  EXPECT_TRUE(shows(t, "-50,000") || shows(t, "-50000"));
}

// A liquidation of an employee the user may not see is in no output.
TEST_P(SeveranceTest, LiquidationsTheUserMayNotSeeAreLeftOut) {
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{"ANA", "E01", ""});
  // The partial box is needed here: without it the paid liquidations are only E01's, both hidden,
  // and no preview would open. E03 is missing because none of its rows is paid, not because of the
  // rights.
  run(reportScript("set ?GLO:PARCIALES 1\n"));
  EXPECT_EQ(picked(), (std::vector<std::string>{"E02 31.03.2024"}));
}

TEST_P(SeveranceTest, TheWindowChecksItsDates) {
  // Each refusal must leave the window open, since the same script goes on to change the dates and
  // press Close.
  run("window Zebo:WinCes\npress ?OkButton\n"
      "message \"No esta definido el rango de fechas\" OK\n"
      "set ?GLO:FEC_D 31.12.2024\n"
      "set ?GLO:FEC_H 01.01.2024\npress ?OkButton\n"
      "message \"La fecha Desde es mayor que la fecha Hasta\" OK\npress ?Close\n");
  EXPECT_FALSE(fs::exists(base() + ".kwt"));
  EXPECT_EQ(glo().fec_d, dateFromYmd(2024, 12, 31));
  // An empty to date takes the from date.
  glo().fec_h = 0;
  run("window Zebo:WinCes\nset ?GLO:FEC_D 15.03.2024\npress ?Close\n");
  EXPECT_EQ(glo().fec_h, dateFromYmd(2024, 3, 15));
  EXPECT_EQ(glo().tipo_inf.str(), "Saldo Cesantias");
  EXPECT_EQ(glo().informacion.str(), "Pagadas");
}

// TEST_P bodies run only through an instantiation, which this line supplies.
QARU_DATABASE_TEST_SUITE(SeveranceTest);

}  // namespace
}  // namespace qaru::benefits
