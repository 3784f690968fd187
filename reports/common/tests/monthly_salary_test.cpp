#include "reports/common/monthly_salary.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "framework/data/key_read_memory.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"

namespace qaru::reports {
namespace {

using namespace qaru::dict;

class MonthlySalaryTest : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    if (IsSkipped()) return;
    put(tnm(), tnmTable(), Tnm{"Q", "Quincenal", 30, 2, 5});
    put(tnm(), tnmTable(), Tnm{"Z", "Sin factores", 30, 0, 5});
    put(tnm(), tnmTable(), Tnm{"T", "Tercios", 1, 3, 1});
    put(jor(), jorTable(), Jor{"D", "Diurna", 1});
    put(jor(), jorTable(), Jor{"X", "Sin pago", 0});
    put(hsl(), hslTable(), Hsl{"E1", 80000, 1000, "01"});
    emp() = {};
    emp().empleado = "E1";
    emp().f_ult_salar = 80000;
    emp().jornada = "D";
    emp().tipo_nom = "Q";
  }
};

TEST_P(MonthlySalaryTest, PerCycleSalaryToMonthly) {
  put(tmt(), tmtTable(), Tmt{"01", "Ingreso"});
  EXPECT_EQ(monthlySalary(), 3000);
  EXPECT_EQ(tnm().payrollTypeCode, "Q");
  EXPECT_EQ(hsl().salario, 1000);
  readRaiseMotive();
  EXPECT_EQ(tmt().motivo, "Ingreso");
  hsl().cod_motivo = "99";
  readRaiseMotive();
  EXPECT_TRUE(tmt().motivo.empty());
}

TEST_P(MonthlySalaryTest, PayrollTypeWithoutRowGivesZero) {
  emp().tipo_nom = "NO";
  const double s = monthlySalary();
  EXPECT_EQ(s, 0);
  EXPECT_FALSE(std::isnan(s));
  EXPECT_TRUE(tnm().payrollTypeCode.empty());
  emp().tipo_nom = "Z";  // divisors whose product is 0
  EXPECT_EQ(monthlySalary(), 0);
}

TEST_P(MonthlySalaryTest, NoSalaryRowOrZeroFactor) {
  emp().jornada = "X";
  EXPECT_EQ(monthlySalary(), 0);
  emp().jornada = "D";
  emp().empleado = "E9";
  EXPECT_EQ(monthlySalary(), 0);
  EXPECT_TRUE(hsl().empleado.empty());
}

TEST_P(MonthlySalaryTest, FractionKeptInTheFormulasGrouping) {
  emp().tipo_nom = "T";
  EXPECT_EQ(monthlySalary(), 1000.0 / 3.0 * 1.0 * 1.0);
  // The row the view delivered is used as it stands.
  hsl().salario = 10;
  emp().tipo_nom = "Q";
  EXPECT_EQ(monthlySalaryOfCurrentRow(), 30);
}

// A run keeps the payroll and working-day types it has read: each answer
// and each buffer must still be what a fresh read gives, whatever the
// record's codes and whatever was done to the buffers in between.
TEST_P(MonthlySalaryTest, ARunsKeptReadsGiveWhatAReadGives) {
  RunMonthlySalary salary;
  {
    data::KeyReadMemory memory;
    EXPECT_EQ(salary(), 3000);
    tnm() = {};
    jor() = {};
    EXPECT_EQ(salary(), 3000);
    EXPECT_EQ(tnm().payrollTypeDescription.str(), "Quincenal");
    EXPECT_EQ(jor().workingDayDescription.str(), "Diurna");
    emp().tipo_nom = "T";
    EXPECT_EQ(salary(), 1000.0 / 3.0);
    EXPECT_EQ(tnm().payrollTypeCode.str(), "T");
    emp().jornada = "X";  // factor 0
    EXPECT_EQ(salary(), 0);
    emp().jornada = "N";  // no such type: factor 1, buffer cleared
    EXPECT_EQ(salary(), 1000.0 / 3.0);
    jor().workingDayDescription = "otra";
    EXPECT_EQ(salary(), 1000.0 / 3.0);
    EXPECT_TRUE(jor().workingDayType.empty());
    EXPECT_TRUE(jor().workingDayDescription.empty());
    emp().tipo_nom = "NO";
    EXPECT_EQ(salary(), 0);
    EXPECT_TRUE(tnm().payrollTypeCode.empty());
    emp().tipo_nom = "Q";
    emp().jornada = "D";
    EXPECT_EQ(salary(), 3000);
    EXPECT_EQ(tnm().payrollTypeCode.str(), "Q");
    EXPECT_EQ(jor().workingDayFactor, 1);
  }
  // Without a memory open nothing is kept: a changed row shows at once.
  db().execute("UPDATE TNM SET MULTIPLICADOR = 60 WHERE TIPO_NOM = 'Q'");
  EXPECT_EQ(salary(), 6000);
  // A new run starts from the tables.
  salary.reset();
  {
    data::KeyReadMemory memory;
    EXPECT_EQ(salary(), 6000);
  }
}

// The kept reads belong to the memory they were made under: a new memory
// opened where the last one stood, or a row written under the open one,
// reads the tables again even when nobody forgot what was kept.
TEST_P(MonthlySalaryTest, KeptReadsHoldOnlyUnderTheirOwnMemory) {
  RunMonthlySalary salary;
  std::optional<data::KeyReadMemory> memory;  // the next memory at the same address
  memory.emplace();
  EXPECT_EQ(salary(), 3000);
  memory.reset();
  db().execute("UPDATE TNM SET MULTIPLICADOR = 60 WHERE TIPO_NOM = 'Q'");
  db().execute("UPDATE JOR SET FACTOR = 2 WHERE JORNADA = 'D'");
  memory.emplace();
  EXPECT_EQ(salary(), 12000);
  EXPECT_EQ(tnm().payrollTypeMultiplier, 60);
  EXPECT_EQ(jor().workingDayFactor, 2);
  emp().tipo_nom = "W";
  emp().jornada = "V";
  EXPECT_EQ(salary(), 0);
  put(tnm(), tnmTable(), Tnm{"W", "Semanal", 30, 2, 5});
  put(jor(), jorTable(), Jor{"V", "Variable", 3});
  EXPECT_EQ(salary(), 9000);
  EXPECT_EQ(tnm().payrollTypeDescription.str(), "Semanal");
  EXPECT_EQ(jor().workingDayDescription.str(), "Variable");
}

QARU_DATABASE_TEST_SUITE(MonthlySalaryTest);

TEST(MonthlySalaryFormula, Grouping) {
  EXPECT_EQ(monthlySalaryFormula(1000, 2, 5, 30, 1), 3000);
  // Divide by the product first, then multiply: the last bits follow that order.
  EXPECT_EQ(monthlySalaryFormula(0.7, 3, 7, 0.1, 3), 0.7 / (3.0 * 7.0) * 0.1 * 3.0);
  EXPECT_EQ(monthlySalaryFormula(1000, 0, 5, 30, 1), 0);
}

}  // namespace
}  // namespace qaru::reports
