// The report frame on screen: the Qt driver shows the progress window and the
// preview offscreen, the device dialog is answered for the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QTimer>
#include <functional>

#include "framework/qt/preview_window.hpp"
#include "framework/qt/qt_window_driver.hpp"
#include "reports/common/tests/module_report_fixture.hpp"

namespace qaru::reports {
namespace {

// A person at the screen who always chooses the same output device.
class ScreenDriver : public qt::QtWindowDriver {
 public:
  std::vector<std::string> device{"Pantalla"};
  std::optional<std::vector<std::string>> scriptedAnswer(std::string_view verb) override {
    if (verb == "device") return device;
    return std::nullopt;
  }
};

// Runs `act` on the preview once it is on screen.
void whenPreviewShows(std::function<void(qt::PreviewWindow&)> act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* preview = dynamic_cast<qt::PreviewWindow*>(w);
      if (preview == nullptr || !preview->isVisible()) continue;
      poll->stop();
      poll->deleteLater();
      act(*preview);
      return;
    }
  });
  poll->start();
}

class ReportOnScreenTest : public ModuleReportTest {};

TEST_P(ReportOnScreenTest, APreviewPrintedFromItselfIsPrintedOnce) {
  // "Disco" prints to the file of the base name: a second print would make it.
  ScreenDriver driver;
  driver.device = {"Disco", base()};
  DriverScope scope(driver);
  const std::string fromPreview = (dir_ / "from_preview.pdf").string();
  whenPreviewShows([&](qt::PreviewWindow& preview) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(fromPreview));
    preview.printTo(printer);
    preview.close();
  });
  FixtureReport r;
  r.recordsPerTick = 0;
  r.run();
  EXPECT_FALSE(r.cancelled());
  EXPECT_TRUE(fs::exists(fromPreview));
  EXPECT_FALSE(fs::exists(base())) << "closing the preview printed the report again";
}

QARU_DATABASE_TEST_SUITE(ReportOnScreenTest);

}  // namespace
}  // namespace qaru::reports
