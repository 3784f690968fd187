/*
 * Answers payroll questions with key reads through this thread's record buffers: oCnsHsl takes its
 * employee from EMP, and the row found in HSL, JOR or TAG stays there for the caller. Each buffer
 * is cleared before its key is primed, so nothing of an earlier row enters the search.
 */
#include "platform/liquidation/salary_services.hpp"

#include <algorithm>
#include <optional>

#include "framework/runtime/text.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru::liquidation {

namespace {
constexpr double kFirstYearDays = 30.0;
}

std::uint8_t oCnsHsl() {
  const dict::Emp& e = dict::emp();
  dict::Hsl& h = dict::hsl();
  data::FileManager& hsl = dict::fileOf(dict::hslTable());
  const std::string employee = e.empleado.clipped();
  if (e.f_ult_salar != 0) {
    h = {};
    h.empleado = employee;
    h.f_aumento = e.f_ult_salar;
    if (hsl.fetch("HSLLLAVE")) return 0;
  }
  // The employee's rows in date order; the last one is the latest change.
  h = {};
  h.empleado = employee;
  hsl.set("HSLLLAVE");
  // Each next() overwrites h, and the read that ends the loop may have brought another employee's
  // row, so the last match is kept apart and put back.
  std::optional<dict::Hsl> latest;
  while (hsl.next() && equalText(h.empleado.str(), employee)) latest = h;
  h = latest.value_or(dict::Hsl{});
  return latest ? 0 : 1;
}

double oFactor(std::string_view workingDayType) {
  dict::Jor& j = dict::jor();
  j = {};
  j.workingDayType = workingDayType;
  if (!dict::fileOf(dict::jorTable()).fetch("JORLLAVE")) return 1.0;
  return j.workingDayFactor;
}

double oTbTag(std::string_view seniorityClass, std::string_view kind, std::int32_t, std::int32_t,
              std::int32_t, std::int32_t, std::int32_t, std::string_view, std::uint8_t,
              double years, std::uint8_t) {
  dict::Tag& t = dict::tag();
  t = {};
  t.seniorityClassCode = seniorityClass;
  // The row is read before kind and years are tested, so TAG is filled even when those give 0
  // days.
  if (!dict::fileOf(dict::tagTable()).fetch("TAGLLAVE")) return 0;
  if (!equalTextNoCase(kind, "I") || years <= 0) return 0;
  return kFirstYearDays * std::min(years, 1.0);
}

}  // namespace qaru::liquidation
