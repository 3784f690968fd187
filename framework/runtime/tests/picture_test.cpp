/*
 * Checks pictures, the short codes that say how a value is shown and how typed text is read back.
 * Tables of cases go through formatPicture, deformatPicture and Picture::parse, covering layout,
 * kinds and widths, and the exact Spanish error messages. Later tests look at the per-thread store
 * of parsed pictures, at format followed by deformat, and at random input. The last one walks a
 * list of pictures in use and works out each expected width from the picture's own text.
 */
#include "framework/runtime/picture.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "framework/runtime/date.hpp"
#include "framework/runtime/error.hpp"

using namespace qaru;

namespace {
// One row of the parameterized test: the picture, the value to show and the exact text expected,
// padding included. The value may be a number or a text, since a picture accepts both.
struct Case {
  const char* picture;
  Value value;
  const char* expected;
};

// Printed as the picture and value, so a failing case names itself.
void PrintTo(const Case& c, std::ostream* os) {
  *os << '"' << c.picture << "\" " << c.value.toText();
}

// The two dates complement each other: 31 December shows a swap of day and month at once, and 5
// January needs leading zeros in both places.
const Date kNewYearsEve = dateFromYmd(2024, 12, 31);
const Date kFifthJan = dateFromYmd(2024, 1, 5);
// The 40 hundredths must not appear in the shown time, which ends at the seconds.
const Time kMorning = timeFromHms(9, 5, 3, 40);
}  // namespace

class PictureFormat : public ::testing::TestWithParam<Case> {};

TEST_P(PictureFormat, ShowsTheValue) {
  const Case& c = GetParam();
  EXPECT_EQ(formatPicture(c.picture, c.value), c.expected) << c.picture;
  // Unpadded, the same text without the blanks around it.
  std::string_view unpadded = c.expected;
  while (!unpadded.empty() && unpadded.front() == ' ') unpadded.remove_prefix(1);
  while (!unpadded.empty() && unpadded.back() == ' ') unpadded.remove_suffix(1);
  EXPECT_EQ(Picture::parse(c.picture).formatUnpadded(c.value), unpadded) << c.picture;
}

// The width is the whole field, with sign, commas and point inside it. So -1234 under "n-5" needs
// six characters as "-1,234" and becomes "#####", and fifteen nines need 19 places with their four
// commas, which fit "n19" but not "n18". A leading zero in the picture fills with zeros and drops
// the commas; the minus sign then takes the first place, as in "-00000001234.50". With the b
// ending, blankness is decided after rounding: 0.004 without decimals is zero and leaves ten
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Numbers, PictureFormat,
    ::testing::Values(
        // The comma-separated line's zero-filled fields.
        Case{"n015.2", 1234.5, "000000001234.50"}, Case{"n015", 42, "000000000000042"},
        Case{"n03", 1, "001"}, Case{"@n015.2", 0.005, "000000000000.01"},
        Case{"n015", 1234567.5, "000000001234568"}, Case{"n015", 0, "000000000000000"},
        Case{"n015.2", -1234.5, "-00000001234.50"}, Case{"n03", 1000, "###"},
        // Blank when zero, also in upper case and when rounding makes zero.
        Case{"n-10b", 0, "          "}, Case{"N14.2b", 0, "              "},
        Case{"N-10B", 0.004, "          "}, Case{"n-10b", 7, "         7"},
        // Grouping, decimals, sign and overflow.
        Case{"n11", 1234567, "  1,234,567"}, Case{"n12.2", 1234567.891, "1,234,567.89"},
        Case{"n-13.2", -1234.5, "    -1,234.50"}, Case{"n-5", -12, "  -12"},
        Case{"n-5", -1234, "#####"}, Case{"@n3", 5, "  5"}, Case{"n12.2", 0, "        0.00"},
        Case{"n12.2", 0.5, "        0.50"}, Case{"n-13.2", 2.675, "         2.68"},
        Case{"n-13.2", -2.675, "        -2.68"}, Case{"n11", 999.5, "      1,000"},
        Case{"n12.2", 1.005, "        1.01"}, Case{"n17.2", 1e20, "#################"},
        Case{"n11", Value("1234"), "      1,234"}, Case{"n11", -3, "         -3"},
        // Whole numbers, whose digits are taken without the decimal reading.
        Case{"n-14.2", -1234567, " -1,234,567.00"}, Case{"n015", -42, "-00000000000042"},
        Case{"n-5", -0.0, "    0"}, Case{"n19", 999999999999999, "999,999,999,999,999"},
        Case{"n18", 999999999999999, "##################"}, Case{"n5", 1000, "1,000"},
        Case{"n22", 1e15, " 1,000,000,000,000,000"}, Case{"n12.2b", -0.0, "            "}));

// Text widths count characters, not UTF-8 bytes: "ñandú" under "s3" keeps "ñan", which is four
// bytes long. A zero date or time gives an empty text with no padding, unlike a blank-when-zero
// number. In a pattern, "<" is a digit place left blank while it leads and "#" one that is
// zero-filled, so 3 under "p##p" gives "03". When the digits do not fit, just the digit places
// turn into "#" and the literal text stays: 12345 gives "Pagina ####".
INSTANTIATE_TEST_SUITE_P(
    TextsDatesTimesPatterns, PictureFormat,
    ::testing::Values(
        Case{"s5", "abc", "abc  "}, Case{"@S5", "abcdefg", "abcde"}, Case{"s3", "ñandú", "ñan"},
        Case{"s4", 12, "12  "}, Case{"", 12.5, "12.5"}, Case{"  ", "keep  ", "keep  "},
        Case{"d6.", kNewYearsEve, "31.12.2024"}, Case{"@D6.", kFifthJan, "05.01.2024"},
        Case{"d6", kNewYearsEve, "31/12/2024"}, Case{"@d6-", kNewYearsEve, "31-12-2024"},
        Case{"d6_", kNewYearsEve, "31 12 2024"}, Case{"D12", kFifthJan, "20240105"},
        Case{"@D12", 0, ""}, Case{"d6.", 0, ""}, Case{"d6.", 1, "01.01.1801"},
        Case{"d6.", Value(std::to_string(kNewYearsEve)), "31.12.2024"},
        Case{"t4.", kMorning, "09.05.03"}, Case{"@T4", kMorning, "09:05:03"}, Case{"t4.", 0, ""},
        Case{"t4.", timeFromHms(23, 59, 59, 99), "23.59.59"},
        Case{"pPagina <<<#p", 5, "Pagina    5"}, Case{"@pPagina <<<#p", 1234, "Pagina 1234"},
        Case{"pPagina <<<#p", 0, "Pagina    0"}, Case{"pPagina <<<#p", 12345, "Pagina ####"},
        Case{"PPag. <<#p", 7.6, "Pag.   8"}, Case{"p<<<#p", -5, "  -5"},
        Case{"p<#/##p", 1234, "12/34"}, Case{"p##p", 3, "03"}));

TEST(Picture, ParsedFormKnowsItsKindAndWidth) {
  // The leading zero of "n015.2" asks for zero fill and is not part of the width, which is 15 with
  // the decimals included. For dates, times and patterns the width is that of the shown text: 10
  // for "31.12.2024", 8 for "20240105".
  struct {
    const char* text;
    Picture::Kind kind;
    int width;
    int decimals;
  } cases[] = {
      {"@n015.2", Picture::Kind::Number, 15, 2},
      {"N-13.2b", Picture::Kind::Number, 13, 2},
      {"@s255", Picture::Kind::Text, 255, 0},
      {"d6.", Picture::Kind::Date, 10, 0},
      {"@D12", Picture::Kind::Date, 8, 0},
      {"t4.", Picture::Kind::Time, 8, 0},
      {"pPagina <<<#p", Picture::Kind::Pattern, 11, 0},
      {"@S20    ", Picture::Kind::Text, 20, 0},  // as a blank-padded STRING(50) holds it
      {"", Picture::Kind::None, 0, 0},
  };
  for (const auto& c : cases) {
    Picture p = Picture::parse(c.text);
    EXPECT_EQ(p.kind(), c.kind) << c.text;
    EXPECT_EQ(p.width(), c.width) << c.text;
    EXPECT_EQ(p.decimals(), c.decimals) << c.text;
  }
}

TEST(Picture, UnknownPicturesGetAClearMessage) {
  // Near misses of valid pictures: a missing or zero width, a point without decimals, a separator
  // that D12 does not take, a pattern without a closing p or without a digit place, and extra
  // characters after a complete picture.
  const char* bad[] = {"x12", "@",      "@s",     "s0",          "n",        "n-",      "n015,",
                       "n5.", "n12.99", "n10.2c", "d7",          "d6x",      "D12.",    "t3",
                       "p",   "pp",     "pabcp",  "pPagina <<<", "s9999999", "n12.2bb", "@@s5"};
  for (const char* text : bad) {
    try {
      Picture::parse(text);
      // Reached when parse returns normally; without it an accepted picture would pass unnoticed.
      // It records the failure and lets the loop go on.
      ADD_FAILURE() << "accepted " << text;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("Formato de presentación desconocido: \"") + text + "\"");
    }
  }
}

TEST(Picture, DatesAndTimesOutOfRangeAreErrors) {
  // The day after the last one the calendar holds. The end of this test formats the day before it,
  // which pins the limit from both sides.
  Date beyond = dateFromYmd(9999, 12, 31) + 1;
  EXPECT_THROW(formatPicture("d6.", -1), RuntimeError);
  EXPECT_THROW(formatPicture("d6.", beyond), RuntimeError);
  EXPECT_THROW(formatPicture("D12", 1e12), RuntimeError);
  EXPECT_THROW(formatPicture("t4.", -3), RuntimeError);
  // One unit past the end of the day, the smallest time that must be refused on the upper side.
  EXPECT_THROW(formatPicture("t4.", timeFromHms(24, 0, 0) + 1), RuntimeError);
  try {
    formatPicture("d6.", -1);
  } catch (const RuntimeError& e) {
    EXPECT_STREQ(e.what(), "Fecha fuera de rango: dia -1");
  }
  EXPECT_EQ(formatPicture("d6.", beyond - 1), "31.12.9999");
}

TEST(Picture, ReadsTypedEntries) {
  // Reading is more lenient than showing. The separator typed need not be the picture's
  // ("5/1/2024" under "d6."), leading zeros may be missing, blanks around the entry are dropped,
  // and "9:05" means zero seconds. Numbers lose their commas and are rounded to the picture's
  // decimals, so -1234.567 becomes -1234.57. An empty entry is 0 for numbers, dates and times.
  struct {
    const char* picture;
    const char* typed;
    Value expected;
  } cases[] = {
      {"@d6", "31/12/2024", kNewYearsEve},
      {"@d6.", "31.12.2024", kNewYearsEve},
      {"d6.", "5/1/2024", kFifthJan},
      {"d6", " 31-12-2024 ", kNewYearsEve},
      {"d6.", "", 0},
      {"D12", "20240105", kFifthJan},
      {"n12.2", "1,234.50", 1234.5},
      {"n-13.2", "-1234.567", -1234.57},
      {"n015", "000000000000042", 42},
      {"n11", "", 0},
      {"n11", " 12 ", 12},
      {"t4.", "09.05.03", timeFromHms(9, 5, 3)},
      {"t4", "9:05", timeFromHms(9, 5, 0)},
      {"t4.", "", 0},
      {"pPagina <<<#p", "Pagina   12", 12},
      {"s3", "abcdef", "abc"},
  };
  for (const auto& c : cases) {
    Value v = deformatPicture(c.picture, c.typed);
    // The kind of the expected value chooses the comparison; comparing texts as numbers could hide
    // a difference between them.
    if (c.expected.isText()) {
      EXPECT_EQ(v.toText(), c.expected.toText()) << c.picture << " " << c.typed;
    } else {
      EXPECT_DOUBLE_EQ(v.toNumber(), c.expected.toNumber()) << c.picture << " " << c.typed;
    }
  }
}

TEST(Picture, TypedEntriesThatDoNotFitAreErrors) {
  // A date that does not exist and one that exists before the calendar starts get different
  // messages: 29/02/2023 is "inválida", while 01.01.1700 is "fuera de rango". Each message quotes
  // the entry as it was typed. A two-digit year is refused rather than given a century.
  struct {
    const char* picture;
    const char* typed;
    const char* message;
  } cases[] = {
      {"d6", "31/13/2024", "Fecha inválida: \"31/13/2024\""},
      {"d6", "29/02/2023", "Fecha inválida: \"29/02/2023\""},
      {"d6", "31/12/24", "Fecha inválida: \"31/12/24\""},
      {"d6", "hoy", "Fecha inválida: \"hoy\""},
      {"d6.", "01.01.1700", "Fecha fuera de rango: \"01.01.1700\""},
      {"D12", "2024015", "Fecha inválida: \"2024015\""},
      {"n12.2", "12a", "Número inválido: \"12a\""},
      {"n12.2", "-", "Número inválido: \"-\""},
      {"n12.2", "1.2.3", "Número inválido: \"1.2.3\""},
      {"t4.", "25.00.00", "Hora inválida: \"25.00.00\""},
      {"t4.", "12", "Hora inválida: \"12\""},
  };
  for (const auto& c : cases) {
    try {
      deformatPicture(c.picture, c.typed);
      ADD_FAILURE() << "accepted " << c.typed << " under " << c.picture;
    } catch (const RuntimeError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// The pictures kept per thread answer for the text they were read from, also
// once more pictures have passed than are kept, and an unknown picture is
// refused every time rather than remembered.
TEST(Picture, KeptPicturesStayTrueToTheirText) {
  // These two differ by a single zero in the text, so a store that matched on kind and width alone
  // would mix them up.
  EXPECT_EQ(formatPicture("n6", 1234), " 1,234");
  EXPECT_EQ(formatPicture("n06", 1234), "001234");
  // The widths run from 6 to 305, which makes 300 different pictures, and the loop passes over
  // them twice. The second round meets pictures that were stored or pushed out during the first.
  for (int w = 1; w <= 600; ++w) {
    // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
    const std::string picture = std::string("n").append(std::to_string(w % 300 + 6)).append(".1");
    // 12.25 rounds to "12.3", four characters, so the blanks are the width less four: w = 1 gives
    // "n7.1" and three blanks. ASSERT stops at the first mismatch instead of reporting hundreds.
    ASSERT_EQ(formatPicture(picture, 12.25), std::string(static_cast<std::size_t>(w % 300 + 2), ' ') + "12.3")
        << picture;
  }
  EXPECT_EQ(formatPicture("n6", 1234), " 1,234");
  // Equal addresses show that the second call finds the stored picture instead of parsing again.
  EXPECT_EQ(&Picture::cached("s4"), &Picture::cached("s4"));
  EXPECT_EQ(Picture::cached("S4").format(Value("abcdef")), "abcd");
  // The second pass would fail if the first refusal had left an entry behind.
  for (int i = 0; i < 2; ++i) EXPECT_THROW(formatPicture("n-", 1), RuntimeError);
}

TEST(Picture, FormattedValuesReadBack) {
  // Paired by position with the values below, so both lists must keep the same length and order.
  // Each value has to fit its picture and have no more decimals than it shows, or it could not
  // come back equal.
  const char* pictures[] = {"n015.2", "n-13.2", "d6.", "D12", "t4.", "n015"};
  const Value values[] = {1234.5, -98765.43, kNewYearsEve, kFifthJan, timeFromHms(17, 30, 0), 42};
  for (std::size_t i = 0; i < std::size(pictures); ++i) {
    Picture p = Picture::parse(pictures[i]);
    EXPECT_DOUBLE_EQ(p.deformat(p.format(values[i])).toNumber(), values[i].toNumber())
        << pictures[i];
  }
}

// Whatever a stored definition or a person types, the answer is a text or a
// RuntimeError with a message, never another exception or a crash.
TEST(Picture, ArbitraryInputOnlyEverGivesRuntimeErrors) {
  const std::string alphabet = "@nNsSdDtTpPbB-0123456789.,<#_/: x";
  const Value values[] = {0, -1, 1e300, -1e-300, 123456.789, Value("abc"), Value("31/12/2024"),
                          2958465, 8640001};
  // A fixed seed repeats the same 20000 texts on each run, so a failure can be reproduced. The
  // arithmetic is unsigned, where overflow wraps by definition.
  unsigned seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    // Lengths go from 0 to 8, so the empty picture is tried as well.
    for (unsigned n = next() % 9; n > 0; --n) text.push_back(alphabet[next() % alphabet.size()]);
    try {
      Picture p = Picture::parse(text);
      for (const Value& v : values) {
        // Caught per value, so that one refusal does not keep the remaining values from being
        // tried. An exception of another type escapes these handlers and fails the test.
        try {
          p.format(v);
        } catch (const RuntimeError&) {
        }
      }
      try {
        // The picture's own text serves as the typed entry, which gives deformat input as odd as
        // the picture.
        p.deformat(text);
      } catch (const RuntimeError&) {
      }
    } catch (const RuntimeError&) {
    }
  }
}

// Every picture the module's windows, report layouts and comma-separated
// lines use, as they are written there. Each must parse to its kind and the
// width it takes on the page or in the line.
TEST(Picture, EveryPictureTheModuleUsesIsKnown) {
  const char* used[] = {
      "@D12",    "@D6.",    "@N-15.2b", "@N11.2",  "@N14.2b", "@N4",     "@N6.2",   "@N9",
      "@S20",    "@S255",   "@d6.",     "@n-10.2", "@n-11",   "@n-12",   "@n-12.2", "@n-13",
      "@n-13.2", "@n-2",    "@n-3",     "@n-4",    "@n-5",    "@n-6",    "@n-7",    "@n-7.2",
      "@n-9",    "@n-9.2",  "@n015",    "@n015.2", "@n03",    "@n1",     "@n10",    "@n10.2",
      "@n11",    "@n12",    "@n12.2",   "@n13.2",  "@n14.2",  "@n15.2",  "@n15.2b", "@n17.2",
      "@n2",     "@n3",     "@n4",      "@n7.2",   "@n9",     "@s1",     "@s10",    "@s100",
      "@s11",    "@s12",    "@s130",    "@s15",    "@s16",    "@s18",    "@s2",     "@s20",
      "@s25",    "@s3",     "@s30",     "@s35",    "@s37",    "@s4",     "@s40",    "@s45",
      "@s5",     "@s50",    "@s6",      "@s60",    "@s7",     "@s8",     "@t4.",    "D12",
      "D6.",     "N-10B",   "N11",      "N14.2b",  "d6.",     "n-10",    "n-10b",   "n-12b",
      "n-13.2",  "n-2",     "n-4",      "n-5",     "n-7",     "n015",    "n015.2",  "n03",
      "n1",      "n11",     "n12.2",    "n15.2",   "n17.2",   "n2",      "n3",      "n4",
      "n9",      "s1",      "s10",      "s100",    "s12",     "s15",     "s16",     "s2",
      "s20",     "s23",     "s3",       "s30",     "s31",     "s34",     "s35",     "s40",
      "s5",      "s50",     "t4.",      "@pPagina <<<#p",     "pPagina <<<#p",
  };
  for (const char* text : used) {
    std::string_view body(text);
    if (body.front() == '@') body.remove_prefix(1);
    // Through unsigned char because tolower is undefined for negative values other than EOF.
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(body.front())));
    Picture p = Picture::parse(text);
    int expectedWidth = 0;
    Picture::Kind expectedKind = Picture::Kind::None;
    switch (letter) {
      case 's':
        expectedKind = Picture::Kind::Text;
        expectedWidth = std::stoi(std::string(body.substr(1)));
        break;
      case 'n': {
        expectedKind = Picture::Kind::Number;
        // Skips the letter and an optional minus. stoi then stops at the point or the b and
        // ignores a leading zero: "n015.2" gives 15 and "N-10B" gives 10.
        std::string_view digits = body.substr(body[1] == '-' ? 2 : 1);
        expectedWidth = std::stoi(std::string(digits));
        break;
      }
      case 'd':
        expectedKind = Picture::Kind::Date;
        // Eight digits run together for D12; the other dates listed have two separators more.
        expectedWidth = body == "D12" ? 8 : 10;
        break;
      case 't':
        expectedKind = Picture::Kind::Time;
        expectedWidth = 8;
        break;
      default:
        expectedKind = Picture::Kind::Pattern;
        // Without the opening and closing p: "pPagina <<<#p" has 13 characters and shows 11.
        expectedWidth = static_cast<int>(body.size()) - 2;
    }
    EXPECT_EQ(p.kind(), expectedKind) << text;
    EXPECT_EQ(p.width(), expectedWidth) << text;
    // A formatted value takes exactly that width (a blank-when-zero number
    // too), so columns and fixed positions in the lines line up.
    const Value sample = expectedKind == Picture::Kind::Text ? Value("x") : Value(1);
    EXPECT_EQ(static_cast<int>(p.format(sample).size()), expectedWidth) << text;
  }
}
