#include "framework/window/window.hpp"

#include <gtest/gtest.h>

#include "framework/runtime/date.hpp"
#include "framework/window/keys.hpp"
#include "framework/window/picture.hpp"
#include "framework/window/window_error.hpp"

namespace qaru {
namespace {

TEST(ListFormat, ReadsColumns) {
  auto cols = parseListFormat("52L(2)|M~Empleado~@s12@150L(2)|M~Apellido               Nombre~@s35@20R(1)~Sexo~C(0)@n3@");
  ASSERT_EQ(cols.size(), 3u);
  EXPECT_EQ(cols[0].width, 52);
  EXPECT_EQ(cols[0].align, 'L');
  EXPECT_EQ(cols[0].indent, 2);
  EXPECT_TRUE(cols[0].resizable);
  EXPECT_TRUE(cols[0].rightBorder);
  EXPECT_EQ(cols[0].header, "Empleado");
  EXPECT_EQ(cols[0].picture, "@s12");
  EXPECT_EQ(cols[1].header, "Apellido               Nombre");
  EXPECT_EQ(cols[2].align, 'R');
  EXPECT_FALSE(cols[2].resizable);
  EXPECT_EQ(cols[2].picture, "@n3");
  for (const char* bad : {"L~x~", "52~x~", "52L(2~x~", "52L~abierto", "52L@s12"})
    EXPECT_THROW(parseListFormat(bad), WindowError) << bad;
}

TEST(Keys, NamesAndCodes) {
  struct Case {
    const char* name;
    int code;
  } cases[] = {{"Alt+F11", 0x47A}, {"Alt+F12", 0x47B}, {"alt+i", 0x449}, {"Esc", 0x1B},
               {"Enter", 0x0D},    {"F5", 0x74},       {"Ctrl+Shift+A", 0x341}};
  for (const Case& c : cases) {
    EXPECT_EQ(keys::parseKey(c.name), c.code) << c.name;
    EXPECT_EQ(keys::parseKey(keys::keyName(c.code)), c.code) << c.name;
  }
  EXPECT_EQ(keys::alt('i'), 0x449);
  for (const char* bad : {"F13", "Meta+A", "", "AB"}) EXPECT_FALSE(keys::parseKey(bad)) << bad;
}

TEST(Picture, ShowsAndReadsValues) {
  Date d = dateFromYmd(2024, 1, 31);
  struct Case {
    Value v;
    const char* picture;
    const char* shown;
  } cases[] = {{Value("ABCDEFGHIJKLMNO"), "@s12", "ABCDEFGHIJKL"},
               {Value(7), "@n3", "7"},
               {Value(7), "@n03", "007"},
               {Value(1234.5), "@n015.2", "000000001234.50"},
               {Value(-0.001), "@n10.2", "0.00"},
               {Value(static_cast<double>(d)), "@d6", "31/01/2024"},
               {Value(0), "@d6", ""},
               {Value("libre"), "", "libre"}};
  for (const Case& c : cases) EXPECT_EQ(formatForControl(c.v, c.picture), c.shown) << c.picture;
  EXPECT_EQ(parseFromControl("31/01/2024", "@d6").toNumber(), d);
  EXPECT_EQ(parseFromControl("31/02/2024", "@d6").toNumber(), 0);
  EXPECT_EQ(parseFromControl("12.5", "@n5.2").toNumber(), 12.5);
  EXPECT_EQ(parseFromControl("ABCDEFGHIJKLMN", "@s12").toText(), "ABCDEFGHIJKL");
}

struct Vars {
  CString<21> code;
  double days = 365;
  String<1> letter;
  CString<2> flag;
  std::int32_t priority = 0;
  std::int32_t row = 0;
};

const WindowLayout& modelLayout() {
  static const WindowLayout layout{
      .caption = "Modelo",
      .at = {0, 0, 200, 120},
      .controls = {
          ctl::entry("?Code", "@s5", {10, 10, 40, 10}).required(),
          ctl::dropList("?Days", "365|360", {10, 22, 30, 10}),
          ctl::option("?Letter", "Tipo", {10, 34, 80, 20}),
          ctl::radio("?Letter:T", "&Tope", "T", {12, 36}).in("?Letter"),
          ctl::radio("?Letter:M", "&Maximo", "M", {40, 36}).in("?Letter"),
          ctl::check("?Flag", "&Retirados", {10, 56}).values("S", "N"),
          ctl::spin("?Priority", "@n3", {10, 68, 20, 10}).range(0, 999),
          ctl::list("?List", "30L~Codigo~@s4@", {10, 80, 100, 30}),
          ctl::sheet("?Sheet", {0, 0, 200, 120}),
          ctl::tab("?Tab1", "Uno").in("?Sheet"),
          ctl::button("?InTab", "&Dentro", {}).in("?Tab1"),
          ctl::button("?Ok", "Aceptar", {}).defaultButton(),
      }};
  return layout;
}

class WindowModel : public ::testing::Test {
 protected:
  Vars v;
  TableRows rows{{{Value("A1")}, {Value("B2")}, {Value("C3")}}};
  Window w{modelLayout(),
           {{"?Code", bind(v.code)},
            {"?Days", bind(v.days)},
            {"?Letter", bind(v.letter)},
            {"?Flag", bind(v.flag)},
            {"?Priority", bind(v.priority)},
            {"?List", bind(v.row)}}};
  void SetUp() override { w.setRows("?List", &rows); }
};

TEST_F(WindowModel, NumbersControlsInLayoutOrderAndFindsNamesInAnyCase) {
  EXPECT_EQ(w.count(), 12);
  EXPECT_EQ(w.find("?code"), 1);
  EXPECT_EQ(w.find("?LETTER:M"), 5);
  EXPECT_EQ(w.find("?Nada"), 0);
  EXPECT_THROW(w.number("?Nada"), WindowError);
  EXPECT_EQ(w.control("?InTab").parent, w.find("?Tab1"));
}

TEST_F(WindowModel, StoresTypedAndChosenValuesIntoTheirVariables) {
  w.display();
  w.typeInto("?Code", "ABCDEFG");
  EXPECT_EQ(v.code.str(), "ABCDE");  // the entry takes its picture's 5 characters
  w.typeInto("?Days", "360");
  EXPECT_EQ(v.days, 360);
  EXPECT_THROW(w.typeInto("?Days", "300"), WindowError);
  EXPECT_EQ(v.days, 360);
  Event e = w.typeInto("?Letter", "M");
  EXPECT_EQ(e.control, w.find("?Letter"));
  EXPECT_EQ(v.letter.str(), "M");
  w.press("?Letter:T");
  EXPECT_EQ(v.letter.str(), "T");
  w.typeInto("?Flag", "1");
  EXPECT_EQ(v.flag.str(), "S");
  w.press("?Flag");
  EXPECT_EQ(v.flag.str(), "N");
  w.typeInto("?Priority", "3");
  EXPECT_EQ(v.priority, 3);
  EXPECT_THROW(w.typeInto("?Priority", "1000"), WindowError);
  EXPECT_EQ(w.highlight("?List", 2).kind, EventKind::NewSelection);
  EXPECT_EQ(v.row, 2);
  w.typeInto("?List", "c3");
  EXPECT_EQ(v.row, 3);
  EXPECT_THROW(w.highlight("?List", 4), WindowError);
}

TEST_F(WindowModel, AHiddenControlKeepsItsValueThroughDisplayAndUpdate) {
  v.days = 360;
  w.display();
  w.hide("?Days");
  v.code = "X";
  w.display();
  w.update();
  EXPECT_EQ(v.days, 360);
  EXPECT_EQ(w.shownText("?Days"), "360");
  EXPECT_FALSE(w.visible("?Days"));
  EXPECT_THROW(w.typeInto("?Days", "365"), WindowError);
  w.unhide("?Days");
  EXPECT_TRUE(w.visible("?Days"));
}

TEST_F(WindowModel, UpdateBeforeAnyDisplayLeavesVariablesAlone) {
  v.code = "KEEP";
  v.priority = 7;
  w.update();
  EXPECT_EQ(v.code.str(), "KEEP");
  EXPECT_EQ(v.priority, 7);
}

TEST_F(WindowModel, HolderStateReachesTheControlsInside) {
  w.hide("?Tab1");
  EXPECT_FALSE(w.visible("?InTab"));
  w.unhide("?Tab1");
  w.disable("?Sheet");
  EXPECT_FALSE(w.enabled("?InTab"));
  EXPECT_THROW(w.press("?InTab"), WindowError);
}

TEST_F(WindowModel, FocusMoveTextAndRequiredEntries) {
  w.display();
  EXPECT_EQ(w.firstMissingRequired(), 1);
  w.typeInto("?Code", "A");
  EXPECT_EQ(w.firstMissingRequired(), 0);
  w.select("?Priority");
  EXPECT_EQ(w.focus(), w.find("?Priority"));
  Event e;
  ASSERT_TRUE(w.takePosted(e));
  EXPECT_EQ(e.kind, EventKind::Selected);
  w.hide("?Priority");
  EXPECT_EQ(w.focus(), 0);
  w.select("?Priority");  // hidden: cannot take the focus
  EXPECT_EQ(w.focus(), 0);
  w.move("?Code", {5, 6, 7, 8});
  EXPECT_EQ(w.control("?Code").at, (Rect{5, 6, 7, 8}));
  w.setText("?Ok", "C");
  EXPECT_EQ(w.shownText("?Ok"), "C");
  w.setReadOnly("?Code", true);
  EXPECT_THROW(w.typeInto("?Code", "B"), WindowError);
}

TEST_F(WindowModel, KeysGiveAlertsAcceleratorsCloseAndTheDefaultButton) {
  w.display();
  EXPECT_FALSE(w.keyPress(keys::kAltF12));
  w.alert(keys::kAltF12);
  auto alertEv = w.keyPress(keys::kAltF12);
  ASSERT_TRUE(alertEv);
  EXPECT_EQ(alertEv->kind, EventKind::AlertKey);
  EXPECT_EQ(alertEv->key, 0x47B);
  auto m = w.keyPress(keys::alt('m'));  // the radio "&Maximo"
  ASSERT_TRUE(m);
  EXPECT_EQ(v.letter.str(), "M");
  EXPECT_EQ(w.keyPress(keys::kEnter)->control, w.find("?Ok"));
  EXPECT_EQ(w.keyPress(keys::kEsc)->kind, EventKind::CloseWindow);
  EXPECT_FALSE(w.keyPress(keys::alt('z')));
}

TEST(WindowModelLayout, AHolderThatDoesNotExistIsAnError) {
  WindowLayout bad{.caption = "Mala", .controls = {ctl::button("?B", "B", {}).in("?NoHay")}};
  EXPECT_THROW(Window{bad}, WindowError);
}

}  // namespace
}  // namespace qaru
