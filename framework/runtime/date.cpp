/*
 * Converts between calendar dates, ISO text, times of day and the integers that stand for them,
 * and reads the current date and time. Calendar arithmetic runs on days from 1970-01-01, and one
 * constant offset shifts these to and from day numbers. Dates are range-checked before conversion:
 * bad numbers throw, bad ISO text gives nullopt. Both clock functions share one reading path,
 * which prefers an installed source, guarded by a mutex, to the system clock.
 */
#include "framework/runtime/date.hpp"

#include <chrono>
#include <cstdio>
#include <mutex>

#include "framework/runtime/error.hpp"

namespace qaru {

namespace {
// Days from 1970-01-01 for a civil date (H. Hinnant's algorithm).
constexpr long daysFromCivil(int y, int m, int d) {
  // Years are counted from March, so a leap day falls at the end of its year. 1801-01-01 becomes
  // month 10 of year 1800: era 4, yoe 200, doy 306, doe 73354, result -61726.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = static_cast<unsigned>((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

Ymd civilFromDays(long z) {
  z += 719468;
  // Subtracting 146096 first makes the division round down for negative z, which keeps doe within
  // 0..146096.
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long y = static_cast<long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr long kEpochOffset = daysFromCivil(1801, 1, 1) - 1;  // so that 1801-01-01 is day 1

std::mutex clockMutex;
ClockSource clockSource;
}  // namespace

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

bool validYmd(int y, int m, int d) {
  return y >= kFirstYear && y <= kLastYear && m >= 1 && m <= 12 && d >= 1 &&
         d <= daysInMonth(y, m);
}

namespace {
// Does no checking: callers must have passed the same parts through validYmd.
Date validDate(int y, int m, int d) { return static_cast<Date>(daysFromCivil(y, m, d) - kEpochOffset); }
}  // namespace

Date dateFromYmd(int y, int m, int d) {
  if (!validYmd(y, m, d)) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "Fecha fuera de rango: %04d-%02d-%02d", y, m, d);
    throw RuntimeError(buf);
  }
  return validDate(y, m, d);
}

Ymd ymdFromDate(Date d) {
  if (d == 0) return {};
  Ymd v = d < 0 ? Ymd{} : civilFromDays(static_cast<long>(d) + kEpochOffset);
  if (d < 0 || v.year > kLastYear) throw RuntimeError("Fecha fuera de rango: dia " + std::to_string(d));
  return v;
}

int dayOfWeek(Date d) {
  long days = static_cast<long>(d) + kEpochOffset;  // days since 1970-01-01, a Thursday
  // The remainder keeps the sign of the dividend, and days before 1970 are negative: day 1 gives
  // -61722 % 7 = -3, raised to 4, a Thursday.
  long w = (days + 4) % 7;
  return static_cast<int>(w < 0 ? w + 7 : w);
}

int wholeYearsBetween(Date from, Date to) {
  Ymd a = ymdFromDate(from), b = ymdFromDate(to);
  int years = b.year - a.year;
  // From 2000-02-29 to 2001-02-28 is still 0 years; the first year is complete on 2001-03-01.
  if (b.month < a.month || (b.month == a.month && b.day < a.day)) --years;
  return years;
}

std::string isoFromDate(Date d) {
  if (d == 0) return {};
  Ymd v = ymdFromDate(d);
  if (v.year < 0 || v.year > 9999) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", v.year, v.month, v.day);
    return buf;
  }
  // Dates go to the database with every key read and row written: their
  // digits are placed by hand rather than through a printf.
  std::string s = "0000-00-00";
  auto put = [&s](std::size_t end, int value, int digits) {
    for (int i = 0; i < digits; ++i, value /= 10) s[end - static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
  };
  put(3, v.year, 4);
  put(6, v.month, 2);
  put(9, v.day, 2);
  return s;
}

std::optional<Date> dateFromIso(std::string_view s) {
  if (s.empty()) return 0;
  // Only the first ten characters are read, so anything after the date is ignored.
  if (s.size() < 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
  auto num = [&](std::size_t pos, std::size_t len) -> int {
    int v = 0;
    for (std::size_t i = pos; i < pos + len; ++i) {
      // -1 is outside the ranges validYmd accepts, so a stray character ends as nullopt.
      if (s[i] < '0' || s[i] > '9') return -1;
      v = v * 10 + (s[i] - '0');
    }
    return v;
  };
  int y = num(0, 4), m = num(5, 2), d = num(8, 2);
  if (!validYmd(y, m, d)) return std::nullopt;
  return validDate(y, m, d);
}

Time timeFromHms(int h, int m, int s, int cs) {
  // The added 1 keeps midnight (1) apart from the blank time 0; 23:59:59.99 gives 8640000. The
  // parts are not range-checked.
  return static_cast<Time>(((h * 60 + m) * 60 + s) * 100 + cs + 1);
}

Hms hmsFromTime(Time t) {
  if (t <= 0) return {};
  int v = t - 1;
  Hms r;
  r.hundredths = v % 100;
  v /= 100;
  r.seconds = v % 60;
  v /= 60;
  r.minutes = v % 60;
  r.hours = v / 60;
  return r;
}

void setClock(ClockSource source) {
  std::lock_guard lock(clockMutex);
  clockSource = std::move(source);
}

namespace {
ClockReading readClock() {
  {
    std::lock_guard lock(clockMutex);
    // The source runs with the mutex held, so it must not call setClock, today or clockTime, which
    // lock it again.
    if (clockSource) return clockSource();
  }
  auto now = std::chrono::system_clock::now();
  std::time_t tt = std::chrono::system_clock::to_time_t(now);
  // Reports ask for the day once per record: within one second the local
  // calendar reading is the same, and it is made once.
  thread_local std::time_t lastSecond = -1;
  thread_local std::tm local{};
  thread_local Date day = 0;
  if (tt != lastSecond) {
    localtime_r(&tt, &local);
    day = dateFromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // Set last: if dateFromYmd throws, the next call converts again instead of returning the day
    // of an earlier second.
    lastSecond = tt;
  }
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  return {day, timeFromHms(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms.count() / 10))};
}
}  // namespace

Date today() { return readClock().date; }
Time clockTime() { return readClock().time; }

}  // namespace qaru
