#include "criteria/criteria_filter_builder.hpp"

#include <gtest/gtest.h>

#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/date.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"

namespace qaru::criteria {
namespace {

struct Row {
  int cns;
  const char* label;
  const char* field;
  const char* from = "";
  const char* to = "";
};

void fillQueue(const std::vector<Row>& rows) {
  Queue<QclRecord>& q = dict::glo().qcl;
  q.free();
  for (const Row& r : rows) {
    q.clearBuffer();
    q.buffer().cns = r.cns;
    q.buffer().clasifica = r.label;
    q.buffer().campo = r.field;
    q.buffer().desde = r.from;
    q.buffer().hasta = r.to;
    q.buffer().criteriaSavedPriority = r.cns;
    q.add();
  }
}

void resetTexts() {
  dict::glo().filtrado.clear();
  dict::glo().orden.clear();
}

class CriteriaChainTest : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    if (IsSkipped()) return;
    dict::lgj() = dict::Lgj{"COLX", "Prueba", "", "Emp:Nombre"};
    dict::fileOf(dict::lgjTable()).insert();
    glo().informe = "COLX";
    resetTexts();
    dict::glo().qcl.free();
  }
  void TearDown() override {
    dict::glo().qcl.free();
    DictionaryTest::TearDown();
  }
  int runColumnar(const std::vector<Row>& rows, int response = 1) {
    reports = 0;
    messages.clear();
    return criteriaChain(
        columnarChain([this] { ++reports; }),
        [&] {
          fillQueue(rows);
          return response;
        },
        [this](const std::string& m) { messages.push_back(m); });
  }
  int reports = 0;
  std::vector<std::string> messages;
};

TEST_P(CriteriaChainTest, ColumnarWorkedExampleClassified) {
  runColumnar({{1, "Area", "Emp:Area", "01", "03"}, {2, "Depto", "Emp:Dpto", "10", "20"}});
  EXPECT_EQ(
      dict::glo().filtrado.str(),
      "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h And Emp:Area >= '01' AND Emp:Area <= "
      "'03' And Emp:Dpto >= '10' AND Emp:Dpto <= '20' And emp:f_ult_salar = hsl:f_aumento");
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Dpto,Emp:Area,Emp:Nombre");
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(dict::glo().driverpegar.str(), "||");
}

TEST_P(CriteriaChainTest, ColumnarWorkedExampleUnclassified) {
  runColumnar({{0, "Area", "Emp:Area"}, {0, "Depto", "Emp:Dpto"}});
  EXPECT_EQ(
      dict::glo().filtrado.str(),
      "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h And emp:f_ult_salar = hsl:f_aumento");
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Nombre");
  EXPECT_EQ(reports, 1);
}

TEST_P(CriteriaChainTest, CancelledChooserKeepsThePreparationAndRunsNoReport) {
  EXPECT_EQ(runColumnar({{1, "Area", "Emp:Area", "01", "03"}}, 2), 2);
  EXPECT_TRUE(dict::glo().qcl.empty());
  EXPECT_EQ(dict::glo().filtrado.str(), "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h ");
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Nombre");
  EXPECT_EQ(reports, 0);
}

TEST_P(CriteriaChainTest, MissingDefinitionStartsWithTheEmployeeRangeOnly) {
  glo().informe = "NOEXISTE";
  runColumnar({{0, "Area", "Emp:Area"}});
  EXPECT_EQ(
      dict::glo().filtrado.str(),
      "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h And emp:f_ult_salar = hsl:f_aumento");
  EXPECT_EQ(dict::glo().orden.str(), "");
}

TEST_P(CriteriaChainTest, OverlongOrderIsRefusedNotCut) {
  dict::lgj() = dict::Lgj{"LARGO", "Largo", "", std::string(230, 'x')};
  dict::fileOf(dict::lgjTable()).insert();
  glo().informe = "LARGO";
  runColumnar({{1, "Area", "Emp:Area", "01", "03"}});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], kHoldingTooLong);
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(dict::glo().orden.str(), std::string(230, 'x'));
}

// The SQL form, run by the database itself: each chosen range keeps exactly
// the employees inside it, dates and the payroll pair included.
TEST_P(CriteriaChainTest, SqlFormSelectsTheRangesOnTheDatabase) {
  struct Staff {
    const char* code;
    const char* surname;
    const char* type;
    const char* payrollClass;
    Date hired;
  };
  const Staff staff[] = {{"1", "O'Neil", "Q", "01", dateFromYmd(2024, 1, 31)},
                         {"2", "O'Neil", "Q", "02", dateFromYmd(2024, 2, 1)},
                         {"3", "O'Neil", "M", "01", dateFromYmd(2024, 1, 31)},
                         {"4", "Perez", "Q", "01", dateFromYmd(2024, 1, 31)},
                         {"5", "O'Neil", "Q", "01", dateFromYmd(2024, 2, 2)}};
  for (const Staff& s : staff) {
    dict::Emp e;
    e.empleado = s.code;
    e.apellido = s.surname;
    e.tipo_nom = s.type;
    e.clase_nom = s.payrollClass;
    e.f_ingreso = s.hired;
    dict::emp() = e;
    dict::fileOf(dict::empTable()).insert();
  }
  const std::string jan31 = std::to_string(dateFromYmd(2024, 1, 31));
  const std::string feb1 = std::to_string(dateFromYmd(2024, 2, 1));
  int ran = 0;
  criteriaChain(
      socialSecurityChain([&] { ++ran; }),
      [&] {
        fillQueue({{1, "Apellido", "EMP.APELLIDO", "O'Neil", "O'Neil"},
                   {2, "Nomina", "EMP.TIPO_NOM,EMP.CLASE_NOM", "Q01", "Q02"},
                   {3, "Fecha de Ingreso", "EMP.F_INGRESO", jan31.c_str(), feb1.c_str()}});
        return 1;
      },
      {});
  ASSERT_EQ(ran, 1);
  EXPECT_EQ(dict::glo().orden.str(), "EMP.F_INGRESO,EMP.TIPO_NOM,EMP.CLASE_NOM,EMP.APELLIDO");
  auto rows = db().query("SELECT EMPLEADO FROM EMP WHERE " + dict::glo().filtrado.str() + " ORDER BY " +
                         dict::glo().orden.str() + ", EMPLEADO");
  std::vector<std::string> codes;
  while (rows->next()) codes.push_back(rows->text(0));
  EXPECT_EQ(codes, (std::vector<std::string>{"1", "2"}));
}

QARU_DATABASE_TEST_SUITE(CriteriaChainTest);

// The windows without preparation: what the builders leave, case by case.
TEST(CriteriaFilterBuilder, EdgeCases) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
    const char* startOrder;
    const char* filter;
    const char* order;
  };
  const std::vector<Case> cases = {
      {"no chosen row: the salary condition alone",
       {{0, "Area", "Emp:Area"}},
       "",
       "emp:f_ult_salar = hsl:f_aumento",
       ""},
      {"A then B: conditions in queue order, B first in the order",
       {{1, "Area", "Emp:Area", "1", "2"}, {1, "Depto", "Emp:Dpto", "3", "4"}},
       "",
       "Emp:Area >= '1' AND Emp:Area <= '2' And Emp:Dpto >= '3' AND Emp:Dpto <= '4' And "
       "emp:f_ult_salar = hsl:f_aumento",
       "Emp:Dpto,Emp:Area"},
      {"an order held before stays last",
       {{1, "Area", "Emp:Area", "1", "2"}, {1, "Depto", "Emp:Dpto", "3", "4"}},
       "Emp:Nombre",
       "Emp:Area >= '1' AND Emp:Area <= '2' And Emp:Dpto >= '3' AND Emp:Dpto <= '4' And "
       "emp:f_ult_salar = hsl:f_aumento",
       "Emp:Dpto,Emp:Area,Emp:Nombre"},
      {"empty limits select the empty field only",
       {{1, "Area", "Emp:Area"}},
       "",
       "Emp:Area >= '' AND Emp:Area <= '' And emp:f_ult_salar = hsl:f_aumento",
       "Emp:Area"},
      {"a quote in a limit is doubled",
       {{1, "Apellido", "emp:apellido", "O'Neil", "O'Neil"}},
       "",
       "emp:apellido >= 'O''Neil' AND emp:apellido <= 'O''Neil' And emp:f_ult_salar = "
       "hsl:f_aumento",
       "emp:apellido"},
      {"a chosen raise date removes the salary condition",
       {{1, "Fecha del Aumento", "hsl:f_aumento", "80000", "80100"}},
       "",
       "hsl:f_aumento >= '80000' AND hsl:f_aumento <= '80100'",
       "hsl:f_aumento"},
      {"the raise date in other letter case does not",
       {{1, "fecha del aumento", "hsl:f_aumento", "1", "2"}},
       "",
       "hsl:f_aumento >= '1' AND hsl:f_aumento <= '2' And emp:f_ult_salar = hsl:f_aumento",
       "hsl:f_aumento"},
      {"an unchosen raise date keeps it",
       {{0, "Fecha del Aumento", "hsl:f_aumento"}},
       "",
       "emp:f_ult_salar = hsl:f_aumento",
       ""},
      {"the payroll list is written as stored",
       {{1, "Nomina", "Emp:tipo_nom,Emp:clase_nom", "Q01", "Q02"}},
       "",
       "Emp:tipo_nom,Emp:clase_nom >= 'Q01' AND Emp:tipo_nom,Emp:clase_nom <= 'Q02' And "
       "emp:f_ult_salar = hsl:f_aumento",
       "Emp:tipo_nom,Emp:clase_nom"},
  };
  for (const Case& c : cases) {
    resetTexts();
    dict::glo().orden = c.startOrder;
    fillQueue(c.rows);
    ASSERT_TRUE(criteriaFilterBuilder()) << c.what;
    ASSERT_TRUE(currentSalaryJoin()) << c.what;
    EXPECT_EQ(dict::glo().filtrado.str(), c.filter) << c.what;
    EXPECT_EQ(dict::glo().orden.str(), c.order) << c.what;
  }
  dict::glo().qcl.free();
}

TEST(CriteriaFilterBuilder, EmployeeRangeJoinsWhatTheWindowPut) {
  resetTexts();
  ASSERT_TRUE(employeeRangeCondition());
  EXPECT_EQ(dict::glo().filtrado.str(), "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h ");
  dict::glo().filtrado = "emp:estado = ''   ";
  ASSERT_TRUE(employeeRangeCondition());
  EXPECT_EQ(dict::glo().filtrado.str(),
            "emp:estado = '' And emp:empleado >= glo:e_d and emp:empleado <= glo:e_h ");
}

TEST(CriteriaFilterBuilder, OverlongFilterIsRefusedAndLeftAsItWas) {
  resetTexts();
  const std::string big(10000, 'a');
  dict::glo().filtrado = "emp:apellido >= '" + big + "'";
  const std::string before = dict::glo().filtrado.str();
  fillQueue({{1, "Area", "Emp:Area", "01", "03"}});
  BuildResult r = criteriaFilterBuilder();
  EXPECT_FALSE(r);
  EXPECT_EQ(r.message, kFilterTooLong);
  EXPECT_EQ(dict::glo().filtrado.str(), before);
  dict::glo().qcl.free();
}

TEST(CriteriaSqlFilterBuilder, SqlForm) {
  resetTexts();
  fillQueue(
      {{1, "Area", "EMP.AREA", "01", "0'3"},
       {0, "Depto", "EMP.DPTO", "10", "20"},
       {1, "Nomina", "EMP.TIPO_NOM,EMP.CLASE_NOM", "Q01", "Q02"},
       {1, "Fecha de Ingreso", "EMP.F_INGRESO", std::to_string(dateFromYmd(2024, 1, 31)).c_str(),
        std::to_string(dateFromYmd(2024, 2, 1)).c_str()}});
  ASSERT_TRUE(criteriaSqlFilterBuilder(data::Dialect::Postgres));
  EXPECT_EQ(
      dict::glo().filtrado.str(),
      "EMP.AREA >= '01' AND EMP.AREA <= '0''3' And (COALESCE(EMP.TIPO_NOM,'') || "
      "COALESCE(EMP.CLASE_NOM,'')) >= 'Q01' AND (COALESCE(EMP.TIPO_NOM,'') || "
      "COALESCE(EMP.CLASE_NOM,'')) <= 'Q02' And EMP.F_INGRESO >= '2024-01-31' AND EMP.F_INGRESO <= "
      "'2024-02-01'");
  EXPECT_EQ(dict::glo().orden.str(), "EMP.F_INGRESO,EMP.TIPO_NOM,EMP.CLASE_NOM,EMP.AREA");

  // Rows left by another feature's chooser name fields; they become columns.
  fillQueue({{1, "Area", "Emp:Area", "01", "03"}, {1, "Nomina", "Emp:tipo_nom,Emp:clase_nom", "Q", "Q"}});
  ASSERT_TRUE(criteriaSqlFilterBuilder(data::Dialect::Sqlite));
  EXPECT_EQ(dict::glo().filtrado.str(),
            "EMP.AREA >= '01' AND EMP.AREA <= '03' And (COALESCE(EMP.TIPO_NOM,'') || "
            "COALESCE(EMP.CLASE_NOM,'')) >= 'Q' AND (COALESCE(EMP.TIPO_NOM,'') || "
            "COALESCE(EMP.CLASE_NOM,'')) <= 'Q'");
  EXPECT_EQ(dict::glo().orden.str(), "EMP.TIPO_NOM,EMP.CLASE_NOM,EMP.AREA");

  // A field that names no column never reaches a statement.
  for (const char* campo : {"EMP.AREA = EMP.AREA OR 1", "", "EMP.NOEXISTE", "AREA"}) {
    fillQueue({{1, "Area", campo, "01", "03"}});
    dict::glo().filtrado = "antes";
    dict::glo().orden = "antes";
    const BuildResult r = criteriaSqlFilterBuilder(data::Dialect::Postgres);
    EXPECT_FALSE(r) << campo;
    EXPECT_EQ(r.message, "No se puede consultar en la base de datos la clasificacion Area");
    EXPECT_EQ(dict::glo().filtrado.str(), "antes");
    EXPECT_EQ(dict::glo().orden.str(), "antes");
  }

  fillQueue({{0, "Area", "EMP.AREA"}});
  dict::glo().filtrado = "algo";
  ASSERT_TRUE(criteriaSqlFilterBuilder(data::Dialect::Sqlite));
  EXPECT_EQ(dict::glo().filtrado.str(), "");
  EXPECT_EQ(dict::glo().orden.str(), "");
  dict::glo().qcl.free();
}

}  // namespace
}  // namespace qaru::criteria
