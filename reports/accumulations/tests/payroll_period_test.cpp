// The payroll and period block as the accumulations window shows it, driven
// by script on both databases: typed codes checked against the rows that
// match them, the lookups, the copy of the first period into an empty last
// one, and the checks before a report.
#include "layouts/payroll_period_controls.hpp"
#include "reports/accumulations/payroll_period_block.hpp"
#include "reports/accumulations/tests/accumulations_fixture.hpp"
#include "reports/accumulations/win_acu.hpp"

namespace qaru::accumulations {
namespace {

class PayrollPeriodTest : public testing::AccumulationsTest {
 protected:
  void window(const std::string& steps) {
    run("window zebo:WinAcu\n" + steps + "press ?Close\n", zeboWinAcu);
  }
  std::string payroll() const {
    return dict::glo().tipo_nom.clipped() + "/" + dict::glo().clase_nom.clipped();
  }
  std::string first() const {
    const ModuleGlobals& g = glo();
    return g.ano_d.clipped() + "/" + g.mes_d.clipped() + "/" + g.prd_d.clipped();
  }
  std::string last() const {
    const ModuleGlobals& g = glo();
    return g.ano_h.clipped() + "/" + g.mes_h.clipped() + "/" + g.prd_h.clipped();
  }
};

TEST(PeriodKey, OrdersPeriodsAcrossTheYearEnd) {
  EXPECT_EQ(periodKey("2024", "1", "2"), "20240102");
  EXPECT_EQ(periodKey("2024", "01", "02"), "20240102");
  EXPECT_EQ(periodKey("", "", ""), "");
  EXPECT_LT(periodKey("2023", "12", "02"), periodKey("2024", "01", "01"));
  EXPECT_LT(periodKey("2024", "2", "1"), periodKey("2024", "10", "1"));
}

// A typed type: the payroll of the class shown when there is one, else the
// first payroll of that type; never a class another read left behind.
TEST_P(PayrollPeriodTest, ATypedTypeTakesAClassOfThatType) {
  dict::glo().clase_nom = "02";
  window("set ?GLO:TIPO_NOM Q\n");
  EXPECT_EQ(payroll(), "Q/02");
  dict::glo().clase_nom = "07";
  // The NOM buffer holds the monthly payroll read last: its class is not taken.
  dict::nom().payrollClassKey = "99";
  window("set ?GLO:TIPO_NOM Q\n");
  EXPECT_EQ(payroll(), "Q/01");
}

// An unknown type opens the payroll lookup: a choice sets type and class, a
// cancel keeps the typed type and the old class and puts the focus back.
TEST_P(PayrollPeriodTest, AnUnknownTypeOpensTheLookup) {
  dict::glo().tipo_nom = "Q";
  dict::glo().clase_nom = "02";
  window("set ?GLO:TIPO_NOM X\nwindow VIN:SLCNOM\nselect ?Browse:1 1\npress ?Select\n"
         "window zebo:WinAcu\n");
  EXPECT_EQ(payroll(), "M/01");
  window("set ?GLO:TIPO_NOM X\nwindow VIN:SLCNOM\npress ?Close\nwindow zebo:WinAcu\n");
  EXPECT_EQ(payroll(), "X/01");
}

// The payroll button: a cancelled lookup copies nothing.
TEST_P(PayrollPeriodTest, ACancelledPayrollLookupCopiesNothing) {
  dict::glo().tipo_nom = "Q";
  dict::glo().clase_nom = "02";
  dict::nom().payrollClassKey = "01";
  window("press ?CallLookup:2\nwindow VIN:SLCNOM\npress ?Close\nwindow zebo:WinAcu\n");
  EXPECT_EQ(payroll(), "Q/02");
  window("press ?CallLookup:2\nwindow VIN:SLCNOM\nselect ?Browse:1 1\npress ?Select\nwindow zebo:WinAcu\n");
  EXPECT_EQ(payroll(), "M/01");
}

// A typed year takes that year's periods of the payroll shown: the end's own
// month and period when the year has them, else its first period (first end)
// or its last (last end). The first end fills an empty last one, once.
TEST_P(PayrollPeriodTest, ATypedYearTakesThePeriodsOfThatYear) {
  chooseRange("", "", "", "", "", "");
  window("set ?GLO:ANO_D 2023\n");
  EXPECT_EQ(first(), "2023/12/01");
  EXPECT_EQ(last(), "2023/12/01");
  window("set ?GLO:ANO_H 2024\n");
  EXPECT_EQ(last(), "2024/02/01");
  glo().mes_d = "12";
  glo().prd_d = "02";
  window("set ?GLO:ANO_D 2023\n");
  EXPECT_EQ(first(), "2023/12/02");
  EXPECT_EQ(last(), "2024/02/01");
  // The accumulations window keeps no dates.
  EXPECT_EQ(glo().f_d, 0);
  EXPECT_EQ(glo().f_h, 0);
}

// A year the payroll has no period of opens the period lookup; cancelled, it
// copies nothing and the focus returns to the year.
TEST_P(PayrollPeriodTest, AnUnknownYearOpensThePeriodLookup) {
  chooseRange("2024", "01", "01", "2024", "01", "02");
  window("set ?GLO:ANO_D 2030\nwindow VIN:SLCCPR1\npress ?Close\nwindow zebo:WinAcu\n");
  EXPECT_EQ(first(), "2030/01/01");
  EXPECT_EQ(last(), "2024/01/02");
  // The lookup lists the payroll's periods: the first is December 2023's first.
  window("set ?GLO:ANO_D 2030\nwindow VIN:SLCCPR1\nselect ?Browse:1 1\npress ?Select\n"
         "window zebo:WinAcu\n");
  EXPECT_EQ(first(), "2023/12/01");
  EXPECT_EQ(last(), "2024/01/02");
}

// The period buttons: a choice sets the end (the first fills an empty last),
// a cancel copies nothing.
TEST_P(PayrollPeriodTest, ThePeriodButtons) {
  chooseRange("", "", "", "", "", "");
  window("press ?CallLookup:5\nwindow VIN:SLCCPR1\npress ?Close\nwindow zebo:WinAcu\n");
  EXPECT_EQ(first(), "//");
  EXPECT_EQ(last(), "//");
  window("press ?CallLookup:5\nwindow VIN:SLCCPR1\nselect ?Browse:1 2\npress ?Select\n"
         "window zebo:WinAcu\n");
  EXPECT_EQ(first(), "2023/12/02");
  EXPECT_EQ(last(), "2023/12/02");
  window("press ?CallLookup:6\nwindow VIN:SLCCPR1\nselect ?Browse:1 4\npress ?Select\n"
         "window zebo:WinAcu\n");
  EXPECT_EQ(first(), "2023/12/02");
  EXPECT_EQ(last(), "2024/01/02");
}

// "Informe" refuses an incomplete block and a range turned round, each with
// its message, and runs nothing.
TEST_P(PayrollPeriodTest, TheReportButtonChecksTheBlock) {
  glo().agrup_cpt_d = "G1";
  chooseRange("2024", "01", "01", "", "", "");
  window("press ?Button6\nmessage \" Parametros no definidos\" OK\n");
  chooseRange("2024", "01", "02", "2023", "12", "01");
  window("press ?Button6\nmessage \"El Periodo Desde es mayor que el Periodo Hasta\" OK\n");
  // A last period of a year alone is complete enough, but it stands before
  // every period of that year: only a later year passes, and the chooser opens.
  chooseRange("2024", "01", "01", "2024", "", "");
  window("press ?Button6\nmessage \"El Periodo Desde es mayor que el Periodo Hasta\" OK\n");
  chooseRange("2024", "01", "01", "2025", "", "");
  window("press ?Button6\nwindow Zebo:wincla\npress ?Cancel\nwindow zebo:WinAcu\n");
  dict::glo().clase_nom.clear();
  window("press ?Button6\nmessage \" Parametros no definidos\" OK\n");
}

// The member table: the employees-with-accumulations row disables what is
// chosen and keeps the dates; the overtime row waits while accepting all.
TEST(PayrollPeriodMembers, EachWindowHasItsRow) {
  EXPECT_EQ(winAcuMembers().check, PayrollPeriodCheck::Parameters);
  EXPECT_FALSE(winAcuMembers().keepsDates);
  EXPECT_TRUE(winEmpAcu18Members().disableAtOpening);
  EXPECT_EQ(winEmpAcu18Members().check, PayrollPeriodCheck::PayrollAndYears);
  EXPECT_TRUE(winExtrasMembers().skipChecksWhileAcceptingAll);
  EXPECT_TRUE(winHccMembers().disableClassAfterType);
  EXPECT_TRUE(winBcoMembers().keepsDates);
  EXPECT_EQ(layouts::payrollPeriodControlNames(winEmpAcu18Members().controls()).size(), 15u);
}

// A window of the block alone, on a member row of the caller's: its
// controls, a report button that runs the block's check, and a check box
// that shows or hides the block.
class BlockWindow : public ParameterWindow {
 public:
  explicit BlockWindow(const PayrollPeriodMembers& m)
      : ParameterWindow(def(m)), block_(*this, m) {}
  static inline bool ready = false;

 protected:
  void setUp() override { block_.opened(); }
  Level takeAccepted(Level level) override {
    if (auto handled = block_.takeAccepted()) return *handled;
    if (field() == win().number("?Report")) ready = block_.readyForReport();
    if (field() == win().number("?Shown")) block_.show(win().checked("?Shown"));
    return level;
  }

 private:
  static ParameterWindowDef def(const PayrollPeriodMembers& m) {
    static WindowLayout layout;
    layout = WindowLayout{.caption = "Bloque", .at = {0, 0, 220, 100}};
    layout.controls = layouts::payrollPeriodControls(m.controls()).all();
    layout.controls.push_back(ctl::button("?Report", "Informe", {20, 70, 50, 14}));
    layout.controls.push_back(ctl::check("?Shown", "Periodos", {90, 70, 50, 10}).values("1", "0"));
    layout.controls.push_back(ctl::button("?Close", "Salir", {150, 70, 50, 14}));
    ParameterWindowDef s;
    s.procedureName = "Test:Bloque";
    s.layout = &layout;
    appendBlockUses(s.uses);
    appendBlockLookups(s.lookups, m);
    s.closeButtons = {{"?Close", Response::Cancelled}};
    s.tables = {"NOM", "CPR"};
    return s;
  }
  PayrollPeriodBlock block_;
};

class BlockMembersTest : public PayrollPeriodTest {
 protected:
  // Runs the block's window and notes, at each step, which of the class,
  // first month and last month entries are enabled.
  std::vector<std::string> block(const PayrollPeriodMembers& m, const std::string& steps) {
    struct Noting : ScriptDriver {
      explicit Noting(ScriptDriver s) : ScriptDriver(std::move(s)) {}
      Event nextEvent(Window& top) override {
        if (equalTextNoCase(top.procedureName(), "Test:Bloque") && peek() && peek() != last) {
          last = peek();
          std::string v;
          for (const char* c : {layouts::kClaseNom, layouts::kMesD, layouts::kMesH})
            v += !top.visible(c) ? "-" : top.enabled(c) ? "E" : "D";
          seen.push_back(v);
        }
        return ScriptDriver::nextEvent(top);
      }
      const ScriptStep* last = nullptr;
      std::vector<std::string> seen;
    };
    Noting driver(ScriptDriver::fromText("window Test:Bloque\n" + steps + "press ?Close\n"));
    try {
      DriverScope scope(driver);
      runWindowProcedure<BlockWindow>(m);
      driver.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
    }
    return driver.seen;
  }
};

// The employees-with-accumulations row: the class disabled when the window
// opens with a type, an end's month and period once that end is set; the
// dates bound the range; its two messages, the last year required too.
TEST_P(BlockMembersTest, TheEmployeesWithAccumulationsRow) {
  chooseRange("", "", "", "", "", "");
  dict::glo().tipo_nom.clear();
  EXPECT_EQ(block(winEmpAcu18Members(), "set ?GLO:TIPO_NOM Q\nset ?GLO:ANO_D 2023\n"),
            (std::vector<std::string>{"EEE", "EEE", "EDD"}));
  EXPECT_EQ(first(), "2023/12/01");
  EXPECT_EQ(last(), "2023/12/01");
  EXPECT_EQ(glo().f_d, dateFromYmd(2023, 12, 1));
  EXPECT_EQ(glo().f_h, dateFromYmd(2023, 12, 15));
  // At the next opening the type and first year are given: class and first month disabled.
  EXPECT_EQ(block(winEmpAcu18Members(), "set ?GLO:ANO_H 2024\n"),
            (std::vector<std::string>{"DDE", "DDD"}));
  EXPECT_EQ(last(), "2024/02/01");
  EXPECT_EQ(glo().f_h, dateFromYmd(2024, 2, 15));
  glo().ano_h.clear();
  BlockWindow::ready = true;
  block(winEmpAcu18Members(), "press ?Report\nmessage \"Seleccione uno de los Tipos de Periodo\" OK\n");
  EXPECT_FALSE(BlockWindow::ready);
  dict::glo().clase_nom.clear();
  block(winEmpAcu18Members(), "press ?Report\nmessage \"Seleccione el tipo de nomina\" OK\n");
}

// The overtime and cost-history rows: the class disabled after the type;
// a blank end refused before a report over the range (the overtime row's
// as the accumulated concepts' is, the last year asked for); the cost-history
// window shows the block, required, or hides it.
TEST_P(BlockMembersTest, TheOvertimeAndCostHistoryRows) {
  chooseRange("2024", "01", "01", "", "", "");
  EXPECT_EQ(block(winExtrasMembers(), "set ?GLO:TIPO_NOM Q\npress ?Report\n"
                                      "message \"Seleccione uno de los Tipos de Periodo\" OK\n"),
            (std::vector<std::string>{"EEE", "DEE", "DEE"}));
  chooseRange("2024", "01", "01", "2024", "01", "02");
  BlockWindow::ready = false;
  block(winHccMembers(), "press ?Report\n");
  EXPECT_TRUE(BlockWindow::ready);
  EXPECT_EQ(block(winHccMembers(), "set ?Shown 0\nset ?Shown 1\n"),
            (std::vector<std::string>{"EEE", "---", "EEE"}));
}

QARU_DATABASE_TEST_SUITE(BlockMembersTest);

QARU_DATABASE_TEST_SUITE(PayrollPeriodTest);

}  // namespace
}  // namespace qaru::accumulations
