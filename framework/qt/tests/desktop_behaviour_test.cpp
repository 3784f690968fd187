// What a person at the desk expects of the windows, offscreen: the cursor
// where they put it, Enter and the accelerators, a window back where it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <map>

#include "framework/qt/qt_window_driver.hpp"
#include "framework/qt/tests/test_support.hpp"
#include "framework/qt/tests/ui_steps.hpp"
#include "framework/qt/window_view.hpp"
#include "framework/window/window_manager.hpp"

namespace qaru::qt {
namespace {

WindowLayout rangeLayout() {
  WindowLayout layout;
  layout.caption = "Parametros";
  layout.at = {0, 0, 150, 90};
  layout.controls = {
      ctl::prompt("?Codigo:Prompt", "Informe:", {10, 8}),
      ctl::entry("?Codigo", "@s20", {60, 8, 60, 10}),
      ctl::prompt("?Desde:Prompt", "&Desde:", {10, 24}),
      ctl::entry("?Desde", "@s12", {60, 24, 50, 10}),
      ctl::prompt("?Hasta:Prompt", "&Hasta:", {10, 40}),
      ctl::entry("?Hasta", "@s12", {60, 40, 50, 10}),
      ctl::button("?OkButton", "Aceptar", {30, 64, 40, 14}).defaultButton(),
      ctl::button("?Close", "Cancelar", {80, 64, 40, 14}),
  };
  return layout;
}

struct Values {
  CString<21> code;
  CString<13> from, to;
};

// A parameter window whose first field is its first control, a prompt; every
// entry accepted counts, as a lookup field's handler would run.
class RangeManager : public WindowManager {
 public:
  RangeManager(Window& w, Values& v) : WindowManager("Zebo:Prueba"), window_(w), values_(v) {}
  Level Init() override {
    WindowManager::Init();
    firstField = 1;
    AddItem(ControlId("?Close"), Response::Cancelled);
    Open(window_);
    return Level::Benign;
  }
  Level TakeAccepted() override {
    const Level lvl = WindowManager::TakeAccepted();
    Window& w = *window();
    ++accepted[field()];
    if (field() == w.number("?Codigo")) Reset(true);  // a looked-up code is shown again
    if (field() == w.number("?OkButton")) {
      w.update();
      okPressed = true;
      SetResponse(Response::Completed);
    }
    return lvl;
  }
  std::map<int, int> accepted;
  bool okPressed = false;

 private:
  Window& window_;
  [[maybe_unused]] Values& values_;  // not read yet: clang warns of an unread private field
};

Window makeRangeWindow(Values& v) {
  return Window(rangeLayout(), {{"?Codigo", bind(v.code)}, {"?Desde", bind(v.from)}, {"?Hasta", bind(v.to)}});
}

QWidget* focused() { return QApplication::focusWidget(); }

bool active(QtWindowDriver& driver) {
  return !driver.views().empty() && driver.views().back()->isActiveWindow();
}

TEST(DesktopBehaviourTest, TheCursorGoesWhereThePersonPutsIt) {
  test::offscreenApp();
  QtWindowDriver driver;
  DriverScope scope(driver);
  Values v;
  Window w = makeRangeWindow(v);
  RangeManager manager(w, v);
  auto entry = [&](const char* name) { return driver.views().back()->widgetFor(ControlId(name)); };
  QString openedOn, afterTab, afterClick;
  test::Steps steps(driver);
  steps.then([&] {
    if (!active(driver)) return false;
    // The first field is a prompt: the cursor goes to the entry it names.
    openedOn = focused() ? focused()->objectName() : QString();
    QTest::keyClicks(entry("?Codigo"), "COL01");
    QTest::keyClick(entry("?Codigo"), Qt::Key_Tab);
    return true;
  });
  steps.then([&] {
    afterTab = focused() ? focused()->objectName() : QString();
    QTest::keyClicks(focused(), "100");
    QTest::mouseClick(entry("?Hasta"), Qt::LeftButton);
    return true;
  });
  steps.then([&] {
    afterClick = focused() ? focused()->objectName() : QString();
    QTest::keyClicks(focused(), "200");
    return true;
  });
  steps.then([&] {
    // Enter presses the default button, with what was typed taken first.
    QTest::keyClick(focused(), Qt::Key_Return);
    return true;
  });
  EXPECT_EQ(manager.Run(), Response::Completed);
  EXPECT_EQ(openedOn, "?Codigo");
  EXPECT_EQ(afterTab, "?Desde");
  EXPECT_EQ(afterClick, "?Hasta");
  EXPECT_TRUE(manager.okPressed);
  EXPECT_EQ(v.code.str(), "COL01");
  EXPECT_EQ(v.from.str(), "100");
  EXPECT_EQ(v.to.str(), "200");
}

TEST(DesktopBehaviourTest, AWindowReopensWhereItWasClosed) {
  test::offscreenApp();
  QtWindowDriver driver;
  Window w(rangeLayout(), {});
  w.setProcedureName("Zebo:Prueba");
  driver.windowOpened(w);
  WindowView* view = driver.viewOf(w);
  ASSERT_NE(view, nullptr);
  view->move(300, 240);
  QApplication::processEvents();
  const QPoint client = view->geometry().topLeft();
  for (int round = 0; round < 3; ++round) {
    driver.windowClosed(w);
    driver.windowOpened(w);
    view = driver.viewOf(w);
    QApplication::processEvents();
    // Dialog units round a pixel or so; they never add up round after round.
    EXPECT_NEAR(view->geometry().top(), client.y(), 1) << "round " << round;
    EXPECT_NEAR(view->geometry().left(), client.x(), 1) << "round " << round;
  }
  driver.windowClosed(w);
}

}  // namespace
}  // namespace qaru::qt
