#pragma once
// A value as expressions, record fields and queue fields exchange it: a number
// (dates and times are day numbers and time counts) or a text.
#include <string>
#include <string_view>

namespace qaru {

class Value {
 public:
  enum class Kind { Number, Text };
  Value() = default;
  Value(double n) : kind_(Kind::Number), number_(n) {}
  Value(int n) : kind_(Kind::Number), number_(n) {}
  Value(long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}
  Value(long long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}
  Value(std::string s) : kind_(Kind::Text), text_(std::move(s)) {}
  Value(std::string_view s) : kind_(Kind::Text), text_(s) {}
  Value(const char* s) : kind_(Kind::Text), text_(s) {}

  Kind kind() const { return kind_; }
  bool isNumber() const { return kind_ == Kind::Number; }
  bool isText() const { return kind_ == Kind::Text; }
  // A text reads as the number its leading digits, sign and point spell
  // (blank or no digits is 0); a number writes without trailing zeros.
  double toNumber() const;
  std::string toText() const;
  // The text itself, without a copy; empty for a number.
  std::string_view textView() const { return text_; }
  // 0, 0.0 and a blank text are false.
  bool truthy() const;

 private:
  Kind kind_ = Kind::Number;
  double number_ = 0;
  std::string text_;
};

double numberFromText(std::string_view s);
std::string textFromNumber(double n);

}  // namespace qaru
