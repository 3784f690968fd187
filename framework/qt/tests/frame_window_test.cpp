#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "framework/qt/frame_window.hpp"
#include "framework/qt/tests/test_support.hpp"
#include "framework/runtime/error.hpp"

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
  ASSERT_EQ(window.menuBar()->actions().size(), 2);
  EXPECT_EQ(window.menuBar()->actions()[0]->text(), "&Informes");
  ASSERT_NE(window.command("Informes Columnarios"), nullptr);
  window.command("Informes Columnarios")->trigger();
  EXPECT_EQ(columnar, 1);

  QString shown;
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

TEST(FrameWindowTest, RunReturnsWhenTheWindowCloses) {
  test::offscreenApp();
  bool ran = false;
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
