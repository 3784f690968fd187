#pragma once
// Number rules of the suite's records: rounding of amounts and years, BYTE
// arithmetic that wraps and REAL to integer conversion that truncates.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace qaru {

// The one rounding step of the whole system: amounts and years round to the
// cent. Every rounding goes through roundAmount so the choice lives here.
constexpr double kRoundingStep = 0.01;

// Decimal rounding with halves away from zero, done on the value as it would
// be written with 15 significant digits, so 1.005 rounds to 1.01 although the
// nearest double lies a hair below it.
double roundDecimals(double v, int decimals);
inline double round2(double v) {
  return roundDecimals(v, 2);
}
// Rounds to a multiple of step (0.01, 1.0, 0.5 ...), halves away from zero.
double roundTo(double v, double step);
inline double roundAmount(double v) {
  return roundTo(v, kRoundingStep);
}

// The decimal digits of |v| rounded to `decimals` places, halves away from
// zero: intDigits has no leading zeros ("0" for values below one), fracDigits
// has exactly `decimals` digits. negative is set only when a non-zero digit
// survives the rounding.
struct DecimalDigits {
  bool negative = false;
  std::string intDigits;
  std::string fracDigits;
  bool isZero() const;
};
DecimalDigits decimalDigits(double v, int decimals);

// REAL to an integer type truncates toward zero (the fraction is dropped,
// not rounded); out-of-range values stop at the type's limits, NaN gives 0.
// BYTE (uint8_t) wraps modulo 256 instead, as the suite's byte fields do.
template <class I>
I truncateTo(double v) {
  static_assert(std::is_integral_v<I>);
  if (std::isnan(v)) return 0;
  double t = std::trunc(v);
  if constexpr (std::is_same_v<I, std::uint8_t>) {
    if (std::isinf(t)) return 0;
    long long w = static_cast<long long>(std::fmod(t, 256.0));
    return static_cast<std::uint8_t>(w < 0 ? w + 256 : w);
  } else {
    if (t >= static_cast<double>(std::numeric_limits<I>::max()))
      return std::numeric_limits<I>::max();
    if (t <= static_cast<double>(std::numeric_limits<I>::min()))
      return std::numeric_limits<I>::min();
    return static_cast<I>(t);
  }
}
inline std::int32_t truncateToLong(double v) {
  return truncateTo<std::int32_t>(v);
}

// BYTE arithmetic: the result of any sum or difference kept modulo 256.
inline std::uint8_t wrapByte(long long v) {
  long long w = v % 256;
  return static_cast<std::uint8_t>(w < 0 ? w + 256 : w);
}
inline std::uint8_t byteAdd(std::uint8_t a, long long b) {
  return wrapByte(a + b);
}

}  // namespace qaru
