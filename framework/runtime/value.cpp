#include "framework/runtime/value.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "framework/runtime/text.hpp"

namespace qaru {

double numberFromText(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  std::string digits;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) digits.push_back(s[i++]);
  bool point = false, any = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
      any = true;
    } else if (c == '.' && !point) {
      digits.push_back(c);
      point = true;
    } else {
      break;
    }
  }
  if (!any) return 0;
  // Read with a point whatever locale the process runs in.
  const bool negative = digits[0] == '-';
  const std::size_t from = digits[0] == '-' || digits[0] == '+' ? 1 : 0;
  double n = 0;
  if (std::from_chars(digits.data() + from, digits.data() + digits.size(), n).ec == std::errc::result_out_of_range) {
    // Beyond what a double holds, or too small for one: as strtod reads it.
    return std::strtod(digits.c_str(), nullptr);
  }
  return negative ? -n : n;
}

std::string textFromNumber(double n) {
  if (std::isnan(n) || std::isinf(n)) return "0";
  if (n == std::trunc(n) && std::fabs(n) < 1e15) {
    // Whole numbers are the common case (conditions give 1 and 0, codes and
    // counts): their digits without a printf. -0 reads as 0.
    const auto whole = static_cast<long long>(n);
    return std::to_string(whole);
  }
  // As printf's "%.15g" writes it in the C locale: a number's text reads
  // back as the same number whatever locale the process runs in.
  char buf[64];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, n, std::chars_format::general, 15).ptr);
}

double Value::toNumber() const { return isNumber() ? number_ : numberFromText(text_); }
std::string Value::toText() const { return isText() ? text_ : textFromNumber(number_); }
bool Value::truthy() const { return isNumber() ? number_ != 0 : !clip(text_).empty(); }

}  // namespace qaru
