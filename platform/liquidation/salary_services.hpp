#pragma once
// The salary services of the payroll-liquidation library: the salary-history
// row that applies to an employee (O_CNSHSL), the multiplier of a working-day
// type (O_FACTOR) and the indemnity days of a seniority class (O_TBTAG).
#include <cstdint>
#include <string_view>

namespace qaru::liquidation {

// O_CNSHSL: with the employee in this thread's EMP buffer, loads into the HSL
// buffer the row that applies and answers 0; answers 1, leaving the buffer
// cleared, when the employee has no salary history. The row that applies is
// the one dated EMP:F_ULT_SALAR (the employee's current salary); when no row
// carries that date (a date not kept up to date), the latest change.
std::uint8_t oCnsHsl();

// O_FACTOR: the multiplier of the working-day type from JOR. A type that JOR
// does not list (a blank one included) is an ordinary working day: 1.
double oFactor(std::string_view workingDayType);

// O_TBTAG: the indemnity days of the seniority class for the first year of
// `years` of service, with the class's TAG row left in the TAG buffer
// (cleared when the class is unknown, and then 0 days): 30 days, in
// proportion below one year; no service gives 0. Each year beyond the first
// adds the class's SeniorityExtraYearDays, which the caller adds from that
// row. The kind, the five numbers, the text and the two bytes select
// other liquidations of the suite; the module only asks for indemnity ("I"),
// and any other kind gives 0 days as well.
double oTbTag(std::string_view seniorityClass, std::string_view kind, std::int32_t n1,
              std::int32_t n2, std::int32_t n3, std::int32_t n4, std::int32_t n5,
              std::string_view text, std::uint8_t flag1, double years, std::uint8_t flag2);

}  // namespace qaru::liquidation
