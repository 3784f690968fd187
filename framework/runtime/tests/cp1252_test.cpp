/*
 * Checks UTF-8 to Windows-1252 and back, with a question mark for what has no equivalent.
 */
#include <gtest/gtest.h>

#include "framework/runtime/cp1252.hpp"

using namespace qaru;

TEST(Cp1252, SpanishLettersAndSpecials) {
  EXPECT_EQ(toWindows1252("Año Información €"), "A\xF1o Informaci\xF3n \x80");
  EXPECT_EQ(fromWindows1252("A\xF1o \x80"), "Año €");
  EXPECT_EQ(toWindows1252("中"), "?");
  EXPECT_EQ(toWindows1252("a\xC3"), "a?");  // cut sequence
}
