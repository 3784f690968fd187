/*
 * Checks a table that maps exported names to plain functions: adding, lookup without regard to
 * case, listing by name and registration from a source file. The functions leave their trace in
 * gRuns, so a test that runs one sets it to zero first and reads it afterwards.
 */
#include "framework/runtime/procedure_table.hpp"

#include <gtest/gtest.h>

using namespace qaru;

namespace {

int gRuns = 0;
void countRun() {
  ++gRuns;
}
// Adds 100 where countRun adds 1, so a total of 1 after a refused add proves that the first
// function kept its name.
void otherRun() {
  gRuns += 100;
}

QARU_EXPORT_PROCEDURE("ZEBO:TESTREGISTRADO", countRun);

TEST(ProcedureTable, FindsByNameInAnyLetterCase) {
  ProcedureTable table;
  ASSERT_TRUE(table.add("ZEBO:WININFCOL", countRun));
  gRuns = 0;
  for (const char* name : {"ZEBO:WININFCOL", "Zebo:WinInfCol", "zebo:wininfcol"}) {
    const ExportedProcedure* p = table.find(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_EQ(p->name, "ZEBO:WININFCOL");
    p->procedure();
  }
  EXPECT_EQ(gRuns, 3);
  EXPECT_EQ(table.find("ZEBO:WININF"), nullptr);
  EXPECT_EQ(table.find(""), nullptr);
}

TEST(ProcedureTable, RefusesTakenEmptyAndMissingEntries) {
  ProcedureTable table;
  ASSERT_TRUE(table.add("ZEBO:ECIVIL", countRun));
  EXPECT_FALSE(table.add("zebo:ecivil", otherRun));
  EXPECT_FALSE(table.add("", countRun));
  EXPECT_FALSE(table.add("ZEBO:SEXO", nullptr));
  EXPECT_EQ(table.size(), 1u);
  gRuns = 0;
  table.find("ZEBO:ECIVIL")->procedure();
  EXPECT_EQ(gRuns, 1);
}

TEST(ProcedureTable, ListsInNameOrder) {
  ProcedureTable table;
  // Added out of order on purpose; ':' (0x3A) sorts below 'O' (0x4F), which puts ZEB: ahead of
  // ZEBO:.
  table.add("ZEBX:DISRMPTO", countRun);
  table.add("ZEB:WINCLA", countRun);
  table.add("ZEBO:SEXO", countRun);
  std::vector<std::string> names;
  for (const ExportedProcedure* p : table.all()) names.push_back(p->name);
  EXPECT_EQ(names, (std::vector<std::string>{"ZEB:WINCLA", "ZEBO:SEXO", "ZEBX:DISRMPTO"}));
}

TEST(ProcedureTable, SourceFilesRegisterIntoTheModuleTable) {
  const ExportedProcedure* p = exportedProcedures().find("zebo:testregistrado");
  ASSERT_NE(p, nullptr);
  gRuns = 0;
  p->procedure();
  EXPECT_EQ(gRuns, 1);
}

}  // namespace
