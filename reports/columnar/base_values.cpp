/*
 * Supplies the arithmetic behind the column averages: which base value a kind selects, the whole
 * years between two dates, and a salary sum that stops at its limits.
 */
#include "reports/columnar/base_values.hpp"

#include <cmath>
#include <limits>

#include "framework/runtime/text.hpp"

namespace qaru::columnar {

AverageCaptions averageCaptions(std::string_view tipDat) {
  const std::string kind = clip(tipDat);
  if (kind == "Edades") return {"PROMEDIO POR EDAD", "Edad promedio por Columna:", BaseValue::Age};
  if (kind == "Salario") {
    return {"PROMEDIO POR SALARIO", "Salario promedio por Columna:", BaseValue::Salary};
  }
  if (kind == "Antiguedad") {
    return {"PROMEDIO POR AÑOS DE ANTIGUEDAD",
            "Años Ant. promedio por Columna:", BaseValue::Service};
  }
  if (kind == "Ninguno") return {"SIN PROMEDIO", "", BaseValue::None};
  return {};
}

std::int32_t wholeYears(Date from, Date to, double daysPerYear) {
  // Written as a negated test so that a NaN gives 0 too.
  if (!(daysPerYear > 0)) return 0;
  // For example, 1000 days at 365.25 a year are 2.74, cut to 2.
  const double years = std::trunc(static_cast<double>(to - from) / daysPerYear);
  return static_cast<std::int32_t>(years);
}

std::int64_t addSalary(std::int64_t sum, double salary) {
  const double total = std::trunc(static_cast<double>(sum) + salary);
  // Past what 64 bits hold the sum stays at the limit instead of wrapping.
  constexpr double kMax = 9.2e18;
  // A NaN total also lands here and is not above zero, so the old sum is kept.
  if (!(total < kMax)) return total > 0 ? std::numeric_limits<std::int64_t>::max() : sum;
  if (total <= -kMax) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(total);
}

}  // namespace qaru::columnar
