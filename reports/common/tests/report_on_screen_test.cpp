// The report frame on screen: the Qt driver shows the progress window and the
// preview offscreen, the device dialog is answered for the test.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

#include "framework/qt/preview_window.hpp"
#include "framework/qt/qt_window_driver.hpp"
#include "framework/qt/tests/ui_steps.hpp"
#include "framework/qt/window_view.hpp"
#include "platform/output/output_device.hpp"
#include "reports/common/tests/module_report_fixture.hpp"

namespace qaru::reports {
namespace {

// Pictures of the windows, kept in the build tree.
std::string shotsDir() {
  const fs::path dir = fs::path(QARU_REPORT_SCREENSHOTS);
  fs::create_directories(dir);
  return dir.string();
}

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

// The letter after a lone "&" of a control's text, lower case; 0 without one.
QChar mnemonic(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return QChar();
}

TEST_P(ReportOnScreenTest, TheDeviceDialogBrowsesForItsFileAndTellsAMissingFolderOnce) {
  qt::QtWindowDriver driver;
  DriverScope scope(driver);
  qt::test::Steps steps(driver);
  auto view = [&] { return driver.views().back(); };
  auto control = [&](const char* name) { return view()->widgetFor(ControlId(name)); };
  QStringList messages;
  bool openAfterEnterInTheList = false, fileEntryAfterEnter = false;
  std::map<QChar, QStringList> letters;
  const fs::path chosen = dir_ / "Informe.pdf";
  const std::string missing = (dir_ / "no-existe" / "R").string();
  steps.then([&] {
    if (driver.views().size() != 1u || !view()->isActiveWindow()) return false;
    for (QLabel* l : view()->findChildren<QLabel*>())
      if (!mnemonic(l->text()).isNull()) letters[mnemonic(l->text())] << l->text();
    for (QAbstractButton* b : view()->findChildren<QAbstractButton*>())
      if (!mnemonic(b->text()).isNull()) letters[mnemonic(b->text())] << b->text();
    auto* list = qobject_cast<QComboBox*>(control("?KWD:DESTINO"));
    list->setFocus();
    list->setCurrentIndex(2);  // Archivo
    QTest::keyClick(list, Qt::Key_Return);
    return true;
  });
  steps.then([&] {
    openAfterEnterInTheList = driver.views().size() == 1u && QApplication::activeModalWidget() == view();
    fileEntryAfterEnter = QApplication::focusWidget() == control("?KWD:TMPFILE");
    auto* file = qobject_cast<QLineEdit*>(control("?KWD:TMPFILE"));
    file->setFocus();
    file->selectAll();
    QTest::keyClicks(file, QString::fromStdString(missing));
    qobject_cast<QAbstractButton*>(control("?OkButton"))->click();
    return true;
  });
  steps.then([&] {  // the message, once; the dialog stays
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return false;
    messages << box->text();
    box->button(QMessageBox::Ok)->click();
    return true;
  });
  steps.then([&] {
    if (QApplication::activeModalWidget() != view()) return false;
    qobject_cast<QAbstractButton*>(control("?Examinar"))->click();
    return true;
  });
  steps.then([&] {  // Qt's file dialog, in Spanish
    auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (files == nullptr) return false;
    // The name is typed into the dialog's name field, as a person does.
    // (QFileDialog::selectFile leaves that field alone once the dialog has
    // put the cursor in it, which it does whenever it gets there first.)
    auto* name = files->findChild<QLineEdit*>("fileNameEdit");
    if (name == nullptr) {
      ADD_FAILURE() << "the file dialog has no name field";
      files->reject();
      return true;
    }
    name->setText(QString::fromStdString(chosen.string()));
    EXPECT_EQ(files->selectedFiles().value(0).toStdString(), chosen.string());
    QMetaObject::invokeMethod(files, "accept");
    return true;
  });
  steps.then([&] {
    if (QApplication::activeModalWidget() != view()) return false;
    EXPECT_TRUE(view()->grab().save(QString::fromStdString(shotsDir() + "/device_dialog.png")));
    qobject_cast<QAbstractButton*>(control("?OkButton"))->click();
    return true;
  });
  auto device = output::oGetDev({});
  EXPECT_TRUE(steps.done());
  ASSERT_TRUE(device.has_value());
  EXPECT_EQ(device->destination, "Archivo");
  EXPECT_EQ(device->baseFile, (dir_ / "Informe").string());
  EXPECT_TRUE(openAfterEnterInTheList) << "Enter in the destination list accepted the dialog";
  EXPECT_TRUE(fileEntryAfterEnter);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].toStdString(), "La carpeta " + (dir_ / "no-existe").string() +
                                           " no existe: elija una que exista con el botón ...");
  for (const auto& [letter, texts] : letters)
    EXPECT_EQ(texts.size(), 1) << "Alt+" << QString(letter).toStdString() << ": "
                               << texts.join(", ").toStdString();
}

QARU_DATABASE_TEST_SUITE(ReportOnScreenTest);

}  // namespace
}  // namespace qaru::reports
