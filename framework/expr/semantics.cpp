/*
 * Compares two values as texts or as numbers, and computes the language's functions over arguments
 * already evaluated. The three compare functions for values reduce a pair to a sign, which
 * compareHolds turns into the verdict of one operator. For a text against a number, isNumericText
 * decides which kind of comparison applies. Numbers pass through finite first, and the code keeps
 * no state between calls.
 */
#include "framework/expr/semantics.hpp"

#include <cmath>

#include "framework/runtime/date.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::expr {

double finite(double v) { return std::isfinite(v) ? v : 0.0; }

bool isNumericText(std::string_view s) {
  std::size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  while (n > i && s[n - 1] == ' ') --n;
  if (i == n) return true;
  // The digits must follow the sign directly, so "- 5" is not numeric. A sign or point alone fails
  // at the end for want of a digit.
  if (s[i] == '+' || s[i] == '-') ++i;
  bool digits = false, point = false;
  for (; i < n; ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

namespace {
int compareNumbers(double a, double b) {
  // NaN is neither less nor greater than anything, so without this step it would come out equal to
  // every number.
  a = finite(a);
  b = finite(b);
  return a < b ? -1 : (a > b ? 1 : 0);
}
}  // namespace

int compareValues(const Value& a, const Value& b) {
  if (a.isNumber() && b.isNumber()) return compareNumbers(a.toNumber(), b.toNumber());
  // Texts are compared where they stand: a filter compares codes per record.
  if (a.isText() && b.isText()) return compareText(a.textView(), b.textView());
  // Pairs of one kind have returned above, so exactly one side is a text: 7 equals "007" as a
  // number, but meets "7a" as text.
  const Value& text = a.isText() ? a : b;
  if (isNumericText(text.textView())) return compareNumbers(a.toNumber(), b.toNumber());
  return a.isText() ? compareText(a.textView(), b.toText()) : compareText(a.toText(), b.textView());
}

int compareTextWithValue(std::string_view text, const Value& b) {
  if (b.isText()) return compareText(text, b.textView());
  if (isNumericText(text)) return compareNumbers(numberFromText(text), b.toNumber());
  return compareText(text, b.toText());
}

int compareValueWithText(const Value& a, std::string_view text) {
  if (a.isText()) return compareText(a.textView(), text);
  if (isNumericText(text)) return compareNumbers(a.toNumber(), numberFromText(text));
  return compareText(a.toText(), text);
}

bool compareHolds(CompareOp op, int c) {
  switch (op) {
    case CompareOp::Eq: return c == 0;
    case CompareOp::Ne: return c != 0;
    case CompareOp::Lt: return c < 0;
    case CompareOp::Le: return c <= 0;
    case CompareOp::Gt: return c > 0;
    case CompareOp::Ge: return c >= 0;
  }
  return false;
}

namespace {
// Character positions count from 1; a negative start counts from the end.
Value sub(const std::string& s, double startArg, double lengthArg) {
  long long count = static_cast<long long>(charCount(s));
  double st = std::trunc(finite(startArg));
  double len = std::trunc(finite(lengthArg));
  // For six characters, start -2 becomes 6 - 2 + 1 = 5, the last but one.
  if (st < 0) st = static_cast<double>(count) + st + 1;
  if (st < 1) {
    // Positions before the first use up length: start 0 with length 3 yields the first two
    // characters.
    len += st - 1;
    st = 1;
  }
  if (len <= 0 || st > static_cast<double>(count)) return Value(std::string());
  std::size_t from = static_cast<std::size_t>(st) - 1;
  // Bounded before the cast, since converting a double beyond the integer's range is undefined.
  std::size_t take = static_cast<std::size_t>(std::fmin(len, static_cast<double>(count)));
  // The size of the left part turns a character position into a byte offset.
  std::string tail = s.substr(leftChars(s, from).size());
  return Value(leftChars(tail, take));
}

// Position (in characters) of the first occurrence of search in text,
// trying the positions start, start + step, ...; 0 when none.
Value instring(const std::string& search, const std::string& text, double stepArg, double startArg) {
  // The clamp keeps the cast defined and p += step free of overflow.
  auto whole = [](double v) { return static_cast<long long>(std::fmax(-1e15, std::fmin(1e15, std::trunc(finite(v))))); };
  long long step = whole(stepArg);
  long long start = whole(startArg);
  long long count = static_cast<long long>(charCount(text));
  // A step below 1 would keep the loop from advancing.
  if (search.empty() || step < 1) return Value(0);
  if (start < 1) start = 1;
  for (long long p = start; p <= count; p += step) {
    std::size_t at = leftChars(text, static_cast<std::size_t>(p - 1)).size();
    // Near the end the remainder is shorter than search and compares unequal. Searching "c" in
    // "abcabc" with step 2 tries 1, then finds it at 3.
    if (text.compare(at, search.size(), search) == 0) return Value(static_cast<double>(p));
    if (step > count) break;
  }
  return Value(0);
}
}  // namespace

Value callFunction(Function f, const std::vector<Value>& args) {
  switch (f) {
    case Function::Upper: return Value(upper(args[0].toText()));
    case Function::Lower: return Value(lower(args[0].toText()));
    case Function::Clip: return Value(clip(args[0].toText()));
    case Function::Abs: return Value(std::fabs(finite(args[0].toNumber())));
    case Function::Len: return Value(static_cast<double>(charCount(args[0].toText())));
    case Function::Sub: return sub(args[0].toText(), args[1].toNumber(), args[2].toNumber());
    case Function::Instring:
      // The step comes third and the start fourth; each defaults to 1.
      return instring(args[0].toText(), args[1].toText(), args.size() > 2 ? args[2].toNumber() : 1.0,
                      args.size() > 3 ? args[3].toNumber() : 1.0);
    case Function::Today: return Value(static_cast<double>(today()));
  }
  return Value(std::string());
}

}  // namespace qaru::expr
