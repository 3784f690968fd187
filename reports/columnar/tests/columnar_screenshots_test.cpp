// Pictures of the columnar feature on the offscreen platform: the parameter
// window as it opens, and the first page of a run on the demo database, as
// the preview paints it. Both land in the build tree ("screenshots"); the
// ones in docs/ were taken from there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <filesystem>

#include "frame/globals.hpp"
#include "frame/module_objects.hpp"
#include "platform/services/system_services.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/qt/page_output.hpp"
#include "framework/qt/preview_window.hpp"
#include "framework/qt/qt_app.hpp"
#include "framework/qt/qt_window_driver.hpp"
#include "framework/qt/window_view.hpp"
#include "framework/report/page_file.hpp"
#include "framework/window/script_driver.hpp"
#include "layouts/qaru001.hpp"
#include "platform/dictionary/demo_database.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/services/rights_store.hpp"
#include "reports/columnar/rpt_inf_col.hpp"

namespace qaru::columnar {
namespace {

namespace fs = std::filesystem;

std::string outDir() {
  const fs::path dir = fs::path(QARU_COLUMNAR_SCREENSHOTS);
  fs::create_directories(dir);
  return dir.string();
}

TEST(ColumnarScreenshots, TheParameterWindowAsItOpens) {
  qt::ensureApplication();
  ModuleGlobals& g = glo();
  dict::Globals& dg = dict::glo();
  g.informe = "COL03";
  g.tip_dat = "Salario";
  g.dias_ano = 365;
  dg.e_d = "100001";
  dg.e_h = "100300";
  Window w(layouts::qaru001(), {{"?GLO:INFORME", bind(g.informe)},
                                {"?GLO:TIP_DAT", bind(g.tip_dat)},
                                {"?GLO:DIAS_ANO", bind(g.dias_ano)},
                                {"?GLO:E_D", bind(dg.e_d)},
                                {"?GLO:E_H", bind(dg.e_h)}});
  w.setProcedureName("Zebo:WinInfCol");
  w.hide("?GLO:DIAS_ANO:PROMPT");
  w.hide("?GLO:DIAS_ANO");
  w.display();
  qt::QtWindowDriver driver;
  driver.windowOpened(w);
  qt::WindowView* view = driver.viewOf(w);
  ASSERT_NE(view, nullptr);
  // The window opens on its first field, the prompt: the cursor is in the
  // entry the prompt names.
  w.select(1);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), view->widgetFor(ControlId("?GLO:INFORME")));
  // Each prompt's text ends before the control it names, and is drawn in the
  // layout's Arial 8 (Liberation Sans here).
  for (const char* name : {"?GLO:INFORME:PROMPT", "?GLO:TIP_DAT:PROMPT", "?GLO:E_D:PROMPT:3",
                           "?GLO:E_D:PROMPT:4"}) {
    auto* prompt = qobject_cast<QLabel*>(view->widgetFor(ControlId(name)));
    ASSERT_NE(prompt, nullptr) << name;
    EXPECT_EQ(QFontInfo(prompt->font()).family(), "Liberation Sans");
    const int number = w.number(ControlId(name));
    const QRect next = view->widgetFor(ControlId(number + 1))->geometry();
    const int textEnd = prompt->x() + prompt->fontMetrics().horizontalAdvance(prompt->text());
    EXPECT_LE(textEnd, next.left()) << name;
    EXPECT_GE(prompt->width(), textEnd - prompt->x()) << name;
  }
  const QPixmap shot = view->grab();
  EXPECT_GT(shot.width(), 200);
  ASSERT_TRUE(shot.save(QString::fromStdString(outDir() + "/columnar_window.png")));
  driver.windowClosed(w);
}

class ColumnarPreviewShot : public data::testing::DatabaseTest {};

TEST_P(ColumnarPreviewShot, FirstPageOfADemoRun) {
  if (GetParam() != data::testing::kSqlite) GTEST_SKIP() << "one picture is enough";
  dict::createDemoDatabase(db(), {.seed = 1, .employees = 80});
  services::createRightsTables(db());
  services::seedDemoRights(db(), "QARU");
  dict::useDatabase(&db());
  const fs::path dir = fs::path(outDir()) / "run";
  fs::create_directories(dir / "config" / "qaru");
  ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  moduleLoad();
  kwd() = ServiceGlobals{};
  kwd().aplicacion = "QARU";
  kwd().usuario = services::kDemoUser;
  ModuleGlobals& g = glo();
  dict::Globals& dg = dict::glo();
  g = ModuleGlobals{};
  dg = dict::Globals{};
  dg.empresa = "Manufacturas Andinas S.A.S.";
  dg.usuario = "Administrador";
  g.informe = "COL03";
  g.tip_dat = "Edades";
  g.dias_ano = 365;
  dg.e_d = "100001";
  dg.e_h = "100080";
  dg.filtrado =
      "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h And emp:f_ult_salar = hsl:f_aumento";
  dg.orden = "emp:area";
  dg.qcl.clearBuffer();
  dg.qcl.buffer().cns = 1;
  dg.qcl.buffer().clasifica = "Area";
  dg.qcl.buffer().campo = "Emp:Area";
  dg.qcl.add();
  ScriptDriver script =
      ScriptDriver::fromText("device Pantalla\nwindow Zebo:RptInfColAnt\npreview close\n");
  std::vector<report::Page> pages;
  {
    DriverScope scope(script);
    RptInfCol r(ColumnarKind::ChosenBase);
    r.run();
    for (const std::string& f : r.previewPages()) pages.push_back(report::readPageFile(f));
  }
  // The page files went with the run: the preview reads copies of its own.
  std::vector<std::string> previewFiles;
  for (std::size_t i = 0; i < pages.size() && i < 3; ++i) {
    previewFiles.push_back((dir / ("page" + std::to_string(i + 1) + ".qpg")).string());
    report::writePageFile(pages[i], previewFiles.back());
  }
  script.finish();
  ASSERT_FALSE(pages.empty());
  qt::renderPng(pages.front(), outDir() + "/columnar_preview.png", 72);
  {
    // The preview as a person sees it: its bars, the zoom, the page shown.
    report::PrintPreviewClass model;
    model.setPages(previewFiles);
    model.allowUserZoom(true);
    qt::PreviewWindow preview(model);
    preview.resize(1100, 800);
    preview.show();
    preview.setZoom(qt::PreviewZoom::FitWidth);
    QApplication::processEvents();
    EXPECT_TRUE(preview.grab().save(QString::fromStdString(outDir() + "/preview_window.png")));
  }
  const QImage image(QString::fromStdString(outDir() + "/columnar_preview.png"));
  EXPECT_EQ(image.width(), 14 * 72);
  moduleUnload();
  dict::useDatabase(nullptr);
  dg.qcl.free();
}

QARU_DATABASE_TEST_SUITE(ColumnarPreviewShot);

}  // namespace
}  // namespace qaru::columnar
