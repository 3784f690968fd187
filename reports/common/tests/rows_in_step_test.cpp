#include "reports/common/rows_in_step.hpp"

#include <gtest/gtest.h>

#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"

namespace qaru::reports {
namespace {

class RowsInStepTest : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    if (IsSkipped()) return;
    // Surnames whose order differs between byte order and a language's; E5
    // is outside the condition, E2 has no affiliation, E4 shares E1's document.
    for (const auto& [code, surname, document, area] :
         std::vector<std::tuple<const char*, const char*, const char*, const char*>>{
             {"E1", "arias", "D1", "01"},
             {"E2", "Zapata", "D2", "01"},
             {"E3", "Ángel", "D3", "01"},
             {"E4", "Zapata", "D1", "01"},
             {"E5", "Bravo", "D5", "02"}}) {
      dict::Emp e;
      e.empleado = code;
      e.apellido = surname;
      e.docto_ident = document;
      e.area = area;
      put(dict::emp(), dict::empTable(), e);
    }
    for (const auto& [document, employee, service, entity] :
         std::vector<std::tuple<const char*, const char*, const char*, const char*>>{
             {"D1", "E1", "03", "R1"},
             {"D1", "E1", "01", "S1"},
             {"D3", "E3", "02", "P1"},
             {"D3", "E3", "01", "S2"},
             {"D5", "E5", "01", "S3"}}) {
      dict::Ese a;
      a.docto_ident = document;
      a.empleado = employee;
      a.affiliationServiceCode = service;
      a.affiliationEntityCode = entity;
      put(dict::ese(), dict::eseTable(), a);
    }
  }

  SqlStatement side(const SqlCondition& where) {
    return sideStatement(dict::eseTable(), dict::empTable(), "ESE.DOCTO_IDENT = EMP.DOCTO_IDENT",
                         where, {"EMP.APELLIDO"}, dialect());
  }

  // The main rows under `where`, and for each of the `wanted` ones its
  // affiliations as "EMP:entity...": read in step, one statement each.
  std::vector<std::string> walk(const SqlCondition& where, const std::vector<std::string>& wanted) {
    SqlStatement main = selectStatement(dict::empTable(), where, "", {"EMP.APELLIDO"}, dialect());
    OwnSqlLoop employees(db(), dict::empTable(), &dict::emp());
    RowsInStep rows(db(), dict::eseTable(), &dict::ese(), dict::empTable(), side(where));
    EXPECT_TRUE(employees.open(main)) << employees.failure();
    std::vector<std::string> out;
    while (employees.next()) {
      const std::string code = dict::emp().empleado.clipped();
      EXPECT_TRUE(rows.seek({code})) << rows.failure();
      if (std::find(wanted.begin(), wanted.end(), code) == wanted.end()) continue;
      std::string seen = code + ":";
      // Only the first affiliation of E3: the other is passed over.
      while ((code != "E3" || seen.size() == 3) && rows.next())
        seen += dict::ese().affiliationEntityCode.clipped();
      out.push_back(seen);
    }
    EXPECT_FALSE(rows.failed()) << rows.failure();
    return out;
  }
};

// Each main row gets its own side rows, in the side table's key order, also
// when the rows of the main rows before it were left unread or unsought.
TEST_P(RowsInStepTest, SideRowsFollowTheMainRows) {
  const SqlCondition areaOne{"EMP.AREA = ?", {std::string("01")}};
  EXPECT_EQ(walk(areaOne, {"E1", "E2", "E3", "E4"}),
            (std::vector<std::string>{"E2:", "E4:S1R1", "E1:S1R1", "E3:S2"}));
  EXPECT_EQ(walk(areaOne, {"E4", "E3"}), (std::vector<std::string>{"E4:S1R1", "E3:S2"}));
  EXPECT_EQ(walk(areaOne, {"E1", "E3"}), (std::vector<std::string>{"E1:S1R1", "E3:S2"}));
  EXPECT_EQ(walk({}, {"E5", "E1", "E3"}),
            (std::vector<std::string>{"E5:S3", "E1:S1R1", "E3:S2"}));
}

// The side statement goes only once a main row asks for it; refused, the
// reader says so in the driver's words and hands out nothing.
TEST_P(RowsInStepTest, ARefusedSideStatementIsAFailure) {
  SqlStatement bad = side({});
  bad.sql += ", NOPE";
  RowsInStep rows(db(), dict::eseTable(), &dict::ese(), dict::empTable(), bad);
  EXPECT_FALSE(rows.failed());
  EXPECT_FALSE(rows.seek({"E1"}));
  EXPECT_EQ(rows.failure().rfind("La base de datos no acepta la consulta de la tabla ESE: ", 0), 0u)
      << rows.failure();
  EXPECT_FALSE(rows.next());
}

QARU_DATABASE_TEST_SUITE(RowsInStepTest);

}  // namespace
}  // namespace qaru::reports
