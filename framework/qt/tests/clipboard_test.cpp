/*
 * Checks that text set through QtClipboard reaches the application's QClipboard unchanged, and
 * that text put there directly is what QtClipboard reads next.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "framework/qt/qt_clipboard.hpp"
#include "framework/qt/tests/test_support.hpp"

namespace qaru::qt {
namespace {

TEST(QtClipboardTest, TextGoesToTheSystemClipboardAndBack) {
  test::offscreenApp();
  QtClipboard clipboard;
  const std::vector<std::string> texts = {
      "SELECT * FROM EMP WHERE EMPLEADO = 'Ñoño'", "", "línea 1\nlínea 2"};
  for (const auto& text : texts) {
    clipboard.setText(text);
    EXPECT_EQ(clipboard.text(), text);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
  }
  // Set past the wrapper, so a QtClipboard that only remembered its own last text would fail here.
  QGuiApplication::clipboard()->setText("pegado desde otro programa");
  EXPECT_EQ(clipboard.text(), "pegado desde otro programa");
}

}  // namespace
}  // namespace qaru::qt
