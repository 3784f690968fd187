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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compareText(c.a, c.b), c.exact) << c.a << " vs " << c.b;
    EXPECT_EQ(compareTextNoCase(c.a, c.b), c.noCase) << c.a << " vs " << c.b;
  }
}

TEST(Text, ClipUpperLower) {
  EXPECT_EQ(clip("ab  "), "ab");
  EXPECT_EQ(upper("año áé"), "AÑO ÁÉ");
  EXPECT_EQ(lower("AÑO"), "año");
}
