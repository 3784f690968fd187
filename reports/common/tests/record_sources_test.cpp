// The own statement over the logo row, on both databases: one pass however
// many logo rows, the rows in the statement's order, the report's after-rows
// step at the end, and a missing logo row or a refused statement ending the
// run with its reason.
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
    decl_.table = &dict::empTable();
    decl_.buffer = &dict::emp();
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
        db(), decl_,
        [&] {
          ++asked_;
          return SqlStatement{statement, {}, {}};
        },
        [&] { read_ += "|"; });
    source.open();
    try {
      while (source.next()) read_ += clip(dict::emp().empleado.str()) + " ";
    } catch (const RunFailure& e) {
      stops_.push_back(e.what());
    }
    source.close();
    passes_ = source.passes();
    return read_;
  }

  OwnSourceDef decl_;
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

TEST_P(OwnRecordSourceTest, TwoLogoRowsReadTheStatementOnce) {
  addVariable("Rpt:Logo");
  addVariable("RPT:LOGO");
  EXPECT_EQ(readAll("SELECT * FROM EMP ORDER BY EMP.EMPLEADO DESC"), "E03 E02 E01 |");
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(passes_, 1);
}

TEST_P(OwnRecordSourceTest, WithoutALogoRowTheRunFailsAsMisconfigured) {
  addVariable("Otra:Variable");
  EXPECT_EQ(readAll("SELECT * FROM EMP"), "");
  EXPECT_EQ(asked_, 0);
  EXPECT_EQ(passes_, 0);
  EXPECT_EQ(stops_, (std::vector<std::string>{kMissingLogo}));
}

// The refusal is told in the driver's words; the statement goes nowhere, the
// clipboard included, and no after-rows step makes it look finished.
TEST_P(OwnRecordSourceTest, ARefusedStatementEndsTheRunWithTheDriversWords) {
  addVariable("Rpt:Logo");
  clipboard().setText("antes");
  const std::string bad = "SELECT * FROM EMP WHERE NO_EXISTE = 'secreto'";
  EXPECT_EQ(readAll(bad), "");
  EXPECT_EQ(clipboard().text(), "antes");
  ASSERT_EQ(stops_.size(), 1u);
  EXPECT_EQ(stops_[0].rfind("La base de datos no acepta la consulta de la tabla EMP: ", 0), 0u);
  EXPECT_EQ(stops_[0].find("secreto"), std::string::npos) << stops_[0];
  decl_.stopText = [](const std::string& failure) { return "EMP " + failure; };
  stops_.clear();
  readAll(bad);
  ASSERT_EQ(stops_.size(), 1u);
  EXPECT_EQ(stops_[0].rfind("EMP La base de datos", 0), 0u);
}

TEST_P(OwnRecordSourceTest, ValuesTravelApartFromTheStatement) {
  addVariable("Rpt:Logo");
  OwnRecordSource source(
      db(), decl_,
      [] {
        return SqlStatement{"SELECT * FROM EMP WHERE EMP.EMPLEADO > ? ORDER BY EMP.EMPLEADO",
                            {std::string("E01")}, {}};
      },
      {});
  source.open();
  std::string read;
  while (source.next()) read += clip(dict::emp().empleado.str()) + " ";
  EXPECT_EQ(read, "E02 E03 ");
  EXPECT_EQ(source.lastStatement(), "SELECT * FROM EMP WHERE EMP.EMPLEADO > ? ORDER BY EMP.EMPLEADO");
}

QARU_DATABASE_TEST_SUITE(OwnRecordSourceTest);

}  // namespace
}  // namespace qaru::reports
