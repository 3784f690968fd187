#pragma once
// Text values with the width rules of the suite's records and globals:
// CString<N> holds at most N-1 characters, String<N> exactly N, blank-padded.
// Texts are UTF-8 in memory; widths count characters as the files store them
// (one byte each in Windows-1252), so a width cut never splits a character.
#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qaru {

// Drops trailing blanks (the CLIP of the suite's language).
std::string clip(std::string_view s);
std::string upper(std::string_view s);
std::string lower(std::string_view s);
// Number of characters (code points) of a UTF-8 text.
std::size_t charCount(std::string_view s);
// The first n characters of a UTF-8 text, and their length in bytes.
std::string leftChars(std::string_view s, std::size_t n);
std::size_t leftCharsLength(std::string_view s, std::size_t n);
// The n characters of a UTF-8 text that follow its first `from` characters
// (characters 3-4 are midChars(s, 2, 2)); fewer where the text ends.
std::string midChars(std::string_view s, std::size_t from, std::size_t n);
// Blank-pads or cuts to exactly n characters.
std::string padRight(std::string_view s, std::size_t n);

// Comparisons that ignore trailing blanks, exact and without regard to case.
int compareText(std::string_view a, std::string_view b);
int compareTextNoCase(std::string_view a, std::string_view b);
inline bool equalText(std::string_view a, std::string_view b) { return compareText(a, b) == 0; }
// compareTextNoCase(a, b) == 0, in one pass: names of fields and keys are
// looked up this way for every record a report reads.
bool equalTextNoCase(std::string_view a, std::string_view b);

namespace detail {
// to = from, through append where from lies outside to: the plain copy into
// the room to already has, without assign's general replacement.
inline void assignInPlace(std::string& to, std::string_view from) {
  const char* own = to.data();
  const std::less<const char*> before;
  if (!before(from.data(), own) && !before(own + to.size(), from.data())) {
    to.assign(from.data(), from.size());
    return;
  }
  to.clear();
  to.append(from.data(), from.size());
}
}  // namespace detail

// CSTRING(N): at most N-1 characters, cut on assignment.
template <std::size_t N>
class CString {
  static_assert(N >= 1);

 public:
  static constexpr std::size_t size = N;
  CString() = default;
  CString(std::string_view s) { assign(s); }
  CString(const char* s) { assign(s); }
  CString(const std::string& s) { assign(s); }
  CString& operator=(std::string_view s) { return assign(s); }
  CString& operator=(const char* s) { return assign(s); }
  CString& operator=(const std::string& s) { return assign(s); }
  CString& assign(std::string_view s) {
    // No more bytes than the width allows characters: nothing to cut. The
    // text goes into the room the value already has, which matters where
    // every row of a report is read into record buffers.
    detail::assignInPlace(value_, s.substr(0, s.size() <= N - 1 ? s.size() : leftCharsLength(s, N - 1)));
    return *this;
  }
  const std::string& str() const { return value_; }
  operator const std::string&() const { return value_; }
  std::string clipped() const { return clip(value_); }
  bool empty() const { return clip(value_).empty(); }
  void clear() { value_.clear(); }
  friend bool operator==(const CString& a, std::string_view b) { return equalText(a.value_, b); }
  friend bool operator==(const CString& a, const char* b) { return equalText(a.value_, b); }
  friend bool operator==(const CString& a, const CString& b) {
    return equalText(a.value_, b.value_);
  }

 private:
  std::string value_;
};

// STRING(N): exactly N characters, blank-padded, cut on assignment.
template <std::size_t N>
class String {
  static_assert(N >= 1);

 public:
  static constexpr std::size_t size = N;
  String() : value_(N, ' ') {}
  String(std::string_view s) { assign(s); }
  String(const char* s) { assign(s); }
  String(const std::string& s) { assign(s); }
  String& operator=(std::string_view s) { return assign(s); }
  String& operator=(const char* s) { return assign(s); }
  String& operator=(const std::string& s) { return assign(s); }
  String& assign(std::string_view s) {
    // padRight(s, N), made in the room the value already has.
    const std::size_t bytes = leftCharsLength(s, N);
    const std::size_t chars = charCount(s.substr(0, bytes));
    detail::assignInPlace(value_, s.substr(0, bytes));
    if (chars < N) value_.append(N - chars, ' ');
    return *this;
  }
  const std::string& str() const { return value_; }
  operator const std::string&() const { return value_; }
  std::string clipped() const { return clip(value_); }
  bool empty() const { return clip(value_).empty(); }
  void clear() { value_.assign(N, ' '); }
  friend bool operator==(const String& a, std::string_view b) { return equalText(a.value_, b); }
  friend bool operator==(const String& a, const char* b) { return equalText(a.value_, b); }
  friend bool operator==(const String& a, const String& b) {
    return equalText(a.value_, b.value_);
  }

 private:
  std::string value_;
};

}  // namespace qaru
