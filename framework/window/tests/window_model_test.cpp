/*
 * Tests the window model without any driver: layouts are built in code, and the tests type, press
 * and send keys straight to the Window. They check the two directions a value travels, from a
 * bound variable to its control through display() and back through typing or update(). They also
 * cover control numbering, holders, focus, keys and the errors for bad layouts or refused input.
 * Most of the model tests share the WindowModel fixture and its twelve controls.
 */
#include <gtest/gtest.h>

#include "framework/runtime/date.hpp"
#include "framework/window/keys.hpp"
#include "framework/window/window.hpp"
#include "framework/window/window_error.hpp"

namespace qaru {
namespace {

// In "52L(2)|M~Empleado~@s12@" the width is 52, the alignment L, the indent 2, "|" the right
// border and M the resizable mark, followed by the header and the picture. The third column has
// neither mark, and the C(0) after its header does not disturb its picture.
TEST(ListFormat, ReadsColumns) {
  auto cols = parseListFormat(
      "52L(2)|M~Empleado~@s12@150L(2)|M~Apellido               Nombre~@s35@20R(1)~Sexo~C(0)@n3@");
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
  // In turn: no width, no alignment, an indent never closed, a header never closed, a picture
  // never closed.
  for (const char* bad : {"L~x~", "52~x~", "52L(2~x~", "52L~abierto", "52L@s12"})
    EXPECT_THROW(parseListFormat(bad), WindowError) << bad;
}

// The low byte is the key and the bits above it are the modifiers: Alt+F11 is 0x400 + 0x7A, and
// Ctrl+Shift+A is 0x300 + 0x41. Letters are coded in upper case, so "alt+i" gives 0x449.
TEST(Keys, NamesAndCodes) {
  struct Case {
    const char* name;
    int code;
  } cases[] = {{"Alt+F11", 0x47A}, {"Alt+F12", 0x47B}, {"alt+i", 0x449},       {"Esc", 0x1B},
               {"Enter", 0x0D},    {"F5", 0x74},       {"Ctrl+Shift+A", 0x341}};
  for (const Case& c : cases) {
    EXPECT_EQ(keys::parseKey(c.name), c.code) << c.name;
    // Going from code to name and back must give the same code, whatever spelling keyName chooses.
    EXPECT_EQ(keys::parseKey(keys::keyName(c.code)), c.code) << c.name;
  }
  EXPECT_EQ(keys::alt('i'), 0x449);
  for (const char* bad : {"F13", "Meta+A", "", "AB"}) EXPECT_FALSE(keys::parseKey(bad)) << bad;
}

// Typed text is read through the control's picture: day before month for @d6, and a comma as
// thousands mark for @n12.2. The variables hold a plain day number and a double.
TEST(EntryPictures, ShowAndReadTypedValues) {
  std::int32_t date = dateFromYmd(2024, 1, 31);
  double amount = 0;
  WindowLayout layout{
      .caption = "Fechas",
      .controls = {ctl::entry("?Fecha", "@d6", {}), ctl::entry("?Valor", "@n12.2", {})}};
  Window w(layout, {{"?Fecha", bind(date)}, {"?Valor", bind(amount)}});
  w.display();
  EXPECT_EQ(w.shownText("?Fecha"), "31/01/2024");
  w.typeInto("?Fecha", "01/02/2024");
  EXPECT_EQ(date, dateFromYmd(2024, 2, 1));
  w.typeInto("?Valor", "1,234.50");
  EXPECT_EQ(amount, 1234.5);
  EXPECT_EQ(w.shownText("?Valor"), "1,234.50");
  try {
    // The text is converted before anything is assigned, so the refusal leaves both the contents
    // and the variable as they were. The message has to name the control.
    w.typeInto("?Fecha", "31/02/2024");
    FAIL() << "an impossible date must be refused";
  } catch (const WindowError& e) {
    EXPECT_NE(std::string(e.what()).find("?Fecha"), std::string::npos) << e.what();
  }
  EXPECT_EQ(date, dateFromYmd(2024, 2, 1));  // the variable keeps its value
}

// Pictures are parsed in the constructor, so a bad one shows up at once instead of at the first
// display.
TEST(EntryPictures, AnUnknownPictureFailsWhenTheWindowIsMade) {
  WindowLayout layout{.caption = "Mala", .controls = {ctl::entry("?X", "@q9", {})}};
  EXPECT_THROW(Window{layout}, WindowError);
}

// Mixes text and number types on purpose, so that one set of controls goes through several kinds
// of binding.
struct Vars {
  CString<21> code;
  double days = 365;
  String<1> letter;
  CString<2> flag;
  std::int32_t priority = 0;
  std::int32_t row = 0;
};

// The order matters: tests expect ?Code as 1, ?Letter:M as 5 and twelve controls in all. A control
// added before the end shifts the numbers after it.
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

// The variables and rows are declared before the window, which refers to them, so they are
// destroyed after it. The fixture does not call display(); each test decides whether the controls
// have been loaded.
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

// find() answers 0 for an unknown name while number() throws. A parent is kept as the number of
// the holder.
TEST_F(WindowModel, NumbersControlsInLayoutOrderAndFindsNamesInAnyCase) {
  EXPECT_EQ(w.count(), 12);
  EXPECT_EQ(w.find("?code"), 1);
  EXPECT_EQ(w.find("?LETTER:M"), 5);
  EXPECT_EQ(w.find("?Nada"), 0);
  EXPECT_THROW(w.number("?Nada"), WindowError);
  EXPECT_EQ(w.control("?InTab").parent, w.find("?Tab1"));
}

// Covers each kind of control that stores a value. Refused input, such as "300" for a list
// offering 365 and 360, must leave the variable alone.
TEST_F(WindowModel, StoresTypedAndChosenValuesIntoTheirVariables) {
  w.display();
  w.typeInto("?Code", "ABCDEFG");
  EXPECT_EQ(v.code.str(), "ABCDE");  // the entry takes its picture's 5 characters
  w.typeInto("?Days", "360");
  EXPECT_EQ(v.days, 360);
  EXPECT_THROW(w.typeInto("?Days", "300"), WindowError);
  EXPECT_EQ(v.days, 360);
  // Typing into a group presses the matching radio, yet the event carries the number of the group,
  // because that is where the value lives.
  Event e = w.typeInto("?Letter", "M");
  EXPECT_EQ(e.control, w.find("?Letter"));
  EXPECT_EQ(v.letter.str(), "M");
  w.press("?Letter:T");
  EXPECT_EQ(v.letter.str(), "T");
  EXPECT_TRUE(w.radioOn("?Letter:T"));
  EXPECT_FALSE(w.radioOn("?Letter:M"));
  // A check takes "1" as marked and stores its own true value, here "S"; pressing it then turns it
  // to "N".
  w.typeInto("?Flag", "1");
  EXPECT_EQ(v.flag.str(), "S");
  EXPECT_TRUE(w.checked("?Flag"));
  w.press("?Flag");
  EXPECT_EQ(v.flag.str(), "N");
  w.typeInto("?Priority", "3");
  EXPECT_EQ(v.priority, 3);
  EXPECT_THROW(w.typeInto("?Priority", "1000"), WindowError);
  EXPECT_EQ(w.highlight("?List", 2).kind, EventKind::NewSelection);
  EXPECT_EQ(v.row, 2);
  // Typing into a list looks for the text in the first column, in any letter case, so "c3" selects
  // row 3.
  w.typeInto("?List", "c3");
  EXPECT_EQ(v.row, 3);
  EXPECT_THROW(w.highlight("?List", 4), WindowError);
}

// Hiding affects only what can be seen and used. display() and update() still pass through the
// control, so 360 survives the round trip, but typing into it is refused.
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

// update() skips controls that were never loaded. Otherwise their blank contents would overwrite
// "KEEP" and 7.
TEST_F(WindowModel, UpdateBeforeAnyDisplayLeavesVariablesAlone) {
  v.code = "KEEP";
  v.priority = 7;
  w.update();
  EXPECT_EQ(v.code.str(), "KEEP");
  EXPECT_EQ(v.priority, 7);
}

// Visibility and enabling are looked up through the chain ?InTab, ?Tab1, ?Sheet. The button's own
// flags do not change.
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
  // ?Code is bound to an empty text and is the only required entry, so the answer is control 1.
  EXPECT_EQ(w.firstMissingRequired(), 1);
  w.typeInto("?Code", "A");
  EXPECT_EQ(w.firstMissingRequired(), 0);
  w.select("?Priority");
  EXPECT_EQ(w.focus(), w.find("?Priority"));
  Event e;
  // select() does not return its event; it waits in the queue until it is taken.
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
  // Before the alert the key means nothing: Alt+F12 has the low byte 0x7B, which is no caption's
  // accelerator letter.
  EXPECT_FALSE(w.keyPress(keys::kAltF12));
  w.alert(keys::kAltF12);
  auto alertEv = w.keyPress(keys::kAltF12);
  ASSERT_TRUE(alertEv);
  EXPECT_EQ(alertEv->kind, EventKind::AlertKey);
  EXPECT_EQ(alertEv->key, 0x47B);
  auto m = w.keyPress(keys::alt('m'));  // the radio "&Maximo"
  ASSERT_TRUE(m);
  EXPECT_EQ(v.letter.str(), "M");
  // ?InTab is also a usable button and comes first, but only ?Ok is marked as the default.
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

namespace qaru {
namespace {

// A parameter window given control by control, as a layout table states it.
const WindowLayout& columnarLayout() {
  static const Font arial8{"Arial", 8};
  static const WindowLayout layout{
      .caption = "Parametros para Informes Columnarios",
      .at = {0, 0, 149, 110},
      .font = arial8,
      .controls = {
          ctl::prompt("?GLO:INFORME:PROMPT", "Informe Columnario:", {14, 7}),
          ctl::entry("?GLO:INFORME", "@s20", {65, 7, 52, 9})
              .msg("Informe Columnario:")
              .tip("Seleccionar Informe"),
          ctl::button("?CALLLOOKUP", "...", {118, 6, 12, 10}),
          ctl::prompt("?GLO:TIP_DAT:PROMPT", "Tipo de Promedio :", {18, 20}),
          ctl::dropList("?GLO:TIP_DAT", "Edades|Salario|Antiguedad|Ninguno", {65, 20, 52, 9})
              .msg("Tipo de Dato")
              .tip("Campo para promedio"),
          ctl::prompt("?GLO:DIAS_ANO:PROMPT", "Dias del Año:", {30, 33}),
          ctl::dropList("?GLO:DIAS_ANO", "365|360", {65, 33, 29, 9}).tip("Días del Año"),
          ctl::string("?STRING1", "EMPLEADOS", {68, 47}),
          ctl::prompt("?GLO:E_D:PROMPT:3", "Desde:", {45, 57}),
          ctl::entry("?GLO:E_D", "@s12", {65, 57, 35, 9}).msg("Empleado").tip("Límite Inferior"),
          ctl::button("?CALLLOOKUP:4", "...", {101, 56, 10, 11}),
          ctl::prompt("?GLO:E_D:PROMPT:4", "Hasta:", {46, 70}),
          ctl::entry("?GLO:E_H", "@s12", {65, 70, 35, 9}).msg("Empleado").tip("Límite Superior"),
          ctl::button("?CALLLOOKUP:5", "...", {101, 69, 10, 11}),
          ctl::button("?OKBUTTON", "Clasificación", {25, 90, 41, 14}),
          ctl::button("?CLOSE", "Cancelar", {83, 90, 0, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

// Prompts and strings are counted too, which is why ?GLO:E_D is 10 and not 4. Names match in any
// letter case, and the zero width of ?Close is kept as the layout gives it.
TEST(LayoutTable, NamesUnderRightsReachTheirNumberedControls) {
  Window w(columnarLayout());
  EXPECT_EQ(w.count(), 16);
  std::vector<int> numbers;
  for (const char* name : {"?glo:informe", "?CallLookup", "?GLO:E_D", "?CallLookup:4", "?GLO:E_H",
                           "?CallLookup:5", "?OkButton", "?Close"})
    numbers.push_back(w.number(name));
  EXPECT_EQ(numbers, (std::vector<int>{2, 3, 10, 11, 13, 14, 15, 16}));
  const Control& close = w.control("?Close");
  EXPECT_EQ(close.def.icon, "cancelar.ico");
  EXPECT_EQ(close.at, (Rect{83, 90, 0, 16}));
  EXPECT_EQ(w.control("?GLO:E_H").def.toolTip, "Límite Superior");
  EXPECT_EQ(w.control("?GLO:DIAS_ANO").entries, (std::vector<std::string>{"365", "360"}));
  EXPECT_EQ(w.layout().font, (Font{"Arial", 8}));
  EXPECT_EQ(w.caption(), "Parametros para Informes Columnarios");
}

}  // namespace
}  // namespace qaru

namespace qaru {
namespace {

// The number 360 matches the entry "360" by value and "antiguedad" matches in any letter case.
// Entries that are words are not compared with a number at all, so 0 picks neither "Edades" nor
// "Salario".
TEST(DropLists, ShowTheEntryThatSpellsTheVariable) {
  double days = 360;
  CString<21> kind("antiguedad");
  double zero = 0;
  WindowLayout layout{.caption = "Listas",
                      .controls = {ctl::dropList("?Dias", "365|360", {}),
                                   ctl::dropList("?Tipo", "Edades|Salario|Antiguedad", {}),
                                   ctl::dropList("?Cero", "Edades|Salario", {})}};
  Window w(layout, {{"?Dias", bind(days)}, {"?Tipo", bind(kind)}, {"?Cero", bind(zero)}});
  w.display();
  EXPECT_EQ(w.shownText("?Dias"), "360");
  EXPECT_EQ(w.shownText("?Tipo"), "Antiguedad");
  EXPECT_EQ(w.shownText("?Cero"), "0");  // no entry spells 0: none is shown as chosen
}

// A list over a queue has no variable of its own: DISPLAY must still tell the
// drawing driver to show the queue's rows, filled after the window opened.
TEST(WindowDisplay, TellsTheDriverAboutAListOverAQueue) {
  struct Seen : WindowObserver {
    std::vector<int> controls;
    void changed(Window&, int control) override { controls.push_back(control); }
  } seen;
  WindowLayout layout;
  layout.controls = {ctl::list("?List", "30L~Codigo~@s4@", {10, 10, 100, 30}),
                     ctl::string("?Title", "Lista", {10, 0})};
  TableRows rows{{{Value("A1")}}};
  Window w(layout);
  w.setRows("?List", &rows);
  w.setObserver(&seen);
  // Leaves only what display() itself reports to be compared.
  seen.controls.clear();
  w.display();
  // The title has neither a binding nor rows, so display() passes over it and reports control 1
  // alone.
  EXPECT_EQ(seen.controls, std::vector<int>{1});
  w.setObserver(nullptr);
}

}  // namespace
}  // namespace qaru
