#pragma once
// Day numbers and times of day as the suite's records hold them.
// A date is a LONG day number: day 1 is 1 January 1801, 0 is the blank date.
// A time is a LONG count of hundredths of a second since midnight, plus one;
// 0 is the blank time.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qaru {

using Date = std::int32_t;
using Time = std::int32_t;

struct Ymd {
  int year = 0;
  int month = 0;
  int day = 0;
};

constexpr int kFirstYear = 1801;
constexpr int kLastYear = 9999;

bool isLeapYear(int year);
int daysInMonth(int year, int month);
bool validYmd(int year, int month, int day);

// Throws RuntimeError for a date outside 1 January 1801 .. 31 December 9999.
Date dateFromYmd(int year, int month, int day);
// The blank date 0 gives {0,0,0}; a day before 1801 or after 9999 throws RuntimeError.
Ymd ymdFromDate(Date d);
// Day of week, 0 = Sunday.
int dayOfWeek(Date d);
// Age in whole years between two dates (birthday counted on its day).
int wholeYearsBetween(Date from, Date to);

// ISO text "YYYY-MM-DD" as the databases store dates; blank date <-> "".
std::string isoFromDate(Date d);
// nullopt for malformed text; "" gives 0.
std::optional<Date> dateFromIso(std::string_view iso);

Time timeFromHms(int hours, int minutes, int seconds, int hundredths = 0);
struct Hms {
  int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};
Hms hmsFromTime(Time t);

// Today and now come from one clock that tests can fix.
struct ClockReading {
  Date date = 0;
  Time time = 0;
};
using ClockSource = std::function<ClockReading()>;
void setClock(ClockSource source);  // an empty source restores the system clock
Date today();
Time clockTime();

}  // namespace qaru
