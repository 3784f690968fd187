#include "platform/dictionary/demo_database.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "framework/data/testing/test_databases.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::dict {
namespace {

long long scalar(data::Connection& db, const std::string& sql) {
  auto c = db.query(sql);
  EXPECT_TRUE(c->next()) << sql;
  return c->integer(0);
}

// A digest of the rows of the tables that depend on the seed, compared
// between builds: equal rows give equal digests on either database.
std::string digest(data::Connection& db) {
  std::string out;
  for (const char* sql :
       {"SELECT EMPLEADO, APELLIDO, NOMBRE, SEXO, DOCTO_IDENT, CIUDAD, OFICIO, CCOSTO, ESTADO, "
        "F_NACE, F_INGRESO, "
        "F_ULT_SALAR FROM EMP ORDER BY EMPLEADO",
        "SELECT EMPLEADO, F_AUMENTO, SALARIO, COD_MOTIVO FROM HSL ORDER BY EMPLEADO, F_AUMENTO",
        "SELECT EMPLEADO, CONCEPTO, ANO, MES, PERIODO, VALOR FROM ACU ORDER BY EMPLEADO, ANO, MES, "
        "PERIODO, CONCEPTO",
        "SELECT EMPLEADO, N_CHEQUE, VALOR FROM CHQ ORDER BY N_CHEQUE"}) {
    auto c = db.query(sql);
    std::uint64_t h = 1469598103934665603ull;
    long long rows = 0;
    while (c->next()) {
      ++rows;
      for (int i = 0; i < c->columnCount(); ++i) {
        // Numbers as integers so that both servers spell them alike.
        std::string v = c->isNull(i) ? "~" : c->text(i);
        if (!v.empty() && (std::isdigit(static_cast<unsigned char>(v[0])) || v[0] == '-') &&
            v.find('.') != std::string::npos && v.find('-', 1) == std::string::npos) {
          v = std::to_string(static_cast<long long>(c->real(i)));
        }
        for (unsigned char ch : v + "|") h = (h ^ ch) * 1099511628211ull;
      }
    }
    out += std::to_string(rows) + ":" + std::to_string(h) + " ";
  }
  return out;
}

class DemoDatabaseTest : public data::testing::DatabaseTest {};

TEST_P(DemoDatabaseTest, HoldsAConsistentEmployer) {
  createDemoDatabase(db(), DemoOptions{});
  EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM EMP"), 300);
  for (const data::TableDef* t : allTables()) {
    if (t->name == "LQE" || t->name == "ASCP") continue;  // checked below / small
    EXPECT_GT(scalar(db(), "SELECT COUNT(*) FROM " + t->name), 0) << t->name << " is empty";
  }
  // Every employee has salary history, and the current row is the last change.
  EXPECT_EQ(
      scalar(db(),
             "SELECT COUNT(*) FROM EMP WHERE NOT EXISTS (SELECT 1 FROM HSL WHERE HSL.EMPLEADO = "
             "EMP.EMPLEADO AND HSL.F_AUMENTO = EMP.F_ULT_SALAR)"),
      0);
  EXPECT_EQ(scalar(db(),
                   "SELECT COUNT(*) FROM HSL WHERE F_AUMENTO > (SELECT F_ULT_SALAR FROM EMP WHERE "
                   "EMP.EMPLEADO = HSL.EMPLEADO)"),
            0);
  // Memberships of retired employees, and of an association whose row is gone.
  EXPECT_GT(scalar(db(), "SELECT COUNT(*) FROM ASE, EMP WHERE ASE.EMPLEADO = EMP.EMPLEADO AND "
                         "EMP.ESTADO <> ''"),
            0);
  EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM ASE WHERE NOT EXISTS (SELECT 1 FROM ASO WHERE "
                         "ASO.ASOCIACION = ASE.ASOCIACION)"),
            5);
  EXPECT_GT(scalar(db(),
                   "SELECT COUNT(*) FROM (SELECT EMPLEADO FROM HSL GROUP BY EMPLEADO HAVING "
                   "COUNT(*) >= 3) X"),
            0);
  // Every code an employee carries has its row in the code table.
  const char* codes[][3] = {{"AREA", "ARE", "AREA"},
                            {"DPTO", "DPT", "DPTO"},
                            {"CCOSTO", "CCO", "CCOSTO"},
                            {"OFICIO", "OFI", "OFICIO"},
                            {"CIUDAD", "CIU", "CIUDAD"},
                            {"TP_CONTR", "CTB", "TP_CONTR"},
                            {"TURNO", "TUR", "TURNO"},
                            {"HORARIO", "HOR", "HORARIO"},
                            {"CLASE_DOCTO", "DCT", "CLASE_DOCTO"},
                            {"REL_LABORAL", "REL", "REL_LABORAL"},
                            {"REL_SINDICAL", "RSI", "REL_SINDICAL"},
                            {"TIPO_NOM", "TNM", "TIPO_NOM"}};
  for (auto& c : codes) {
    EXPECT_EQ(
        scalar(db(), std::string("SELECT COUNT(*) FROM EMP WHERE NOT EXISTS (SELECT 1 FROM ") +
                         c[1] + " WHERE " + c[1] + "." + c[2] + " = EMP." + c[0] + ")"),
        0)
        << c[0];
  }
  EXPECT_EQ(
      scalar(db(),
             "SELECT COUNT(*) FROM EMP WHERE BANCO <> '' AND NOT EXISTS (SELECT 1 FROM BCO WHERE "
             "BCO.BANCO = EMP.BANCO)"),
      0);
  EXPECT_EQ(
      scalar(db(),
             "SELECT COUNT(*) FROM EMP WHERE NOT EXISTS (SELECT 1 FROM NOM WHERE NOM.TIPO_NOM = "
             "EMP.TIPO_NOM AND NOM.CLASE_NOM = EMP.CLASE_NOM)"),
      0);
  EXPECT_EQ(
      scalar(db(),
             "SELECT COUNT(*) FROM OGR WHERE NOT EXISTS (SELECT 1 FROM AGD WHERE AGD.AGRUPACION = "
             "OGR.AGRUPACION AND AGD.DATO = OGR.DATO)"),
      0);
  // Retired employees are marked "R" with a leaving date and an exit record.
  EXPECT_GT(scalar(db(), "SELECT COUNT(*) FROM EMP WHERE ESTADO = 'R'"), 0);
  EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM EMP WHERE ESTADO = 'R' AND F_RETIRO IS NULL"), 0);
  EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM EMP WHERE ESTADO = 'R'"),
            scalar(db(), "SELECT COUNT(*) FROM LQE"));
  // The cost-centre postings add up to the accumulated concepts, but for
  // those of a cost centre no longer in CCO.
  EXPECT_EQ(scalar(db(),
                   "SELECT CAST(SUM(VALOR) AS BIGINT) FROM HCC WHERE CCOSTO IN (SELECT CCOSTO FROM CCO)"),
            scalar(db(), "SELECT CAST(SUM(VALOR) AS BIGINT) FROM ACU"));
  EXPECT_GT(scalar(db(), "SELECT COUNT(*) FROM HCC WHERE CCOSTO NOT IN (SELECT CCOSTO FROM CCO)"), 0);
  // The logo row, and columnar definitions with at most eight columns each.
  EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM VSV WHERE LOWER(IDVARIABLE) = 'rpt:logo'"), 1);
  EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM LGJ"), 4);
  EXPECT_EQ(scalar(db(), "SELECT MAX(N) FROM (SELECT COUNT(*) AS N FROM CRG GROUP BY INFORME) X"),
            8);
  EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM CRG WHERE INFORME = 'COL04'"), 3);
  EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM CRG WHERE CONDICION = ''"), 0);
  // Both sexes, several cities, several payroll types.
  EXPECT_EQ(scalar(db(), "SELECT COUNT(DISTINCT SEXO) FROM EMP"), 2);
  EXPECT_GE(scalar(db(), "SELECT COUNT(DISTINCT CIUDAD) FROM EMP"), 4);
  EXPECT_EQ(scalar(db(), "SELECT COUNT(DISTINCT TIPO_NOM) FROM EMP"), 3);
  // Payroll types and classes have two characters each, so that a payroll
  // written as its type followed by its class ("0102") splits back into them.
  EXPECT_EQ(scalar(db(),
                   "SELECT COUNT(*) FROM NOM WHERE LENGTH(TIPO_NOM) <> 2 OR LENGTH(CLASE_NOM) <> 2"),
            0);
  EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM TNM WHERE LENGTH(TIPO_NOM) <> 2"), 0);
  EXPECT_EQ(scalar(db(),
                   "SELECT COUNT(*) FROM EMP WHERE LENGTH(TIPO_NOM) <> 2 OR LENGTH(CLASE_NOM) <> 2"),
            0);
  EXPECT_EQ(scalar(db(),
                   "SELECT COUNT(*) FROM NOM WHERE TIPO_NOM = '01' AND CLASE_NOM = '02' AND "
                   "DESCRIPCION LIKE 'Quincenal%'"),
            1);
}

TEST_P(DemoDatabaseTest, SameSeedSameRowsOnEitherDatabase) {
  createDemoDatabase(db(), DemoOptions{42, 80});
  const std::string here = digest(db());
  data::testing::TestDatabase sqlite(data::testing::kSqlite);
  createDemoDatabase(sqlite.connection(), DemoOptions{42, 80});
  EXPECT_EQ(digest(sqlite.connection()), here);
  data::testing::TestDatabase other(data::testing::kSqlite);
  createDemoDatabase(other.connection(), DemoOptions{43, 80});
  EXPECT_NE(digest(other.connection()), here);
}

TEST_P(DemoDatabaseTest, FixedSalaryRowsAndEmptyStaff) {
  createDemoDatabase(db(), DemoOptions{5, 40, 10, 1});
  EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM HSL"), 400);
  EXPECT_EQ(scalar(db(), "SELECT COUNT(DISTINCT EMPLEADO) FROM HSL"), 40);
  data::testing::TestDatabase empty(GetParam());
  createDemoDatabase(empty.connection(), DemoOptions{5, 0});
  EXPECT_EQ(scalar(empty.connection(), "SELECT COUNT(*) FROM EMP"), 0);
  EXPECT_GT(scalar(empty.connection(), "SELECT COUNT(*) FROM CIU"), 0);
}

// Rows of accumulated concepts fixed per month: every employee at work
// through the months generated has exactly that many each month, on the
// employee's own payroll, shared out over the month's periods; the postings
// still add them up.
TEST_P(DemoDatabaseTest, FixedAccumulationRowsPerMonth) {
  for (auto [months, rows] : {std::pair{1, 10}, std::pair{2, 7}, std::pair{1, 15}}) {
    SCOPED_TRACE(std::to_string(months) + " months, " + std::to_string(rows) + " rows");
    data::testing::TestDatabase base(GetParam());
    data::Connection& c = base.connection();
    DemoOptions options{5, 60, 10, months};
    options.accumulationRows = rows;
    createDemoDatabase(c, options);
    const long long atWork = scalar(c, "SELECT COUNT(*) FROM EMP WHERE F_RETIRO IS NULL");
    ASSERT_GT(atWork, 40);
    EXPECT_EQ(scalar(c,
                     "SELECT COUNT(*) FROM (SELECT ACU.EMPLEADO FROM ACU JOIN EMP ON "
                     "EMP.EMPLEADO = ACU.EMPLEADO AND EMP.TIPO_NOM = ACU.TIPO AND "
                     "EMP.CLASE_NOM = ACU.CLASE WHERE EMP.F_RETIRO IS NULL GROUP BY ACU.EMPLEADO, "
                     "ACU.ANO, ACU.MES HAVING COUNT(*) = " +
                         std::to_string(rows) + ") x"),
              atWork * months);
    EXPECT_EQ(scalar(c, "SELECT COUNT(*) FROM (SELECT EMPLEADO FROM ACU GROUP BY EMPLEADO, ANO, "
                        "MES HAVING COUNT(*) > " +
                            std::to_string(rows) + ") x"),
              0);
    // A fortnight takes half of the month's rows, a week a quarter or one more.
    EXPECT_EQ(scalar(c, "SELECT COUNT(*) FROM (SELECT ACU.EMPLEADO FROM ACU JOIN EMP ON "
                        "EMP.EMPLEADO = ACU.EMPLEADO WHERE EMP.F_RETIRO IS NULL GROUP BY "
                        "ACU.EMPLEADO, ACU.TIPO, ACU.ANO, ACU.MES, ACU.PERIODO HAVING "
                        "(ACU.TIPO = '01' AND COUNT(*) NOT IN (" +
                            std::to_string((rows + 1) / 2) + ", " + std::to_string(rows / 2) +
                            ")) OR (ACU.TIPO = '03' AND COUNT(*) NOT IN (" +
                            std::to_string((rows + 3) / 4) + ", " + std::to_string(rows / 4) +
                            "))) x"),
              0);
    EXPECT_EQ(scalar(c, "SELECT COUNT(*) FROM ACU WHERE ANO <> '2024' OR MES < '" +
                            std::string(months == 1 ? "12" : "11") + "'"),
              0);
    EXPECT_EQ(scalar(c, "SELECT CAST(SUM(VALOR) AS INTEGER) FROM ACU"),
              scalar(c, "SELECT CAST(SUM(VALOR) AS INTEGER) FROM HCC WHERE CCOSTO <> '1099'"));
  }
}

TEST_P(DemoDatabaseTest, RefusesADatabaseThatAlreadyHasTheTables) {
  createDemoDatabase(db(), DemoOptions{1, 5});
  EXPECT_THROW(createDemoDatabase(db(), DemoOptions{1, 5}), data::DataError);
  EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM EMP"), 5) << "the failed run changed nothing";
}

// 100,000 employees with ten salary rows each; run with QARU_BIG_TESTS=1.
TEST_P(DemoDatabaseTest, HundredThousandEmployeesInUnderAMinute) {
  const char* big = std::getenv("QARU_BIG_TESTS");
  if (!big || std::string(big) != "1") GTEST_SKIP() << "set QARU_BIG_TESTS=1";
  const auto start = std::chrono::steady_clock::now();
  createDemoDatabase(db(), DemoOptions{1, 100000, 10});
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("[ timing ] %s: 100000 employees, 10 salary rows each: %.1f s\n", GetParam().c_str(),
              seconds);
  EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM HSL"), 1000000);
  EXPECT_LT(seconds, 60.0);
}

QARU_DATABASE_TEST_SUITE(DemoDatabaseTest);

}  // namespace
}  // namespace qaru::dict
