// A columnar report the host calls without its window runs on the criteria
// the host gives it, never on what another feature left.
#include <gtest/gtest.h>

#include "frame/globals.hpp"
#include "framework/data/sql_ddl.hpp"
#include "framework/data/table_writer.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "host/menu_entries.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru::host {
namespace {

class DirectReportTest : public data::testing::DatabaseTest {};

TEST_P(DirectReportTest, TheDefinitionsOwnFilterAndOrderReplaceWhatAColumnarRunLeft) {
  data::createTable(db(), dict::lgjTable());
  {
    data::TableWriter w(db(), dict::lgjTable());
    dict::Lgj l{"SAL", "Salarios", "Emp:Area = 'ADM'", "Emp:Apellido"};
    w.add(&l);
    w.finish();
  }
  dict::useDatabase(&db());
  // What the columnar window's chain left: the salary-history join the report
  // of EMP alone cannot name, a classification and an employee range.
  dict::Globals& d = dict::glo();
  d.filtrado = "emp:empleado >= glo:e_d And emp:f_ult_salar = hsl:f_aumento";
  d.orden = "emp:area";
  d.e_d = "100001";
  d.e_h = "100300";
  d.qcl.clearBuffer();
  d.qcl.buffer().cns = 1;
  d.qcl.buffer().clasifica = "Area";
  d.qcl.add();
  glo().informe = "COL01";

  // Given up in the lookup: nothing changes, nothing runs.
  EXPECT_FALSE(directColumnarCriteria([] { return false; }));
  EXPECT_EQ(glo().informe.str(), "COL01");

  EXPECT_TRUE(directColumnarCriteria([] {
    dict::lgj().columnarReportCode = "SAL";
    return true;
  }));
  EXPECT_EQ(glo().informe.str(), "SAL");
  EXPECT_EQ(d.filtrado.str(), "Emp:Area = 'ADM'");
  EXPECT_EQ(d.orden.str(), "Emp:Apellido");
  EXPECT_EQ(d.qcl.records(), 0u);
  EXPECT_TRUE(d.e_d.empty());
  EXPECT_TRUE(d.e_h.empty());
  dict::useDatabase(nullptr);
}

TEST(DirectReportMenu, TheHostOffersTheReportWithoutACallerUnderAReadableEntry) {
  bool found = false;
  for (const MenuEntry& e : moduleMenu()) {
    if (e.procedure != "ZEBO:RPTINFCOLSAL") continue;
    found = true;
    EXPECT_EQ(e.text, "Informe Columnario por &Salario...");
    EXPECT_TRUE(static_cast<bool>(e.prepare));
  }
  EXPECT_TRUE(found);
}

QARU_DATABASE_TEST_SUITE(DirectReportTest);

}  // namespace
}  // namespace qaru::host
