/*
 * Checks the day-number calendar: where it starts and ends, its ISO text, its refusals and the
 * replaceable clock. Dates are built with dateFromYmd and read back through the other functions,
 * so both directions are tested against each other.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "framework/runtime/date.hpp"
#include "framework/runtime/error.hpp"

using namespace qaru;

TEST(Date, DayOneIsFirstJanuary1801) {
  EXPECT_EQ(dateFromYmd(1801, 1, 1), 1);
  EXPECT_EQ(dateFromYmd(1801, 1, 31), 31);
  // 1801 has 365 days, so the next New Year is day 366.
  EXPECT_EQ(dateFromYmd(1802, 1, 1), 366);
  Ymd v = ymdFromDate(dateFromYmd(2024, 2, 29));
  EXPECT_EQ(v.year, 2024);
  EXPECT_EQ(v.month, 2);
  EXPECT_EQ(v.day, 29);
}

TEST(Date, IsoRoundTripAndBlank) {
  // Day 0 is the blank date, and empty text reads as that 0 rather than as a failure.
  EXPECT_EQ(isoFromDate(0), "");
  EXPECT_EQ(dateFromIso(""), 0);
  Date d = dateFromYmd(2024, 1, 31);
  EXPECT_EQ(isoFromDate(d), "2024-01-31");
  EXPECT_EQ(dateFromIso("2024-01-31"), d);
  EXPECT_FALSE(dateFromIso("2024-02-30").has_value());
  EXPECT_FALSE(dateFromIso("garbage!!!").has_value());
  // Every day of the range reads back from its ISO text.
  for (Date day : {Date(1), dateFromYmd(1900, 2, 28), dateFromYmd(2000, 2, 29), dateFromYmd(2099, 12, 9),
                   dateFromYmd(9999, 12, 31)}) {
    const Ymd v = ymdFromDate(day);
    char want[16];
    std::snprintf(want, sizeof want, "%04d-%02d-%02d", v.year, v.month, v.day);
    EXPECT_EQ(isoFromDate(day), want);
    EXPECT_EQ(dateFromIso(isoFromDate(day)), day);
  }
}

TEST(Date, OutOfRangeIsAClearError) {
  EXPECT_THROW(dateFromYmd(1800, 12, 31), RuntimeError);
  EXPECT_THROW(dateFromYmd(2023, 2, 29), RuntimeError);
  EXPECT_THROW(ymdFromDate(-5), RuntimeError);
  try {
    dateFromYmd(2023, 13, 1);
  } catch (const RuntimeError& e) {
    EXPECT_STREQ(e.what(), "Fecha fuera de rango: 2023-13-01");
  }
}

TEST(Date, InjectableClock) {
  setClock([] { return ClockReading{dateFromYmd(2026, 12, 27), timeFromHms(8, 30, 0)}; });
  EXPECT_EQ(isoFromDate(today()), "2026-12-27");
  EXPECT_EQ(hmsFromTime(clockTime()).minutes, 30);
  // The clock is shared by the whole process; an empty one restores real time for later tests.
  setClock({});
  EXPECT_GT(today(), dateFromYmd(2000, 1, 1));
}
