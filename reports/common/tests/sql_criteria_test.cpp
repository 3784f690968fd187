#include "reports/common/sql_criteria.hpp"

#include <gtest/gtest.h>

#include <set>

#include "criteria/classification_catalog.hpp"
#include "criteria/testing/queue_rows.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/date.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"

namespace qaru::reports {
namespace {

using criteria::testing::fillQueue;
using criteria::testing::Row;

std::span<const criteria::CatalogRow> social() {
  return criteria::socialSecurityCatalog();
}

class SqlCriteriaDbTest : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    if (IsSkipped()) return;
    dict::glo().filtrado.clear();
    dict::glo().orden.clear();
  }
  void TearDown() override {
    dict::glo().qcl.free();
    DictionaryTest::TearDown();
  }
  void employee(const char* code, const std::string& surname, const char* area = "01",
                const char* type = "Q", const char* cls = "01", Date hired = 0) {
    dict::Emp e;
    e.empleado = code;
    e.apellido = surname;
    e.area = area;
    e.tipo_nom = type;
    e.clase_nom = cls;
    e.f_ingreso = hired;
    put(dict::emp(), dict::empTable(), e);
  }
  // The employees the criteria select, run by the database with their bound values.
  std::vector<std::string> selected(const SqlCriteria& c) {
    SqlCondition cond = c.condition(dialect());
    std::string sql = "SELECT EMPLEADO FROM EMP";
    if (!cond.empty()) sql += " WHERE " + cond.sql;
    auto rows = db().query(sql + " ORDER BY EMPLEADO", cond.params);
    std::vector<std::string> out;
    while (rows->next()) out.push_back(rows->text(0));
    return out;
  }
  long count(const char* table) {
    auto r = db().query(std::string("SELECT COUNT(*) FROM ") + table);
    r->next();
    return static_cast<long>(r->integer(0));
  }
};

// An organisation level and the payroll pair: the parameterised condition,
// its bound values, the shown texts, and the rows the database selects.
TEST_P(SqlCriteriaDbTest, AreaAndPayrollPair) {
  employee("1", "A", "01", "Q", "01");
  employee("2", "B", "05", "Q", "02");
  employee("3", "C", "03", "M", "01");  // payroll type M sorts before Q
  employee("4", "D", "06", "Q", "01");  // area beyond the range
  employee("5", "E", "02", "Q", "03");  // class beyond Q02
  fillQueue({{1, "Area", "EMP.AREA", "01", "05"},
             {0, "Sexo", "EMP.SEXO", "F", "F"},
             {2, "Nomina", "EMP.TIPO_NOM,EMP.CLASE_NOM", "Q01", "Q02"}});
  SqlCriteriaBuild b = criteriaSqlFilterBuilder(social(), dialect());
  ASSERT_TRUE(b) << b.message;
  const bool pg = dialect() == data::Dialect::Postgres;
  const std::string collate = pg ? " COLLATE \"C\"" : " COLLATE BINARY";
  const std::string area = "EMP.AREA" + collate;
  const std::string pair = "(EMP.TIPO_NOM || EMP.CLASE_NOM)" + collate;
  SqlCondition c = b.criteria.condition(dialect());
  EXPECT_EQ(c.sql, "(" + area + " >= ? AND " + area + " <= ?) AND (" + pair + " >= ? AND " + pair +
                       " <= ?)");
  EXPECT_EQ(c.params, (data::Params{std::string("01"), std::string("05"), std::string("Q01"),
                                    std::string("Q02")}));
  EXPECT_EQ(dict::glo().filtrado.str(),
            "EMP.AREA >= '01' AND EMP.AREA <= '05' And (COALESCE(EMP.TIPO_NOM,'') || "
            "COALESCE(EMP.CLASE_NOM,'')) >= 'Q01' AND (COALESCE(EMP.TIPO_NOM,'') || "
            "COALESCE(EMP.CLASE_NOM,'')) <= 'Q02'");
  EXPECT_EQ(dict::glo().orden.str(), "EMP.TIPO_NOM,EMP.CLASE_NOM,EMP.AREA");
  EXPECT_EQ(selected(b.criteria), (std::vector<std::string>{"1", "2"}));
}

// Hostile limits are values: each selects exactly the employee that holds
// it, and every table is still there afterwards.
TEST_P(SqlCriteriaDbTest, InjectionCorpusSelectsExactlyTheEqualRows) {
  const std::vector<std::string> corpus = {"O'Neil",   "' OR '1'='1", "; DROP TABLE EMP; --",
                                           "C:\\tmp\\", "50%",         "A_B"};
  employee("0", "AXB");  // what "A_B" would match as a pattern
  employee("9", "50");   // what "50%" would match as a pattern
  for (std::size_t i = 0; i < corpus.size(); ++i)
    employee(std::to_string(i + 1).c_str(), corpus[i]);
  const long before = count("EMP");
  for (std::size_t i = 0; i < corpus.size(); ++i) {
    fillQueue({{1, "Apellido", "EMP.APELLIDO", corpus[i], corpus[i]}});
    SqlCriteriaBuild b = criteriaSqlFilterBuilder(social(), dialect());
    ASSERT_TRUE(b) << corpus[i];
    EXPECT_EQ(selected(b.criteria), (std::vector<std::string>{std::to_string(i + 1)})) << corpus[i];
    // The shown text, run as it stands, means the same: its literals are escaped.
    auto rows = db().query("SELECT EMPLEADO FROM EMP WHERE " + dict::glo().filtrado.str());
    std::vector<std::string> shown;
    while (rows->next()) shown.push_back(rows->text(0));
    EXPECT_EQ(shown, (std::vector<std::string>{std::to_string(i + 1)})) << corpus[i];
  }
  EXPECT_EQ(count("EMP"), before);
  EXPECT_EQ(count("ESE"), 0);
  EXPECT_EQ(count("VSV"), 0);
}

// A date row binds dates (the range form keeps day numbers), so a range of
// days means the same on both databases; the blank date sorts first.
TEST_P(SqlCriteriaDbTest, DateRowsCompareDates) {
  employee("1", "A", "01", "Q", "01", dateFromYmd(2024, 1, 31));
  employee("2", "B", "01", "Q", "01", dateFromYmd(2024, 2, 1));
  employee("3", "C", "01", "Q", "01", dateFromYmd(2024, 2, 2));
  employee("4", "D", "01", "Q", "01", 0);
  const std::string jan31 = std::to_string(dateFromYmd(2024, 1, 31));
  const std::string feb1 = std::to_string(dateFromYmd(2024, 2, 1));
  fillQueue({{1, "Fecha de Ingreso", "emp:f_ingreso", jan31, feb1}});
  SqlCriteriaBuild b = sqlCriteriaFromQueue(criteria::classificationCatalog());
  ASSERT_TRUE(b) << b.message;
  EXPECT_EQ(b.criteria.condition(dialect()).params,
            (data::Params{std::string("2024-01-31"), std::string("2024-02-01")}));
  EXPECT_EQ(selected(b.criteria), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(b.criteria.filterText(dialect()),
            "EMP.F_INGRESO >= '2024-01-31' AND EMP.F_INGRESO <= '2024-02-01'");
  SqlTextStyle compact;
  compact.firstLower = "  >= ";
  compact.compactDates = true;
  EXPECT_EQ(b.criteria.filterText(dialect(), compact),
            "EMP.F_INGRESO  >= '20240131' AND EMP.F_INGRESO <= '20240201'");
  fillQueue({{1, "Fecha de Ingreso", "emp:f_ingreso", "", jan31}});
  b = sqlCriteriaFromQueue(criteria::classificationCatalog());
  ASSERT_TRUE(b);
  EXPECT_EQ(selected(b.criteria), (std::vector<std::string>{"1", "4"}));
}

// Empty limits compare with the blank text on both sides: the blank areas.
TEST_P(SqlCriteriaDbTest, EmptyLimitsSelectTheBlankValues) {
  employee("1", "A", "");
  employee("2", "B", "01");
  fillQueue({{1, "Area", "EMP.AREA"}});
  SqlCriteriaBuild b = sqlCriteriaFromQueue(social());
  ASSERT_TRUE(b);
  EXPECT_EQ(selected(b.criteria), (std::vector<std::string>{"1"}));
}

QARU_DATABASE_TEST_SUITE(SqlCriteriaDbTest);

TEST(SqlCriteria, OrderPutsEachFurtherColumnInFront) {
  fillQueue({{1, "Area", "EMP.AREA", "01", "05"},
             {-1, "Nivel", "EMP.NIVEL"},
             {3, "Sexo", "EMP.SEXO", "F", "F"},
             {2, "Ciudad", "EMP.CIUDAD", "05001", "05001"}});
  dict::glo().filtrado.clear();
  dict::glo().orden.clear();
  SqlCriteriaBuild b = criteriaSqlFilterBuilder(social(), data::Dialect::Sqlite);
  ASSERT_TRUE(b);
  EXPECT_EQ(dict::glo().orden.str(), "EMP.CIUDAD,EMP.SEXO,EMP.AREA");
  EXPECT_EQ(dict::glo().filtrado.str(),
            "EMP.AREA >= '01' AND EMP.AREA <= '05' And EMP.SEXO >= 'F' AND EMP.SEXO <= 'F' And "
            "EMP.CIUDAD >= '05001' AND EMP.CIUDAD <= '05001'");

  fillQueue({{1, "Area", "EMP.AREA", "01", "01"}});
  ASSERT_TRUE(criteriaSqlFilterBuilder(social(), data::Dialect::Sqlite));
  EXPECT_EQ(dict::glo().filtrado.str(), "EMP.AREA >= '01' AND EMP.AREA <= '01'");
  EXPECT_EQ(dict::glo().orden.str(), "EMP.AREA");

  // Rows but none chosen: nothing to compare, every employee, the default order.
  fillQueue({{0, "Area", "EMP.AREA", "01", "05"}});
  dict::glo().filtrado = "algo";
  b = criteriaSqlFilterBuilder(social(), data::Dialect::Sqlite);
  ASSERT_TRUE(b);
  EXPECT_TRUE(b.criteria.empty());
  EXPECT_TRUE(b.criteria.condition(data::Dialect::Sqlite).empty());
  EXPECT_EQ(dict::glo().filtrado.str(), "");
  EXPECT_EQ(dict::glo().orden.str(), "");
  dict::glo().qcl.free();
}

// Only the catalogue's columns reach a statement: a row whose field is not
// its label's column, or whose label the chooser does not offer, is refused
// and the texts keep what they held.
TEST(SqlCriteria, RowsOutsideTheCatalogueAreRefused) {
  struct Case {
    Row row;
    std::string message;
  };
  const std::string notColumn = "No se puede consultar en la base de datos la clasificacion ";
  const std::vector<Case> cases = {
      {{1, "Area", "EMP.AREA = EMP.AREA OR 1", "01", "03"}, notColumn + "Area"},
      {{1, "Area", "", "01", "03"}, notColumn + "Area"},
      {{1, "Area", "EMP.DPTO", "01", "03"}, notColumn + "Area"},
      {{1, "Area", "AREA", "01", "03"}, notColumn + "Area"},
      {{1, "Depto", "Emp:Dpto", "01", "03"}, notColumn + "Depto"},
      {{1, "Fecha de Ingreso", "emp:f_ingreso", "2024-01-01", "2024-02-01"}, notColumn + "Fecha de Ingreso"},
  };
  for (const Case& c : cases) {
    fillQueue({{1, "Sexo", "EMP.SEXO", "F", "F"}, c.row});
    dict::glo().filtrado = "antes";
    dict::glo().orden = "antes";
    SqlCriteriaBuild b = criteriaSqlFilterBuilder(social(), data::Dialect::Postgres);
    EXPECT_FALSE(b) << c.row.field;
    EXPECT_EQ(b.message, c.message);
    EXPECT_EQ(dict::glo().filtrado.str(), "antes");
    EXPECT_EQ(dict::glo().orden.str(), "antes");
  }
  // Another chooser's spelling of the same column is the same column.
  fillQueue({{1, "Area", "Emp:Area", "01", "03"}, {1, "Nomina", "Emp:tipo_nom,Emp:clase_nom", "Q", "Q"}});
  ASSERT_TRUE(criteriaSqlFilterBuilder(social(), data::Dialect::Sqlite));
  EXPECT_EQ(dict::glo().orden.str(), "EMP.TIPO_NOM,EMP.CLASE_NOM,EMP.AREA");
  // A date limit that is no day number is refused, not compared as text.
  fillQueue({{1, "Fecha de Ingreso", "emp:f_ingreso", "ayer", "hoy"}});
  SqlCriteriaBuild b = sqlCriteriaFromQueue(criteria::classificationCatalog());
  EXPECT_FALSE(b);
  EXPECT_EQ(b.message, "La fecha indicada para la clasificación Fecha de Ingreso no es válida");
  dict::glo().qcl.free();
}

// An order too long to put a further column in front of is refused before
// anything runs, never cut; twelve rows of the widest limits still fit.
TEST(SqlCriteria, LongCriteriaAreRefused) {
  std::vector<Row> rows;
  for (int i = 0; i < 21; ++i) rows.push_back({1, criteria::socialSecurityCatalog()[static_cast<std::size_t>(i)].label,
                                               criteria::socialSecurityCatalog()[static_cast<std::size_t>(i)].campo, "A", "Z"});
  fillQueue(rows);
  dict::glo().orden = "antes";
  SqlCriteriaBuild b = criteriaSqlFilterBuilder(social(), data::Dialect::Sqlite);
  EXPECT_FALSE(b);
  EXPECT_EQ(b.message, criteria::kHoldingTooLong);
  EXPECT_EQ(dict::glo().orden.str(), "antes");

  const std::string wide(20, '\'');  // each quote doubled in the shown literal
  rows.clear();
  for (int i = 0; i < 12; ++i) rows.push_back({1, "Apellido", "EMP.APELLIDO", wide, wide});
  fillQueue(rows);
  b = criteriaSqlFilterBuilder(social(), data::Dialect::Sqlite);
  ASSERT_TRUE(b) << b.message;
  dict::glo().qcl.free();
}

}  // namespace
}  // namespace qaru::reports
