#include "framework/runtime/value.hpp"

#include <cmath>
#include <cstdio>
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
  return std::strtod(digits.c_str(), nullptr);
}

std::string textFromNumber(double n) {
  if (std::isnan(n) || std::isinf(n)) return "0";
  if (n == std::trunc(n) && std::fabs(n) < 1e15) {
    // Whole numbers are the common case (conditions give 1 and 0, codes and
    // counts): their digits without a printf. -0 reads as 0.
    const auto whole = static_cast<long long>(n);
    return std::to_string(whole);
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", n);
  return buf;
}

double Value::toNumber() const { return isNumber() ? number_ : numberFromText(text_); }
std::string Value::toText() const { return isText() ? text_ : textFromNumber(number_); }
bool Value::truthy() const { return isNumber() ? number_ != 0 : !clip(text_).empty(); }

}  // namespace qaru
