// The employee classification chooser as a person sees it: ZEBO:WINCLA shown
// by the Qt driver on the offscreen platform, a row chosen through the range
// form and the choice ended with "Continuar"; pictures of both windows stay
// in the build tree ("screenshots").
#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "criteria/tests/criteria_windows_fixture.hpp"
#include "framework/qt/qt_app.hpp"
#include "framework/qt/tests/ui_steps.hpp"

namespace qaru::criteria::testing {
namespace {

namespace fs = std::filesystem;

std::string shotPath(const char* name) {
  const fs::path dir(QARU_CRITERIA_SCREENSHOTS);
  fs::create_directories(dir);
  return (dir / name).string();
}

template <class T>
T* widget(qt::QtWindowDriver& driver, const char* use) {
  return qobject_cast<T*>(driver.views().back()->widgetFor(use));
}

bool saveShot(QWidget* window, const char* name) {
  return window->grab().save(QString::fromStdString(shotPath(name)));
}

using ChooserOnScreenTest = CriteriaWindowsTest;

TEST_P(ChooserOnScreenTest, ARowChosenThroughTheRangeFormGoesLastAndContinuarEnds) {
  if (GetParam() != data::testing::kSqlite) GTEST_SKIP() << "the windows do not depend on the database";
  qt::ensureApplication();
  qt::QtWindowDriver driver;
  qt::test::Steps steps(driver);
  QString formCaption, chooserCaption;
  QStringList lastRow;
  bool formShot = false, chooserShot = false;
  steps.then([&] {  // the chooser is up with its catalog
    if (driver.views().size() != 1u || !driver.views().back()->isVisible()) return false;
    auto* list = widget<QTreeWidget>(driver, "?LIST1");
    if (list == nullptr || list->topLevelItemCount() != 24) return false;
    chooserCaption = driver.views().back()->windowTitle();
    list->setCurrentItem(list->topLevelItem(2));  // Depto
    return true;
  });
  steps.then([&] {
    widget<QAbstractButton>(driver, "?Button2")->click();  // "Indicar Clasificación"
    return true;
  });
  steps.then([&] {  // the range form, modal over the chooser
    if (driver.views().size() != 2u || !driver.views().back()->isVisible()) return false;
    formCaption = driver.views().back()->windowTitle();
    auto* priority = widget<QDoubleSpinBox>(driver, "?QCL:CNS");
    EXPECT_NE(priority, nullptr);
    if (priority == nullptr) return true;
    priority->setValue(2);
    emit priority->editingFinished();
    formShot = saveShot(driver.views().back(), "range_form.png");
    return true;
  });
  steps.then([&] {
    widget<QAbstractButton>(driver, "?Button2")->click();  // "Aceptar"
    return true;
  });
  steps.then([&] {  // back on the chooser, which shows the queue sorted again
    if (driver.views().size() != 1u) return false;
    auto* list = widget<QTreeWidget>(driver, "?LIST1");
    QTreeWidgetItem* last = list->topLevelItem(list->topLevelItemCount() - 1);
    for (int c = 0; c < 2 && last != nullptr; ++c) lastRow << last->text(c).trimmed();
    chooserShot = saveShot(driver.views().back(), "classification_chooser.png");
    widget<QAbstractButton>(driver, "?Button3")->click();  // "Continuar"
    return true;
  });
  {
    DriverScope scope(driver);
    const ExportedProcedure* p = exportedProcedures().find("ZEBO:WINCLA");
    ASSERT_NE(p, nullptr);
    p->procedure();
  }
  EXPECT_TRUE(steps.done());
  EXPECT_TRUE(driver.views().empty());
  EXPECT_EQ(chooserCaption, "Seleccion de Campos de Clasificación");
  EXPECT_FALSE(formCaption.isEmpty());
  EXPECT_EQ(lastRow, (QStringList{"2", "Depto"}));
  EXPECT_TRUE(formShot);
  EXPECT_TRUE(chooserShot);
  EXPECT_EQ(requests().globalResponse, Response::Completed);
  ASSERT_EQ(labels().size(), 24u);
  EXPECT_EQ(labels().back(), "Depto");
  EXPECT_EQ(row("Depto")->cns, 2);
}

// The keyboard and the mouse as a person uses them: a double click on a row
// opens its range form, and Enter there accepts it.
TEST_P(ChooserOnScreenTest, ADoubleClickOpensTheFormAndEnterAcceptsIt) {
  if (GetParam() != data::testing::kSqlite) GTEST_SKIP() << "the windows do not depend on the database";
  qt::ensureApplication();
  qt::QtWindowDriver driver;
  qt::test::Steps steps(driver);
  bool formOpened = false;
  steps.then([&] {
    if (driver.views().size() != 1u || !driver.views().back()->isVisible()) return false;
    auto* list = widget<QTreeWidget>(driver, "?LIST1");
    if (list == nullptr || list->topLevelItemCount() != 24) return false;
    list->setCurrentItem(list->topLevelItem(2));
    // A double click (or Enter) on the row activates it.
    emit list->itemActivated(list->topLevelItem(2), 0);
    return true;
  });
  steps.then([&] {
    if (driver.views().size() != 2u || !driver.views().back()->isVisible()) return false;
    formOpened = true;
    auto* priority = widget<QDoubleSpinBox>(driver, "?QCL:CNS");
    priority->setValue(3);
    emit priority->editingFinished();
    return true;
  });
  steps.then([&] {
    QTest::keyClick(widget<QDoubleSpinBox>(driver, "?QCL:CNS"), Qt::Key_Return);
    return true;
  });
  steps.then([&] {
    if (driver.views().size() != 1u) return false;
    widget<QAbstractButton>(driver, "?Button3")->click();  // "Continuar"
    return true;
  });
  {
    DriverScope scope(driver);
    exportedProcedures().find("ZEBO:WINCLA")->procedure();
  }
  EXPECT_TRUE(steps.done());
  EXPECT_TRUE(formOpened);
  EXPECT_EQ(row("Depto")->cns, 3);
}

QARU_DATABASE_TEST_SUITE(ChooserOnScreenTest);

}  // namespace
}  // namespace qaru::criteria::testing
