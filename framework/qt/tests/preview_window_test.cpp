// The preview opened offscreen: navigation, zoom, added commands, a
// screenshot and printing to a PDF file through Qt's printer.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QApplication>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>

#include "framework/qt/page_view.hpp"
#include "framework/qt/preview_window.hpp"
#include "framework/qt/qt_app.hpp"
#include "framework/qt/tests/test_support.hpp"

namespace qaru::qt {
namespace {

// Copies the last sample page, renumbers the copy 3 and adds the word "Tercera". The number must
// be set because tests compare it with the page shown, and the unique word lets the PDF test
// recognise page 3.
std::shared_ptr<const PageSource> threePages() {
  auto pages = test::samplePages();
  auto third = pages.back();
  third.number = 3;
  third.items.push_back(test::text(400, 3000, 3000, 200, "Tercera"));
  pages.push_back(third);
  return std::make_shared<VectorPageSource>(pages);
}

// Gives each test its own window on page 1 of three. The application must exist before the window,
// as Qt allows no widget without one. Pending events are processed before a test starts, so the
// viewport has its real size when the zoom test measures it.
class PreviewWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::offscreenApp();
    window = std::make_unique<PreviewWindow>(threePages());
    window->resize(1000, 760);
    window->show();
    QApplication::processEvents();
  }
  std::unique_ptr<PreviewWindow> window;
};

TEST_F(PreviewWindowTest, NavigatesAndStaysWithinThePages) {
  EXPECT_EQ(window->pageCount(), 3);
  struct Step {
    std::function<void()> act;
    int expected;
  };
  // The steps share one window, so each starts from the page the last one left: 2, 3, still 3, 2,
  // 1, still 1. A request for page 99 then lands on 3, and setting the spin box to 2 moves the
  // window as a command would.
  const std::vector<Step> steps = {
      {[&] { window->nextPage(); }, 2},     {[&] { window->lastPage(); }, 3},
      {[&] { window->nextPage(); }, 3},     {[&] { window->previousPage(); }, 2},
      {[&] { window->firstPage(); }, 1},    {[&] { window->previousPage(); }, 1},
      {[&] { window->showPage(99); }, 3},
      {[&] { window->findChild<QSpinBox*>()->setValue(2); }, 2},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].act();
    EXPECT_EQ(window->currentPage(), steps[i].expected) << "step " << i;
    ASSERT_TRUE(window->pageView()->page().has_value());
    EXPECT_EQ(window->pageView()->page()->number, steps[i].expected);
    EXPECT_EQ(window->findChild<QSpinBox*>()->value(), steps[i].expected);
  }
}

TEST_F(PreviewWindowTest, ZoomFitsThePageTheWidthOrShowsActualSize) {
  auto* scroll = window->findChild<QScrollArea*>();
  const QSize room = scroll->viewport()->size();
  window->setZoom(PreviewZoom::FitPage);
  QApplication::processEvents();
  const QSize fit = window->pageView()->size();
  EXPECT_LE(fit.width(), room.width());
  EXPECT_LE(fit.height(), room.height());

  window->setZoom(PreviewZoom::FitWidth);
  QApplication::processEvents();
  EXPECT_GE(window->pageView()->width(), fit.width());
  // The viewport is measured again instead of using room, since a vertical scroll bar may have
  // appeared and narrowed it.
  EXPECT_LE(window->pageView()->width(), scroll->viewport()->width());

  window->setZoom(PreviewZoom::Actual);
  QApplication::processEvents();
  // Pages are measured in thousandths of an inch, so at 96 DPI actual size is 0.096 pixels per
  // unit. The 14 inch page is then 1344 pixels wide, plus the margin on both sides.
  EXPECT_DOUBLE_EQ(window->scale(), window->logicalDpiX() / 1000.0);
  EXPECT_EQ(window->pageView()->width(), int(14 * window->logicalDpiX()) + 2 * PageView::kMargin);

  window->setZoom(PreviewZoom::FitPage);
  window->showPage(2);
  const QImage shot = window->grab().toImage();
  ASSERT_TRUE(shot.save(QString::fromStdString(test::outDir() + "/preview_page2.png")));
  EXPECT_EQ(shot.size(), window->size());
}

TEST_F(PreviewWindowTest, TheKeysZoomInAndOutAndAPercentCanBeTyped) {
  const double actual = window->logicalDpiX() / 1000.0;
  window->setZoom(PreviewZoom::Actual);
  window->activateWindow();
  struct Case {
    std::function<void()> act;
    double percent;
  };
  auto* zoom = window->findChild<QComboBox*>();
  ASSERT_NE(zoom, nullptr);
  // The zoom carries over from case to case: 100 goes to 125 and 150, then back to 125. From a
  // typed 130, zooming out goes to 125, the next step below, not to 105. At 400, zooming in
  // changes nothing.
  const std::vector<Case> cases = {
      {[&] { QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier); }, 125},
      {[&] { QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier); }, 150},
      {[&] { QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier); }, 125},
      {[&] {
         zoom->lineEdit()->clear();
         QTest::keyClicks(zoom->lineEdit(), "130");
         QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
       },
       130},
      {[&] { QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier); }, 125},
      {[&] { window->setZoomPercent(400); QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier); }, 400},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    cases[i].act();
    EXPECT_NEAR(window->scale(), actual * cases[i].percent / 100.0, 1e-9) << "case " << i;
    EXPECT_EQ(zoom->currentText(), QString("%1%").arg(cases[i].percent)) << "case " << i;
  }
}

TEST_F(PreviewWindowTest, ThePageShownStaysInItsCornerAndEscCloses) {
  window->showPage(2);
  QLabel* page = nullptr;
  for (QLabel* label : window->statusBar()->findChildren<QLabel*>())
    if (label->text().startsWith("Página")) page = label;
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->text(), "Página 2 de 3");
  // A menu's hint over the status bar leaves the page where it is.
  window->statusBar()->showMessage("Imprime el informe");
  // A temporary message hides widgets added to a status bar the ordinary way, while permanent ones
  // stay, so the label has to be a permanent one.
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(page->text(), "Página 2 de 3");
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

TEST(QtTranslations, QtsOwnDialogsSpeakSpanish) {
  test::offscreenApp();
  ASSERT_TRUE(installSpanishTranslations()) << "qt6-translations-l10n is missing";
  // translate() returns the source text when no translator knows it, so a missing entry would give
  // "Print" here and not an empty string.
  EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Imprimir");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Abrir");
}

TEST_F(PreviewWindowTest, AddedMenuItemsRunTheirCommand) {
  int exported = 0;
  QAction* item = window->addMenuItem("Exportar...", [&] { ++exported; });
  bool inMenu = false;
  // Looks for the very action addMenuItem returned, by pointer and through all menus, so the test
  // does not depend on which menu takes it.
  for (QAction* menu : window->menuBar()->actions()) {
    for (QAction* entry : menu->menu()->actions()) inMenu = inMenu || entry == item;
  }
  EXPECT_TRUE(inMenu);
  item->trigger();
  item->trigger();
  EXPECT_EQ(exported, 2);
}

TEST_F(PreviewWindowTest, PrintsEveryPageOrARangeToPdf) {
  struct Case {
    int from, to;
    std::vector<std::string> present, absent;
  };
  // From 0 to 0 stands for the whole document; 2 to 3 must leave out page 1, which holds
  // Empleado100. The start page also names the PDF, so cases need different starts to keep their
  // files apart.
  const std::vector<Case> cases = {
      {0, 0, {"Empleado100", "Empleado200", "Tercera"}, {}},
      {2, 3, {"Empleado200", "Tercera"}, {"Empleado100"}},
  };
  for (const auto& c : cases) {
    const std::string pdf = test::outDir() + "/printed_" + std::to_string(c.from) + ".pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    window->printTo(printer, c.from, c.to);
    const std::string text = test::capture("pdftotext -layout '" + pdf + "' -");
    for (const auto& word : c.present) EXPECT_NE(text.find(word), std::string::npos) << word;
    for (const auto& word : c.absent) EXPECT_EQ(text.find(word), std::string::npos) << word;
    // At 72 points per inch this is 14 by 11 inches, so the PDF must take the size of the report
    // page and not a printer default.
    EXPECT_NE(test::capture("pdfinfo '" + pdf + "'").find("1008 x 792 pts"), std::string::npos);
  }
  EXPECT_TRUE(window->printed());
}

TEST_F(PreviewWindowTest, RunModalReturnsWhenClosed) {
  // runModal blocks until the window closes, so the closing is queued beforehand and runs once the
  // event loop starts.
  QTimer::singleShot(0, window.get(), [&] {
    window->nextPage();
    window->close();
  });
  window->runModal();
  EXPECT_EQ(window->currentPage(), 2);
  EXPECT_FALSE(window->isVisible());
}

TEST(PreviewWindowEmpty, AReportWithoutPagesOpens) {
  test::offscreenApp();
  PreviewWindow empty(std::make_shared<VectorPageSource>(std::vector<report::Page>{}));
  empty.show();
  empty.nextPage();
  // Real pages count from 1, so 0 stands for no page, and moving forward from it stays there.
  EXPECT_EQ(empty.currentPage(), 0);
  EXPECT_FALSE(empty.pageView()->page().has_value());
  EXPECT_FALSE(empty.printWithDialog());
}

}  // namespace
}  // namespace qaru::qt

#include <QMenu>

#include "framework/qt/preview_model_source.hpp"
#include "framework/qt/qt_error.hpp"
#include "framework/report/page_sink.hpp"

namespace qaru::qt {
namespace {

// A previewer that adds its export command when the preview opens.
class ExportingPreview : public report::PrintPreviewClass {
 public:
  void open() override {
    addMenuItem("Exportar a Excel", [this] { ++exports; });
  }
  int exports = 0;
};

// Passes the sample pages through a sink and gives the model the resulting page files. The sink is
// declared before the model and so destroyed after it.
class PreviewModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::offscreenApp();
    for (const auto& page : test::samplePages()) sink.takePage(page);
    model.setPages(sink.pageFiles());
  }
  report::PageFileSink sink;
  ExportingPreview model;
};

TEST_F(PreviewModelTest, ShowsTheModelsPagesAndAddedItemsAndReportsBack) {
  PreviewWindow window(model);
  window.show();
  EXPECT_EQ(window.pageCount(), 2);
  QAction* exportItem = nullptr;
  for (QAction* menu : window.menuBar()->actions()) {
    for (QAction* entry : menu->menu()->actions()) {
      if (entry->text() == "Exportar a Excel") exportItem = entry;
    }
  }
  ASSERT_NE(exportItem, nullptr);
  exportItem->trigger();
  EXPECT_EQ(model.exports, 1);

  window.nextPage();
  EXPECT_EQ(model.currentPage(), 2);
  ASSERT_TRUE(window.pageView()->page().has_value());
  EXPECT_EQ(window.pageView()->page()->number, 2);

  // The report fixed the zoom at 100%: shown so, and the person cannot change it.
  EXPECT_FALSE(window.zoomEnabled());
  EXPECT_EQ(window.zoom(), PreviewZoom::Percent);
  EXPECT_DOUBLE_EQ(window.scale(), window.logicalDpiX() / 1000.0);

  EXPECT_EQ(model.answer(), report::PreviewAnswer::Close);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(test::outDir() + "/from_model.pdf"));
  window.printTo(printer);
  // The answer stays Close until something is printed; printTo turns it into Printed even without
  // the print dialog.
  EXPECT_EQ(model.answer(), report::PreviewAnswer::Printed);
  EXPECT_NE(test::capture("pdftotext '" + test::outDir() + "/from_model.pdf' -").find("Empleado204"),
            std::string::npos);
}

// Starts at 50 so that both changes show in the model: setZoomPercent gives 200 and twice the
// actual scale, and the Actual mode comes back as 100.
TEST_F(PreviewModelTest, AUserZoomGoesBackToTheModel) {
  model.allowUserZoom(true);
  model.setZoom(50);
  PreviewWindow window(model);
  window.show();
  EXPECT_TRUE(window.zoomEnabled());
  window.setZoomPercent(200);
  EXPECT_EQ(model.zoom(), 200);
  EXPECT_DOUBLE_EQ(window.scale(), window.logicalDpiX() / 1000.0 * 2);
  window.setZoom(PreviewZoom::Actual);
  EXPECT_EQ(model.zoom(), 100);
}

TEST_F(PreviewModelTest, RunPreviewAnswersCloseWhenClosedWithoutPrinting) {
  // runPreview makes its own window and blocks, so the test holds no pointer to it. The timer
  // fires while the preview runs and finds it among the top-level widgets to close it.
  QTimer::singleShot(20, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* preview = dynamic_cast<PreviewWindow*>(w); preview && preview->isVisible()) preview->close();
    }
  });
  EXPECT_EQ(runPreview(model), report::PreviewAnswer::Close);
}

TEST_F(PreviewModelTest, PrinterSettingsPrintToAFileWithCopiesOrNameAMissingPrinter) {
  report::PrinterSettings settings;
  settings.printToFile = true;
  settings.printFileName = test::outDir() + "/copies.pdf";
  settings.copies = 2;
  printWithSettings(PreviewModelSource(model), settings);
  // Two sample pages in two copies make four PDF pages, so the copies are written into the file
  // itself.
  EXPECT_NE(test::capture("pdfinfo '" + settings.printFileName + "'").find("Pages:           4"),
            std::string::npos);

  settings.printToFile = false;
  settings.deviceName = "Impresora que no existe";
  try {
    printWithSettings(PreviewModelSource(model), settings);
    FAIL() << "no error";
  } catch (const QtError& e) {
    EXPECT_EQ(std::string(e.what()), "No existe la impresora Impresora que no existe");
  }
}

}  // namespace
}  // namespace qaru::qt
