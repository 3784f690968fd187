// Captions by the kind of average, whole years cut down, and the salary sum
// that drops each employee's cents.
#include "reports/columnar/base_values.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qaru::columnar {
namespace {

// The kind must match in case, while trailing blanks are ignored: "Salario   " is taken as Salary
// and "salario" is not. "Ninguno" and an unknown kind share BaseValue::None, so only the title
// tells them apart.
TEST(AverageCaptions, ByKindComparedExactly) {
  struct Case {
    const char* kind;
    const char* title;
    const char* label;
    BaseValue base;
  };
  const Case cases[] = {
      {"Edades", "PROMEDIO POR EDAD", "Edad promedio por Columna:", BaseValue::Age},
      {"Salario", "PROMEDIO POR SALARIO", "Salario promedio por Columna:", BaseValue::Salary},
      {"Salario   ", "PROMEDIO POR SALARIO", "Salario promedio por Columna:", BaseValue::Salary},
      {"Antiguedad", "PROMEDIO POR AÑOS DE ANTIGUEDAD",
       "Años Ant. promedio por Columna:", BaseValue::Service},
      {"Ninguno", "SIN PROMEDIO", "", BaseValue::None},
      {"salario", "", "", BaseValue::None},
      {"", "", "", BaseValue::None},
  };
  for (const Case& c : cases) {
    const AverageCaptions a = averageCaptions(c.kind);
    EXPECT_EQ(a.title, c.title) << c.kind;
    EXPECT_EQ(a.label, c.label) << c.kind;
    EXPECT_EQ(a.base, c.base) << c.kind;
  }
}

TEST(WholeYears, CutDownAtTheYearsEdge) {
  const Date today = 80000;
  struct Case {
    int days;
    double perYear;
    int years;
  };
  // The quotient is cut toward zero, so 729 / 365 gives 1 and -400 / 365 gives -1, not -2. A year
  // of 0 days yields 0 instead of a division by zero.
  const Case cases[] = {{364, 365, 0}, {365, 365, 1}, {359, 360, 0}, {360, 360, 1},   {729, 365, 1},
                        {730, 365, 2}, {0, 365, 0},   {-1, 365, 0},  {-400, 365, -1}, {500, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(wholeYears(today - c.days, today, c.perYear), c.years) << c.days << "/" << c.perYear;
  }
  EXPECT_EQ(ageInYears(today - 364, today), 0);
  EXPECT_EQ(ageInYears(today - 365, today), 1);
  // These 14609 days tell a 365-day year from one of 365.25: the first gives 40, the second 39.99,
  // cut to 39.
  EXPECT_EQ(ageInYears(today - 365 * 40 - 9, today), 40);
}

TEST(SalarySum, DropsCentsAsItGrowsAndNeverWraps) {
  std::int64_t sum = 0;
  sum = addSalary(sum, 1000.75);
  EXPECT_EQ(sum, 1000);
  // The cut comes after each addition: 1000 + 2000.50 is kept as 3000, then 3000 + 999.99 as 3999.
  sum = addSalary(sum, 2000.50);
  EXPECT_EQ(sum, 3000);
  sum = addSalary(sum, 999.99);
  EXPECT_EQ(sum, 3999);
  // Beyond the 32-bit limit the sum goes on growing.
  EXPECT_EQ(addSalary(2147483000, 5000.5), 2147488000);
  const std::int64_t top = std::numeric_limits<std::int64_t>::max();
  // 1e19 is beyond what 64 bits hold, so the sum stops at the largest value.
  EXPECT_EQ(addSalary(top - 10, 1e19), top);
}

}  // namespace
}  // namespace qaru::columnar
