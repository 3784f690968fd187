/*
 * Pins down how numbers round, split into digits, turn into text and convert to integers. The
 * tests are mostly tables of input and expected result, with the input printed on failure. The
 * last one repeats a sample of them under a decimal-comma locale, since amounts must not change
 * with the desktop's settings.
 */
#include "framework/runtime/numeric.hpp"
#include "framework/runtime/value.hpp"
#include "framework/runtime/testing/decimal_comma_locale.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qaru;

TEST(Numeric, RoundsToTwoDecimalsHalvesAwayFromZero) {
  // The doubles nearest 1.005 and 2.675 lie slightly below the half, so plain binary rounding
  // would give 1.00 and 2.67. The expected 1.01 and 2.68 demand rounding of the decimal value as a
  // person reads it.
  struct {
    double in, out;
  } cases[] = {{10.5014, 10.50}, {2.7397, 2.74}, {1.005, 1.01},   {-1.005, -1.01},
               {2.675, 2.68},    {0.125, 0.13},  {-0.125, -0.13}, {1234.5, 1234.5},
               {0.004, 0},       {-0.004, 0},    {999.995, 1000}, {1e15 + 0.25, 1e15 + 0.25}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(round2(c.in), c.out) << c.in;
  // EXPECT_DOUBLE_EQ takes -0.0 and 0 as equal, so the sign needs its own check.
  EXPECT_FALSE(std::signbit(round2(-0.004)));
}

TEST(Numeric, RoundsToAStep) {
  // The result is a multiple of the step: with step 100, 149 goes to 100 and 150 to 200. A step of
  // 0 leaves the value as it is.
  struct {
    double in, step, out;
  } cases[] = {{1234.5, 1.0, 1235}, {-1234.5, 1.0, -1235}, {10.5014, 0.01, 10.50},
               {7.25, 0.5, 7.5},    {7.2, 0.5, 7.0},       {149, 100, 100},
               {150, 100, 200},     {3.3, 0, 3.3},         {2.675, kRoundingStep, 2.68}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(roundTo(c.in, c.step), c.out) << c.in << " " << c.step;
  EXPECT_DOUBLE_EQ(roundAmount(1000.0 / 3), 333.33);
}

TEST(Numeric, DecimalDigitsSplitTheRoundedValue) {
  DecimalDigits d = decimalDigits(-1234.567, 2);
  EXPECT_TRUE(d.negative);
  EXPECT_EQ(d.intDigits, "1234");
  EXPECT_EQ(d.fracDigits, "57");
  d = decimalDigits(0.00001, 0);
  EXPECT_EQ(d.intDigits, "0");
  EXPECT_EQ(d.fracDigits, "");
  // Rounding comes before the split, so the carry reaches the whole part: 9.999 becomes 10 and 00,
  // not 9 and 100.
  d = decimalDigits(9.999, 2);
  EXPECT_EQ(d.intDigits, "10");
  EXPECT_EQ(d.fracDigits, "00");
  // NaN reads as zero.
  d = decimalDigits(std::nan(""), 1);
  EXPECT_EQ(d.intDigits + "." + d.fracDigits, "0.0");
}

TEST(Numeric, DecimalDigitsOfWholeNumbers) {
  struct {
    double in;
    int decimals;
    bool negative;
    const char* intDigits;
    const char* fracDigits;
  } cases[] = {{0, 0, false, "0", ""},
               {-0.0, 2, false, "0", "00"},
               {1, 0, false, "1", ""},
               {-1, 2, true, "1", "00"},
               {2147483647, 0, false, "2147483647", ""},
               {999999999999999, 1, false, "999999999999999", "0"},
               {-123456789012345, 0, true, "123456789012345", ""},
               // Beyond 15 digits a value reads as its 15 significant digits.
               {1234567890123456, 0, false, "1234567890123460", ""},
               {1e15, 0, false, "1000000000000000", ""}};
  for (const auto& c : cases) {
    DecimalDigits d = decimalDigits(c.in, c.decimals);
    EXPECT_EQ(d.negative, c.negative) << c.in;
    EXPECT_EQ(d.intDigits, c.intDigits) << c.in;
    EXPECT_EQ(d.fracDigits, c.fracDigits) << c.in;
  }
}

TEST(Numeric, NumbersAsText) {
  struct {
    double in;
    const char* text;
  } cases[] = {{0, "0"},         {-0.0, "0"},       {1, "1"},
               {-42, "-42"},     {2.5, "2.5"},      {-0.125, "-0.125"},
               {999999999999999, "999999999999999"}, {-123456789012345, "-123456789012345"},
               {1e15, "1e+15"}, {std::nan(""), "0"}};
  // From 1e15 on the text takes exponent form, while decimalDigits still writes out its sixteen
  // digits.
  for (const auto& c : cases) EXPECT_EQ(textFromNumber(c.in), c.text) << c.in;
}

TEST(Numeric, RealToLongTruncatesTowardZero) {
  // Values beyond the 32-bit range stop at its nearest limit instead of wrapping.
  struct {
    double in;
    std::int32_t out;
  } cases[] = {{7.9, 7},
               {-7.9, -7},
               {0.999, 0},
               {1e12, std::numeric_limits<std::int32_t>::max()},
               {-1e12, std::numeric_limits<std::int32_t>::min()},
               {std::nan(""), 0}};
  for (const auto& c : cases) EXPECT_EQ(truncateToLong(c.in), c.out) << c.in;
}

TEST(Numeric, ByteArithmeticWraps) {
  // Modulo 256: 250 + 10 = 260 gives 4, and 3 - 5 = -2 gives 254.
  EXPECT_EQ(byteAdd(250, 10), 4);
  EXPECT_EQ(byteAdd(3, -5), 254);
  EXPECT_EQ(wrapByte(256), 0);
  EXPECT_EQ(wrapByte(-1), 255);
  // The fraction goes first, then the wrap: 257.9 becomes 257 and then 1; -1.5 becomes -1 and then
  // 255.
  EXPECT_EQ(truncateTo<std::uint8_t>(257.9), 1);
  EXPECT_EQ(truncateTo<std::uint8_t>(-1.5), 255);
}

// The toolkit takes the locale from the desktop, whose numbers may be written
// with a decimal comma: amounts still round, read and print with a point.
TEST(Numeric, NumbersReadAndWriteWithAPointUnderADecimalCommaLocale) {
  DecimalCommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma at hand";
  EXPECT_DOUBLE_EQ(round2(2.675), 2.68);
  EXPECT_DOUBLE_EQ(round2(-1234.5678), -1234.57);
  EXPECT_EQ(decimalDigits(1234.5678, 2).intDigits, "1234");
  EXPECT_EQ(decimalDigits(1234.5678, 2).fracDigits, "57");
  EXPECT_EQ(textFromNumber(1234.5), "1234.5");
  EXPECT_EQ(textFromNumber(-0.125), "-0.125");
  EXPECT_DOUBLE_EQ(numberFromText("1234.5"), 1234.5);
  // Leading blanks are skipped and reading stops at the first character that is not part of the
  // number.
  EXPECT_DOUBLE_EQ(numberFromText(" -0.25xyz"), -0.25);
  EXPECT_DOUBLE_EQ(Value("3.5").toNumber(), 3.5);
}
