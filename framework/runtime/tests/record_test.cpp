/*
 * Checks access to the fields of a plain struct through its definition: find turns a name into an
 * index, and a RecordRef writes by that index under the rules of the field's type.
 */
#include <gtest/gtest.h>

#include "framework/runtime/record.hpp"

using namespace qaru;

namespace {
struct Sample {
  CString<5> code;
  String<3> kind;
  std::int32_t count = 0;
  std::uint8_t flag = 0;
  double amount = 0;
  std::int32_t since = 0;
};
const RecordDef& sampleDef() {
  static const RecordDef def{"SMP",
                             {field<&Sample::code>("CODE"), field<&Sample::kind>("KIND"),
                              field<&Sample::count>("COUNT"), field<&Sample::flag>("FLAG"),
                              field<&Sample::amount>("AMOUNT"), dateField<&Sample::since>("SINCE")}};
  return def;
}
}  // namespace

TEST(Record, FindsFieldsInAnyCaseWithOrWithoutPrefix) {
  const RecordDef& d = sampleDef();
  EXPECT_EQ(d.find("smp:code"), 0);
  EXPECT_EQ(d.find("Amount"), 4);
  // CODE exists, but a prefix other than SMP rules the match out.
  EXPECT_EQ(d.find("EMP:CODE"), -1);
  EXPECT_EQ(d.find("nothing"), -1);
  EXPECT_EQ(d.fields[5].type, FieldType::Date);
  // CString<5> holds four characters, so the width is one less than its N.
  EXPECT_EQ(d.fields[0].width(), 4);
}

TEST(Record, SetAppliesWidthsTruncationAndWrap) {
  Sample s;
  RecordRef r(&sampleDef(), &s);
  r.set(0, Value("123456"));
  EXPECT_EQ(s.code.str(), "1234");
  r.set(2, Value(-7.9));
  EXPECT_EQ(s.count, -7);  // toward zero
  r.set(3, Value(257));
  EXPECT_EQ(s.flag, 1);  // BYTE wraps
  r.set(4, Value("12.5abc"));
  EXPECT_DOUBLE_EQ(s.amount, 12.5);
  // Empties each field in its own way: a CString has no characters left, while String<3> goes back
  // to three blanks.
  r.clear();
  EXPECT_EQ(s.code.str(), "");
  EXPECT_EQ(s.kind.str(), "   ");
  EXPECT_EQ(s.count, 0);
}
