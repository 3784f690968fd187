// The own statement over the logo row, on both databases: one pass per logo
// row, the rows in the statement's order, the report's after-rows step at
// the end of each pass, and a refused statement on the clipboard.
#include <gtest/gtest.h>

#include "framework/data/sql_ddl.hpp"
#include "framework/data/table_writer.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/window/clipboard.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/record_sources.hpp"

namespace qaru::reports {
namespace {

class OwnRecordSourceTest : public data::testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    if (IsSkipped()) return;
    dict::useDatabase(&db());
    data::createTable(db(), dict::empTable());
    data::createTable(db(), dict::vsvTable());
    data::TableWriter w(db(), dict::empTable());
    for (const char* code : {"E03", "E01", "E02"}) {
      dict::Emp e{};
      e.empleado = code;
      e.apellido = std::string("APELLIDO ") + code;
      w.add(&e);
    }
    w.finish();
    spec_.table = &dict::empTable();
    spec_.buffer = &dict::emp();
  }
  void TearDown() override {
    dict::useDatabase(nullptr);
    DatabaseTest::TearDown();
  }
  void addVariable(const char* id) {
    data::TableWriter w(db(), dict::vsvTable());
    dict::Vsv v{};
    v.idvariable = id;
    v.valor = "KELDOR.JPG";
    w.add(&v);
    w.finish();
  }
  // Reads the source to its end: the codes read, "|" at the end of each pass.
  std::string readAll(const std::string& statement) {
    OwnRecordSource source(
        db(), spec_,
        [&] {
          ++asked_;
          return SqlStatement{statement, {}, {}};
        },
        [&] { read_ += "|"; }, [&](const std::string& text) { stops_.push_back(text); });
    source.open();
    while (source.next()) read_ += clip(dict::emp().empleado.str()) + " ";
    source.close();
    passes_ = source.passes();
    return read_;
  }

  OwnSourceSpec spec_;
  std::string read_;
  int asked_ = 0;
  int passes_ = 0;
  std::vector<std::string> stops_;
};

TEST_P(OwnRecordSourceTest, TheLogoRowInAnyLetterCaseDrivesOnePass) {
  addVariable("Otra:Variable");
  addVariable("rpt:LOGO");
  EXPECT_EQ(readAll("SELECT * FROM EMP ORDER BY EMP.EMPLEADO"), "E01 E02 E03 |");
  EXPECT_EQ(passes_, 1);
  EXPECT_EQ(asked_, 1);
  EXPECT_TRUE(stops_.empty());
}

TEST_P(OwnRecordSourceTest, TwoLogoRowsReadTheStatementTwice) {
  addVariable("Rpt:Logo");
  addVariable("RPT:LOGO");
  EXPECT_EQ(readAll("SELECT * FROM EMP ORDER BY EMP.EMPLEADO DESC"), "E03 E02 E01 |E03 E02 E01 |");
  EXPECT_EQ(asked_, 2);
}

TEST_P(OwnRecordSourceTest, WithoutALogoRowTheStatementIsNeverSent) {
  addVariable("Otra:Variable");
  EXPECT_EQ(readAll("SELECT * FROM EMP"), "");
  EXPECT_EQ(asked_, 0);
  EXPECT_EQ(passes_, 0);
}

TEST_P(OwnRecordSourceTest, ARefusedStatementGoesToTheClipboardAndThePassReadsNothing) {
  addVariable("Rpt:Logo");
  clipboard().setText("");
  const std::string bad = "SELECT * FROM NO_EXISTE ORDER BY X";
  EXPECT_EQ(readAll(bad), "|");  // the after-rows step still runs
  EXPECT_EQ(clipboard().text(), bad);
  ASSERT_EQ(stops_.size(), 1u);
  EXPECT_NE(stops_[0].find("NO_EXISTE"), std::string::npos);
  EXPECT_EQ(stops_[0].substr(stops_[0].size() - bad.size()), bad);
  EXPECT_GT(stops_[0].size(), bad.size() + 2);  // the driver's own text comes first
}

TEST_P(OwnRecordSourceTest, ValuesTravelApartFromTheStatement) {
  addVariable("Rpt:Logo");
  OwnRecordSource source(
      db(), spec_,
      [] {
        return SqlStatement{"SELECT * FROM EMP WHERE EMP.EMPLEADO > ? ORDER BY EMP.EMPLEADO",
                            {std::string("E01")}, {}};
      },
      {}, {});
  source.open();
  std::string read;
  while (source.next()) read += clip(dict::emp().empleado.str()) + " ";
  EXPECT_EQ(read, "E02 E03 ");
  EXPECT_EQ(source.lastStatement(), "SELECT * FROM EMP WHERE EMP.EMPLEADO > ? ORDER BY EMP.EMPLEADO");
}

QARU_DATABASE_TEST_SUITE(OwnRecordSourceTest);

}  // namespace
}  // namespace qaru::reports
