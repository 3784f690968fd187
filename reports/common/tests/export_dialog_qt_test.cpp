// The export dialog as a person sees it: a real window on the offscreen
// platform, a format chosen in its list, a name typed, "Exportar" clicked.
// Its picture lands in the build tree (reports/common/screenshots).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "framework/qt/qt_app.hpp"
#include "framework/qt/qt_window_driver.hpp"
#include "framework/qt/tests/ui_steps.hpp"
#include "framework/qt/window_view.hpp"
#include "platform/services/export_dialog.hpp"

namespace qaru::services {
namespace {

namespace fs = std::filesystem;

// Looks the control up by its use name in the driver's last view, the one opened most recently.
// The cast gives null when the control is of another Qt class, and the steps below use the result
// directly, so the name and the class must agree.
template <class T>
T* widget(qt::QtWindowDriver& driver, const char* use) {
  return qobject_cast<T*>(driver.views().back()->widgetFor(use));
}

TEST(ExportDialogQtTest, APersonChoosesTheFormatAndTheFileAndExports) {
  qt::ensureApplication();
  // The process id keeps runs that go on at the same time out of one another's folder.
  const fs::path dir = fs::temp_directory_path() / ("qaru-export-qt-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path shots(QARU_EXPORT_SCREENSHOTS);
  fs::create_directories(shots);

  ExportColumnQueue columns;
  columns.buffer() = {1, "apenmb", 100, "@S20"};
  columns.add();
  columns.buffer() = {2, "salario", 100, "@n12.2"};
  columns.add();
  ExportOptionQueue options;
  // The options go in by position, so their order matters. The eighth is the list of formats, and
  // its closing bar adds no empty sixth entry to the combo.
  for (const char* o : {"1,2,", ";", "Spanish", "", "1", "", "2", "HTML|EXCEL|WORD|ASCII|XML|",
                        "REPORT"}) {
    options.buffer().value = o;
    options.add();
  }
  ExportTable rows;
  rows.add({"Núñez Peña José", "2500000"});
  ExportRequest r;
  r.columns = &columns;
  r.rows = &rows;
  r.options = &options;
  r.title = "Reporte Aumento de loss Empleados ";
  r.defaultFile = (dir / "Zebo_RptAumento").string();

  qt::QtWindowDriver driver;
  DriverScope scope(driver);
  QStringList offered;
  QString proposed;
  qt::test::Steps steps(driver);
  // The steps are queued before winExpExcel is called, because that call returns only once the
  // dialog has ended. The first one holds the others back until the window is there and active.
  steps.then([&] { return !driver.views().empty() && driver.views().back()->isActiveWindow(); })
      .then([&] {
        auto* combo = widget<QComboBox>(driver, "?Formato");
        for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i);
        proposed = widget<QLineEdit>(driver, "?Archivo")->text();
        const int excel = combo->findText("EXCEL");
        combo->setCurrentIndex(excel);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the test emits it itself.
        emit combo->activated(excel);
        return true;
      })
      .then([&] {
        // The picture is taken before the click, which ends the dialog.
        EXPECT_TRUE(driver.views().back()->grab().save(
            QString::fromStdString((shots / "export_dialog.png").string())));
        QTest::mouseClick(widget<QPushButton>(driver, "?OkButton"), Qt::LeftButton);
        return true;
      });
  const ExportOutcome out = winExpExcel(r);
  EXPECT_TRUE(steps.done());
  EXPECT_EQ(offered, (QStringList{"HTML", "EXCEL", "WORD", "ASCII", "XML"}));
  EXPECT_EQ(proposed.toStdString(), (dir / "Zebo_RptAumento").string());
  EXPECT_TRUE(out.written);
  // The proposed name has no extension; choosing EXCEL adds .xlsx to it.
  EXPECT_EQ(out.file, dir / "Zebo_RptAumento.xlsx");
  EXPECT_TRUE(fs::exists(dir / "Zebo_RptAumento.xlsx"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qaru::services
