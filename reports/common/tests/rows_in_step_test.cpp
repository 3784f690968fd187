#include "reports/common/rows_in_step.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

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
  // affiliations as "EMP:entity...": read in step, one statement each. The
  // side statement goes under `sideWhere` when given, after `between` ran
  // (once the main statement gave its first row).
  std::vector<std::string> walk(const SqlCondition& where, const std::vector<std::string>& wanted,
                                const std::optional<SqlCondition>& sideWhere = std::nullopt,
                                const std::function<void()>& between = {},
                                bool sendFirst = false) {
    SqlStatement main = selectStatement(dict::empTable(), where, "", {"EMP.APELLIDO"}, dialect());
    OwnSqlLoop employees(db(), dict::empTable(), &dict::emp());
    RowsInStep rows(db(), dict::eseTable(), &dict::ese(), dict::empTable(), {"EMP.APELLIDO"},
                    side(sideWhere.value_or(where)));
    EXPECT_TRUE(employees.open(main)) << employees.failure();
    if (sendFirst) rows.send();
    std::vector<std::string> out;
    bool first = true;
    while (employees.next()) {
      if (first && between) between();
      first = false;
      const std::string code = dict::emp().empleado.clipped();
      EXPECT_TRUE(rows.seek(*employees.row())) << rows.failure();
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
  // Sent before the main statement's first row, for both to be made at once.
  EXPECT_EQ(walk(areaOne, {"E1", "E2", "E3", "E4"}, std::nullopt, {}, true),
            (std::vector<std::string>{"E2:", "E4:S1R1", "E1:S1R1", "E3:S2"}));
}

// The two statements go a moment apart. A side row whose main row the main
// statement does not hold (an employee added in between), or holds in
// another place of the order (a surname changed in between), is passed
// over: never handed to another row, nor holding back the rows after it.
TEST_P(RowsInStepTest, SideRowsOfRowsNotHeldThereArePassedOver) {
  const SqlCondition areaOne{"EMP.AREA = ?", {std::string("01")}};
  const SqlCondition withoutE4{"EMP.AREA = ? AND EMP.EMPLEADO <> ?",
                               {std::string("01"), std::string("E4")}};
  const std::vector<std::string> all{"E1", "E2", "E3", "E4"};
  // E4 (first of the side rows, "Zapata") is not among the main rows.
  EXPECT_EQ(walk(withoutE4, all, areaOne),
            (std::vector<std::string>{"E2:", "E1:S1R1", "E3:S2"}));
  // The side rows of E3 ("Ángel", last) come first, under its new surname;
  // those of E0, whom the main statement never saw, between E2 and E4.
  // Changes seen by one statement and not the other need a server's
  // snapshots: SQLite's readers and writers of one file take turns.
  if (dialect() == data::Dialect::Postgres) {
    EXPECT_EQ(walk(areaOne, all, std::nullopt,
                   [this] {
                     db().execute("UPDATE EMP SET APELLIDO = 'Aa' WHERE EMPLEADO = 'E3'");
                     db().execute("INSERT INTO EMP (EMPLEADO, APELLIDO, DOCTO_IDENT, AREA) "
                                  "VALUES ('E0', 'Zapata', 'D0', '01')");
                     db().execute("INSERT INTO ESE (DOCTO_IDENT, EMPLEADO, ENTIDAD, SERVICIO) "
                                  "VALUES ('D0', 'E0', 'S0', '01')");
                   }),
              (std::vector<std::string>{"E2:", "E4:S1R1", "E1:S1R1", "E3:"}));
  }
}

// The side statement goes only once a main row asks for it; refused, the
// reader says so in the driver's words and hands out nothing.
TEST_P(RowsInStepTest, ARefusedSideStatementIsAFailure) {
  SqlStatement bad = side({});
  bad.sql += ", NOPE";
  RowsInStep rows(db(), dict::eseTable(), &dict::ese(), dict::empTable(), {"EMP.APELLIDO"}, bad);
  EXPECT_FALSE(rows.failed());
  OwnSqlLoop employees(db(), dict::empTable(), &dict::emp());
  ASSERT_TRUE(employees.open(selectStatement(dict::empTable(), {}, "", {"EMP.APELLIDO"}, dialect())));
  ASSERT_TRUE(employees.next());
  EXPECT_FALSE(rows.seek(*employees.row()));
  EXPECT_EQ(rows.failure().rfind("La base de datos no acepta la consulta de la tabla ESE: ", 0), 0u)
      << rows.failure();
  EXPECT_FALSE(rows.next());
}

QARU_DATABASE_TEST_SUITE(RowsInStepTest);

}  // namespace
}  // namespace qaru::reports
