#pragma once
// Display pictures: the format codes with which windows, report layouts and
// the comma-separated line show values. A picture is written with or without
// its leading "@" and in either letter case ("@n015.2" = "n015.2" = "N015.2").
//
//   sN            text in exactly N characters (cut, blank-padded)
//   n[-][0]W[.D][b]
//                 number right-aligned in W positions with D decimals,
//                 rounded halves away from zero; digits grouped by three
//                 with commas unless zero-filled ("0"); "b" blank when the
//                 shown value is zero; too wide a number fills with "#"
//   d6[sep]       date day/month/year with four-digit year; the separator
//                 is "/" unless given (".", "-", "/", "_" for a blank)
//   d12           date as eight digits year, month, day, no separator
//   t4[sep]       time hours:minutes:seconds; separator as for dates
//   p...p         pattern: "<" a digit, blank while leading zeros last,
//                 "#" a digit always shown, anything else as it stands
//
// The blank date and the blank time (0) show as empty text. An empty picture
// means none: the value's plain text.
#include <string>
#include <string_view>

#include "framework/runtime/value.hpp"

namespace qaru {

class Picture {
 public:
  enum class Kind { None, Text, Number, Date, Time, Pattern };
  enum class DateForm { DayMonthYear, YearMonthDayDigits };

  // Throws RuntimeError for a picture it does not know.
  static Picture parse(std::string_view text);
  // parse(text), kept per thread: a report formats the same few pictures for
  // every line, and reading the text again each time was a good part of the
  // formatting. The reference holds until the next cached() on this thread.
  static const Picture& cached(std::string_view text);

  std::string format(const Value& v) const;
  // format(v) without its leading and trailing blanks: what a page shows,
  // where the control's place and alignment stand in for the padding. A
  // number is laid out without the padding in the first place.
  std::string formatUnpadded(const Value& v) const;
  // Reads what a person typed into an entry with this picture: "31/12/2024"
  // under d6 gives that day's number, "1,234.50" under n12.2 gives 1234.5.
  // A blank entry gives 0 (or empty text under s). Throws RuntimeError with
  // a message for the person when the text does not fit the picture.
  Value deformat(std::string_view typed) const;

  Kind kind() const { return kind_; }
  // Characters a formatted value takes (0 for none and for empty dates).
  int width() const { return width_; }
  int decimals() const { return decimals_; }
  const std::string& text() const { return text_; }

 private:
  std::string formatNumber(double v, bool padded = true) const;
  // The number laid out in the picture's width from its digits (intDigits
  // at least one digit, fracDigits exactly decimals() digits); unpadded, the
  // blanks before it and a blank zero's blanks are left out.
  std::string layOutNumber(std::string_view intDigits, std::string_view fracDigits, bool negative,
                           bool zero, bool padded) const;
  std::string formatDate(double v) const;
  std::string formatTime(double v) const;
  std::string formatPattern(double v) const;
  Value deformatNumber(std::string_view typed) const;
  Value deformatDate(std::string_view typed) const;
  Value deformatTime(std::string_view typed) const;

  std::string text_;
  Kind kind_ = Kind::None;
  int width_ = 0;
  int decimals_ = 0;
  bool sign_ = false;
  bool zeroFill_ = false;
  bool blankZero_ = false;
  DateForm dateForm_ = DateForm::DayMonthYear;
  char separator_ = '/';
  std::string pattern_;
};

// Picture::cached(picture).format(v) in one call.
std::string formatPicture(std::string_view picture, const Value& v);
Value deformatPicture(std::string_view picture, std::string_view typed);

}  // namespace qaru
