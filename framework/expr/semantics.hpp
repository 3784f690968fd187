#pragma once
// How the expression language compares and combines values; the evaluator
// and the SQL translation both follow these rules, so the database keeps the
// same rows the evaluator would.
//
// - Two texts compare byte by byte from the left with trailing blanks
//   ignored: "10" lies between "1" and "2", and letter case counts.
// - Two numbers compare as numbers (dates are day numbers).
// - A number and a text that reads wholly as a number (blanks, a sign,
//   digits with a point; a blank text reads as 0) compare as numbers, so a
//   date field against '80000' is a day-number range and an empty limit is
//   the blank date. Against any other text the number compares as its text.
#include <string>
#include <string_view>
#include <vector>

#include "framework/expr/syntax.hpp"
#include "framework/runtime/value.hpp"

namespace qaru::expr {

bool isNumericText(std::string_view s);
// -1, 0 or 1.
int compareValues(const Value& a, const Value& b);
// compareValues with a text on one side, read where it stands (a record's
// text field): compareValues(Value(text), b) and compareValues(a, Value(text)).
int compareTextWithValue(std::string_view text, const Value& b);
int compareValueWithText(const Value& a, std::string_view text);
bool compareHolds(CompareOp op, int comparison);
// The value of a listed function over its evaluated arguments.
Value callFunction(Function f, const std::vector<Value>& args);
// NaN and infinities read as 0, so every number compares and prints.
double finite(double v);

}  // namespace qaru::expr
