/*
 * Checks the liquidation services against a real database prepared for each test. The first
 * fixture fills the tables that the system-variable, salary, factor, indemnity and level tests
 * read; the visibility test starts from an empty dictionary and adds its own rules. Many checks
 * look at the thread's record buffers after a call, because the row left there is part of the
 * answer.
 */
#include <gtest/gtest.h>

#include "framework/runtime/date.hpp"
#include "platform/dictionary/tables.hpp"
#include "framework/data/key_read_memory.hpp"
#include "platform/liquidation/record_visibility.hpp"
#include "platform/liquidation/salary_services.hpp"
#include "platform/liquidation/structure_levels.hpp"
#include "platform/liquidation/system_variables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"

namespace qaru::liquidation {
namespace {

using namespace qaru::dict;

class LiquidationServicesTest : public testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    if (IsSkipped()) return;
    // The value ends in a blank so that the expected "s" proves it comes back clipped.
    put(vsv(), vsvTable(), Vsv{"NomEstruAdm", "Estructura Administrativa", "Alfanumerica", "s "});
    put(hsl(), hslTable(), Hsl{"E1", dateFromYmd(2023, 1, 1), 1000, "01"});
    put(hsl(), hslTable(), Hsl{"E1", dateFromYmd(2024, 1, 1), 1200, "02"});
    put(hsl(), hslTable(), Hsl{"E1", dateFromYmd(2024, 6, 1), 1300, "03"});
    // A second employee after E1 gives the scan of E1's rows a row at which it must stop.
    put(hsl(), hslTable(), Hsl{"E2", dateFromYmd(2020, 1, 1), 900, "01"});
    put(jor(), jorTable(), Jor{"D", "Diurna", 1.0});
    put(jor(), jorTable(), Jor{"M", "Medio tiempo", 0.5});
    // A listed factor of 0 has to stay 0 and not be taken for a type that JOR lacks, which answers
    // 1.
    put(jor(), jorTable(), Jor{"X", "Sin pago", 0.0});
    put(tag(), tagTable(), Tag{"01", "Inferior a 10 SMMLV", 20});
    put(dtr(), dtrTable(), Dtr{"Ubicacion", "Ubicacion", 0});
    put(dtr(), dtrTable(), Dtr{"Sucursal", "Sucursales", 1});
  }
};

TEST_P(LiquidationServicesTest, SystemVariablesByName) {
  EXPECT_EQ(leerVsv("NomEstruAdm", 0, "Estructura Administrativa", "Alfanumerica", "N"), "s");
  EXPECT_EQ(leerVsv("NOMESTRUADM", 0, "", "", "N"), "s");
  EXPECT_EQ(leerVsv("NoExiste", 0, "", "", "N"), "N");
}

TEST_P(LiquidationServicesTest, CurrentSalaryRow) {
  emp() = {};
  emp().empleado = "E1";
  emp().f_ult_salar = dateFromYmd(2024, 1, 1);
  hsl() = {};
  EXPECT_EQ(oCnsHsl(), 0);
  EXPECT_EQ(hsl().salario, 1200);  // the row of the employee's current salary date

  emp().f_ult_salar = dateFromYmd(2022, 5, 5);  // no row carries it: the latest change
  EXPECT_EQ(oCnsHsl(), 0);
  EXPECT_EQ(hsl().salario, 1300);
  // The scan reads past E1's last row, so this shows that E1's copy was put back into the buffer.
  EXPECT_EQ(hsl().empleado, "E1");

  emp().empleado = "E2";
  // A zero date skips the dated read and goes straight to the scan.
  emp().f_ult_salar = 0;
  EXPECT_EQ(oCnsHsl(), 0);
  EXPECT_EQ(hsl().salario, 900);

  emp().empleado = "E3";
  EXPECT_NE(oCnsHsl(), 0);
  // E2's row was left here by the call before; an employee without history must clear it.
  EXPECT_EQ(hsl().salario, 0);
  EXPECT_TRUE(hsl().empleado.empty());
}

TEST_P(LiquidationServicesTest, WorkingDayFactors) {
  EXPECT_EQ(oFactor("D"), 1.0);
  EXPECT_EQ(oFactor("M"), 0.5);
  EXPECT_EQ(oFactor("X"), 0.0);
  EXPECT_EQ(oFactor("Z"), 1.0);
  EXPECT_EQ(oFactor(""), 1.0);
}

TEST_P(LiquidationServicesTest, IndemnityDays) {
  // The days of the first year; each further year adds the class's own
  // days, which the caller reads from the row left in the buffer.
  EXPECT_EQ(oTbTag("01", "I", 0, 0, 0, 0, 0, "0", 0, 3, 0), 30);
  EXPECT_EQ(tag().seniorityExtraYearDays, 20);
  EXPECT_EQ(oTbTag("01", "I", 0, 0, 0, 0, 0, "0", 0, 1, 0), 30);
  // Half a year gives 30 * 0.5 = 15 days, while 3 years above are capped at 1 and give 30.
  EXPECT_EQ(oTbTag("01", "I", 0, 0, 0, 0, 0, "0", 0, 0.5, 0), 15);
  EXPECT_EQ(oTbTag("01", "I", 0, 0, 0, 0, 0, "0", 0, 0, 0), 0);
  EXPECT_EQ(oTbTag("99", "I", 0, 0, 0, 0, 0, "0", 0, 3, 0), 0);
  EXPECT_TRUE(tag().seniorityClassCode.empty());
}

TEST_P(LiquidationServicesTest, StructureLevels) {
  EXPECT_EQ(verDtr("Sucursal", 0), "Sucursales");
  EXPECT_EQ(dtr().levelCompanyFlag, 1);
  EXPECT_EQ(verDtr("Ubicacion", 0), "Ubicacion");
  EXPECT_EQ(dtr().levelCompanyFlag, 0);
  EXPECT_EQ(verDtr("SUCURSAL", 0), "Sucursales");
  // The buffer holds the label as DTR spells it, not as the caller typed it.
  EXPECT_EQ(dtr().levelLabel, "Sucursal");
  EXPECT_EQ(verDtr("Apellido", 0), "");
  EXPECT_TRUE(dtr().levelLabel.empty());
  EXPECT_EQ(verDtr("", 0), "");
}

QARU_DATABASE_TEST_SUITE(LiquidationServicesTest);

// Runs without the fixture, and drops any database still named for this thread so that the key
// read has none to work on.
TEST(LiquidationServices, NoDatabaseIsAClearError) {
  dict::useDatabase(nullptr);
  try {
    oFactor("D");
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "No hay una base de datos abierta");
  }
}

}  // namespace
}  // namespace qaru::liquidation

namespace qaru::liquidation {
namespace {

class RecordVisibilityTest : public testing::DictionaryTest {};

TEST_P(RecordVisibilityTest, RestrictionsOfTheUser) {
  // The blank concept hides all of E1, while the next row hides only concept 100 of E2.
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{"ana", "E1", ""});
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{"ana", "E2", "100"});
  struct Case {
    const char* user;
    const char* employee;
    const char* conceptCode;
    std::uint8_t byConcept;
    std::uint8_t visible;
  };
  // E2 with concept 100 appears twice: hidden with byConcept 1, shown with 0, since the concept
  // rule is then not asked for. The luis case shows that ana's rules do not reach another user.
  const Case cases[] = {
      {"ana", "E1", "", 0, 0},    {"ana", "E1", "200", 1, 0}, {"ana", "E2", "100", 1, 0},
      {"ana", "E2", "200", 1, 1}, {"ana", "E2", "100", 0, 1}, {"luis", "E1", "", 0, 1},
      {"ana", "E3", "", 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(oVerSelfsv({c.user, c.employee, "", c.conceptCode}, 0, c.byConcept), c.visible)
        << c.user << " " << c.employee << " " << c.conceptCode;
  }
  // Inside a run (a key-read memory open) the same answers, the rules read once per user,
  // and a rule added under the memory is seen.
  data::KeyReadMemory run;
  for (const Case& c : cases) {
    EXPECT_EQ(oVerSelfsv({c.user, c.employee, "", c.conceptCode}, 0, c.byConcept), c.visible)
        << "in a run: " << c.user << " " << c.employee << " " << c.conceptCode;
  }
  // The last case of the loop asked for ana, so her rules, without E3, are already held for the
  // run. The 0 expected next requires them to be read again after this insert.
  put(dict::rvs(), dict::rvsTable(), dict::Rvs{"ana", "E3", ""});
  EXPECT_EQ(oVerSelfsv({"ana", "E3", "", ""}, 0, 0), 0);
}
QARU_DATABASE_TEST_SUITE(RecordVisibilityTest);

}  // namespace
}  // namespace qaru::liquidation
