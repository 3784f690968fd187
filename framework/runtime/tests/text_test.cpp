#include <gtest/gtest.h>

#include "framework/runtime/text.hpp"

using namespace qaru;

TEST(Text, CStringCutsToNMinusOne) {
  CString<5> c = "ABCDEFG";
  EXPECT_EQ(c.str(), "ABCD");
  CString<5> a = "Añoxyz";  // widths count characters, not bytes
  EXPECT_EQ(a.str(), "Añox");
  // Reassigning a value from itself or from a part of itself.
  CString<8> r = "ñandú";
  r = r.str();
  EXPECT_EQ(r.str(), "ñandú");
  r = std::string_view(r.str()).substr(2);
  EXPECT_EQ(r.str(), "andú");
  CString<3> cut = "ñá";  // four bytes, two characters: fits
  EXPECT_EQ(cut.str(), "ñá");
  cut = "ññ1";
  EXPECT_EQ(cut.str(), "ññ");
}

// A text assigned from a piece of itself (a routine shifting a code left)
// keeps the piece, not what the assignment has already overwritten.
TEST(Text, AssignedFromItsOwnText) {
  CString<8> c = "abcdef";
  c = std::string_view(c.str()).substr(2);
  EXPECT_EQ(c.str(), "cdef");
  c = c.str();
  EXPECT_EQ(c.str(), "cdef");
  String<6> s = "abcd";
  s = std::string_view(s.str()).substr(1, 2);
  EXPECT_EQ(s.str(), "bc    ");
  s = s.str().substr(0, 1) + "ñandú!";
  EXPECT_EQ(s.str(), "bñandú");
}

// Cuts count characters: an accented letter is never split or taken for two.
TEST(Text, LeftAndMiddleCharacters) {
  struct Case {
    const char* text;
    std::size_t from, n;
    const char* left;  // leftChars(text, n)
    const char* mid;   // midChars(text, from, n)
  };
  const Case cases[] = {
      {"0102", 2, 2, "01", "02"},       {"ñá12", 2, 2, "ñá", "12"}, {"Añ", 1, 2, "Añ", "ñ"},
      {"01", 2, 2, "01", ""},           {"", 0, 3, "", ""},         {"abc", 5, 1, "a", ""},
      {"MUÑOZ Ñ", 5, 2, "MU", " Ñ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(leftChars(c.text, c.n), c.left) << c.text;
    EXPECT_EQ(midChars(c.text, c.from, c.n), c.mid) << c.text;
  }
}

TEST(Text, StringPadsAndCuts) {
  String<4> s = "ab";
  EXPECT_EQ(s.str(), "ab  ");
  s = "abcdef";
  EXPECT_EQ(s.str(), "abcd");
  EXPECT_TRUE(s == "abcd   ");
}

TEST(Text, ComparisonsIgnoreTrailingBlanks) {
  struct Case {
    const char *a, *b;
    int exact, noCase;
  } cases[] = {
      {"abc", "abc   ", 0, 0}, {"abc", "ABC", 1, 0}, {"10", "2", -1, -1},
      {"", "   ", 0, 0},       {"ñu", "ÑU", 1, 0},  {"a", "ab", -1, -1},
      {"Emp:Area", "EMP:AREA ", 1, 0}, {"b", "A", 1, 1}, {"_", "a", -1, 1},
      {"a_", "A^", 1, 1}, {"ab c", "AB", 1, 1}, {"ñ", "z", 1, 1},
      {"×", "÷", -1, -1}, {"Ñ×", "ñ×  ", -1, 0}, {"é", "É ", 1, 0}, {"\xC3", "\xC3 ", 0, 0},
      {"a\xC3", "A\xC3" "b", 1, -1}, {"aé", "aè", 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compareText(c.a, c.b), c.exact) << c.a << " vs " << c.b;
    EXPECT_EQ(compareTextNoCase(c.a, c.b), c.noCase) << c.a << " vs " << c.b;
    EXPECT_EQ(equalTextNoCase(c.a, c.b), c.noCase == 0) << c.a << " vs " << c.b;
    EXPECT_EQ(equalTextNoCase(c.b, c.a), c.noCase == 0) << c.b << " vs " << c.a;
  }
}

// Equality without regard to case answers as the comparison does, also on
// bytes that are no Latin-1 letter and on cut UTF-8.
TEST(Text, EqualityNoCaseAgreesWithComparison) {
  const std::string alphabet[] = {"a", "A", "z", " ", "\xC3", "\xA1", "\x81", "\xB7", "\x97", "\xBF", "_"};
  unsigned seed = 7;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  for (int i = 0; i < 20000; ++i) {
    std::string a, b;
    for (unsigned n = next() % 5; n > 0; --n) a += alphabet[next() % std::size(alphabet)];
    for (unsigned n = next() % 5; n > 0; --n) b += alphabet[next() % std::size(alphabet)];
    if (next() % 2) b = upper(a) + (next() % 2 ? " " : "");
    ASSERT_EQ(equalTextNoCase(a, b), compareTextNoCase(a, b) == 0) << a << " vs " << b;
  }
}

TEST(Text, ClipUpperLower) {
  EXPECT_EQ(clip("ab  "), "ab");
  EXPECT_EQ(upper("año áé"), "AÑO ÁÉ");
  EXPECT_EQ(lower("AÑO"), "año");
}
