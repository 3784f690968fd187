// The host's menu bar on the offscreen platform, as a person sees it: each
// menu dropped down in turn, put side by side in one picture (in the build
// tree, "screenshots"; docs/host_menu.png was taken from there).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <filesystem>

#include "framework/qt/frame_window.hpp"
#include "framework/qt/qt_app.hpp"
#include "host/menu_entries.hpp"

namespace qaru::host {
namespace {

namespace fs = std::filesystem;

TEST(HostMenuScreenshot, EachMenuDroppedDownShowsItsEntries) {
  qt::ensureApplication();
  std::vector<qt::MenuCommand> commands;
  std::vector<MenuEntry> entries;
  for (const MenuEntry& e : moduleMenu()) {
    if (e.menu == "&Otros") continue;  // the test windows of this program
    entries.push_back(e);
    commands.push_back({e.menu, e.text, nullptr});
  }
  qt::FrameWindow window("QARU - Informes Gerenciales", commands);
  window.resize(540, 420);
  window.show();
  QApplication::processEvents();

  // The bar holds the menus in their order, each with its entries in order.
  std::size_t next = 0;
  std::vector<QPixmap> panels;
  int panelWidth = 0;
  QMenuBar* bar = window.menuBar();
  for (QAction* title : bar->actions()) {
    QMenu* menu = title->menu();
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) {
      ASSERT_LT(next, entries.size());
      EXPECT_EQ(title->text().toStdString(), entries[next].menu);
      EXPECT_EQ(a->text().toStdString(), entries[next].text);
      ++next;
    }
    // Dropped down as a click on its title drops it.
    bar->setActiveAction(title);
    QApplication::processEvents();
    EXPECT_TRUE(menu->isVisible()) << title->text().toStdString();
    const QRect at = bar->actionGeometry(title);
    const QPixmap menuShot = menu->grab();
    const QPixmap barShot = window.grab(QRect(0, 0, window.width(), bar->height()));
    QPixmap panel(std::max(window.width(), at.left() + menuShot.width() + 8), bar->height() + menuShot.height() + 8);
    panel.fill(window.palette().color(QPalette::Window));
    QPainter p(&panel);
    p.drawPixmap(0, 0, barShot);
    p.drawPixmap(at.left(), bar->height(), menuShot);
    p.end();
    menu->hide();
    bar->setActiveAction(nullptr);
    QApplication::processEvents();
    panelWidth = std::max(panelWidth, panel.width());
    panels.push_back(panel);
  }
  EXPECT_EQ(next, entries.size());
  ASSERT_EQ(panels.size(), 5u);

  // Two columns, the menus in the bar's order, row by row, each row as high
  // as its longer menu.
  const int gap = 12, columns = 2;
  std::vector<int> rowTop{gap};
  for (std::size_t i = 0; i < panels.size(); i += columns) {
    int height = 0;
    for (std::size_t j = i; j < std::min(panels.size(), i + columns); ++j) height = std::max(height, panels[j].height());
    rowTop.push_back(rowTop.back() + height + gap);
  }
  QImage montage(columns * panelWidth + (columns + 1) * gap, rowTop.back(), QImage::Format_RGB32);
  montage.fill(Qt::white);
  QPainter p(&montage);
  for (std::size_t i = 0; i < panels.size(); ++i) {
    const QPoint at(gap + static_cast<int>(i % columns) * (panelWidth + gap), rowTop[i / columns]);
    const QRect frame(at, QSize(panelWidth, panels[i].height()));
    p.fillRect(frame, window.palette().color(QPalette::Window));
    p.drawPixmap(at, panels[i]);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
  }
  p.end();
  const fs::path dir = QARU_HOST_SCREENSHOTS;
  fs::create_directories(dir);
  EXPECT_TRUE(montage.save(QString::fromStdString((dir / "host_menu.png").string())));
}

}  // namespace
}  // namespace qaru::host
