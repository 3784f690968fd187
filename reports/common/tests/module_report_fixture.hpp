/*
 * Prepares a database, a settings folder and the globals for each test of the report frame, and
 * takes them down again afterwards. A test builds a FixtureReport, passes it to run with a script
 * that answers the windows, and then reads the pages back through pagesOf and pageTexts. The
 * settings folder must exist before the module is loaded, and the database must be set before the
 * tables are made.
 */
#pragma once
// The report frame's fixture: eight employees in three areas on the test
// database, the module loaded, the settings in a folder of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/globals.hpp"
#include "frame/module_objects.hpp"
#include "framework/data/sql_ddl.hpp"
#include "framework/data/table_writer.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/report/page_file.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/services/rights_store.hpp"
#include "reports/common/tests/fixture_report.hpp"

namespace qaru::reports {

namespace fs = std::filesystem;
using testing::fixtureJoinBindings;
using testing::FixtureReport;

// The texts of a page, top to bottom, left to right.
inline std::vector<std::string> pageTexts(const report::Page& page) {
  // The pointers refer to items inside the page, which therefore must stay alive until the texts
  // are copied out.
  std::vector<const report::TextItem*> items;
  for (const auto& it : page.items)
    if (auto* t = std::get_if<report::TextItem>(&it)) items.push_back(t);
  // Equal positions keep the order in which they were drawn. Sorting by x within a line puts a
  // value right after its label, which textsAfter relies on.
  std::stable_sort(items.begin(), items.end(),
                   [](auto* a, auto* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
  std::vector<std::string> out;
  for (auto* t : items) out.push_back(clip(t->text));
  return out;
}

class ModuleReportTest : public data::testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // A skip in the base class does not end this function by itself; without the return the lines
    // below would go on to use the database.
    if (IsSkipped()) return;
    // Short: the base file name of the outputs holds 60 characters.
    static int serial = 0;
    dir_ = fs::path("/tmp") / ("qr" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "config" / "qaru");
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    moduleLoad();
    dict::useDatabase(&db());
    data::createTable(db(), dict::empTable());
    services::createRightsTables(db());
    struct Row {
      const char* code;
      const char* surname;
      const char* area;
      int children;
      const char* state;
    } rows[] = {
        {"E01", "GARCIA", "A", 1, "A"}, {"E02", "LOPEZ", "A", 2, "A"}, {"E03", "DIAZ", "A", 3, "A"},
        {"E04", "RUIZ", "B", 4, "A"},   {"E05", "MORA", "B", 0, "A"},  {"E06", "PAZ", "C", 1, "A"},
        {"E07", "SOTO", "C", 1, "A"},   {"E08", "VEGA", "A", 9, "R"},
    };
    // The filter leaves out E08, the one row in state R. Its 9 children would turn area A's sum
    // from 6 into 15, so a filter that fails shows in the totals as well.
    data::TableWriter w(db(), dict::empTable());
    for (const Row& r : rows) {
      dict::Emp e{};
      e.empleado = r.code;
      e.apellido = r.surname;
      e.nombre = "ANA";
      e.area = r.area;
      e.nro_hijos = static_cast<std::int16_t>(r.children);
      e.estado = r.state;
      w.add(&e);
    }
    w.finish();
    // The globals outlive a test, so the order, the filter and the switches are set anew here;
    // otherwise a test that changes salto or filtrado would alter the next one.
    dict::glo().orden = "EMP:AREA";
    dict::glo().filtrado = "EMP:ESTADO = 'A' AND glo:retirados = 0";
    glo().salto = 0;
    glo().retirados = 0;
    kwd() = ServiceGlobals{};
    requests() = RequestVariables{};
  }
  void TearDown() override {
    // The dictionary lets go of the connection before the base class takes the database down.
    dict::useDatabase(nullptr);
    moduleUnload();
    // TearDown also runs after a skipped SetUp, when no folder was made and dir_ is still empty.
    if (!dir_.empty()) fs::remove_all(dir_);
    DatabaseTest::TearDown();
  }
  std::string base() const { return (dir_ / "R").string(); }

  // Runs the fixture under the script; returns the driver's transcript on failure.
  void run(FixtureReport& r, const std::string& script) {
    // The driver is declared before its scope, so it outlives it, and finish is called once the
    // report has returned.
    ScriptDriver driver = ScriptDriver::fromText(script);
    DriverScope scope(driver);
    r.run();
    driver.finish();
  }
  std::vector<report::Page> pagesOf(const FixtureReport& r) {
    // Reads the page files from disk, so the checks are made on what the run wrote and not on its
    // layout in memory.
    std::vector<report::Page> out;
    for (const auto& f : r.previewPages()) out.push_back(report::readPageFile(f));
    return out;
  }
  fs::path dir_;
};

}  // namespace qaru::reports
