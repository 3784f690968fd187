// The payroll and period block as the accumulations window shows it, driven
// by script on both databases: typed codes checked against the rows that
// match them, the lookups, the copy of the first period into an empty last
// one, and the checks before a report.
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

QARU_DATABASE_TEST_SUITE(PayrollPeriodTest);

}  // namespace
}  // namespace qaru::accumulations
