/*
 * Drives FrameWindow offscreen through its menu commands: how they are grouped and found, one that
 * throws, keys pushed to the keyboard buffer, and a run that ends on close. Commands are triggered
 * on their actions, and the effects are read from captured variables, the menu bar and the buffer.
 * Where a call blocks in an event loop, a timer set beforehand acts from inside it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "framework/qt/frame_window.hpp"
#include "framework/qt/tests/test_support.hpp"
#include "framework/runtime/error.hpp"
#include "framework/window/keyboard_buffer.hpp"
#include "framework/window/keys.hpp"

namespace qaru::qt {
namespace {

TEST(FrameWindowTest, MenusRunTheirCommandsAndAFailureIsShown) {
  test::offscreenApp();
  int columnar = 0;
  const std::vector<MenuCommand> commands = {
      {"&Informes", "Informes &Columnarios", [&] { ++columnar; }},
      {"&Informes", "-", nullptr},
      {"&Informes", "&Fallido", [] { throw RuntimeError("No se pudo abrir la tabla EMP"); }},
      {"&Ayuda", "&Acerca de", nullptr},
  };
  FrameWindow window("QARU", commands);
  window.show();
  // Entries with the same menu name share one menu: three under &Informes and one under &Ayuda
  // make 2.
  ASSERT_EQ(window.menuBar()->actions().size(), 2);
  EXPECT_EQ(window.menuBar()->actions()[0]->text(), "&Informes");
  ASSERT_NE(window.command("Informes Columnarios"), nullptr);
  window.command("Informes Columnarios")->trigger();
  EXPECT_EQ(columnar, 1);

  QString shown;
  // Set before the trigger, which does not return while the message box is up. The timer fires in
  // the box's own event loop, keeps its text and closes it; without accept() the test would hang.
  QTimer::singleShot(10, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  window.command("Fallido")->trigger();
  EXPECT_EQ(shown, "No se pudo abrir la tabla EMP");
  EXPECT_TRUE(window.isVisible());
  ASSERT_TRUE(window.grab().save(QString::fromStdString(test::outDir() + "/frame_window.png")));
}

// A procedure that pushes Alt and a menu's letter as it ends sends the person
// back into that menu; keys no menu answers are taken and do nothing.
TEST(FrameWindowTest, AKeyAProcedurePushesOpensTheMenuOfItsLetter) {
  test::offscreenApp();
  keyboard::clear();
  const std::vector<MenuCommand> commands = {
      {"&Estadisticas", "&Numero", [] { keyboard::push(keys::alt('i')); }},
      {"&Informes", "&Acumulados", [] {
         keyboard::push(keys::alt('z'));
         keyboard::push(keys::kEnter);
       }},
      {"&Informes", "&Columnarios", nullptr},
  };
  FrameWindow window("QARU", commands);
  window.show();
  QAction* informes = window.menuBar()->actions()[1];
  ASSERT_EQ(informes->text(), "&Informes");

  window.command("Acumulados")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(window.menuBar()->activeAction(), nullptr);
  EXPECT_FALSE(informes->menu()->isVisible());
  // An empty buffer shows that both Alt+Z and Enter were taken, though neither opened a menu.
  EXPECT_FALSE(keyboard::take().has_value());

  window.command("Numero")->trigger();
  EXPECT_FALSE(informes->menu()->isVisible());  // not before the command's own menu is gone
  QApplication::processEvents();
  EXPECT_EQ(window.menuBar()->activeAction(), informes);
  EXPECT_TRUE(informes->menu()->isVisible());
  EXPECT_FALSE(keyboard::take().has_value());
  informes->menu()->close();
}

TEST(FrameWindowTest, RunReturnsWhenTheWindowCloses) {
  test::offscreenApp();
  bool ran = false;
  // runFrameWindow returns only after the close, so the window is looked up from inside its loop
  // among the visible top-level widgets.
  QTimer::singleShot(10, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* frame = dynamic_cast<FrameWindow*>(w); frame && frame->isVisible()) {
        frame->command("Uno")->trigger();
        frame->close();
      }
    }
  });
  runFrameWindow("QARU", {{"&Informes", "&Uno", [&] { ran = true; }}});
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace qaru::qt
