#include "criteria/criteria_filter_builder.hpp"

#include <gtest/gtest.h>

#include "criteria/criteria_chain.hpp"
#include "criteria/testing/queue_rows.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/date.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"

namespace qaru::criteria {
namespace {

using criteria::testing::fillQueue;
using criteria::testing::Row;

// The builders add to whatever the two texts already hold, so a case that skipped this would
// inherit the conditions of the one before.
void resetTexts() {
  dict::glo().filtrado.clear();
  dict::glo().orden.clear();
}

class CriteriaChainTest : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    if (IsSkipped()) return;
    // The last value of this definition is the starting order. The chain finds the record through
    // glo().informe, so the two codes must agree.
    dict::lgj() = dict::Lgj{"COLX", "Prueba", "", "Emp:Nombre"};
    dict::fileOf(dict::lgjTable()).insert();
    glo().informe = "COLX";
    resetTexts();
    dict::glo().qcl.free();
  }
  void TearDown() override {
    // The queue is global and would carry its rows into the next test.
    dict::glo().qcl.free();
    DictionaryTest::TearDown();
  }
  // Plays the chain with a chooser that opens no window: it fills the queue and gives the wanted
  // answer. The rows are put in even when that answer is Cancelled, so an empty queue afterwards
  // is the chain's own work.
  Response runColumnar(const std::vector<Row>& rows, Response response = Response::Completed) {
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
  // The order grows from the right: Emp:Nombre from the definition, then Emp:Area in front of it,
  // then Emp:Dpto in front of both. The filter keeps the queue's order instead.
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Dpto,Emp:Area,Emp:Nombre");
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(dict::glo().driverpegar.str(), "||");
}

TEST_P(CriteriaChainTest, ColumnarWorkedExampleUnclassified) {
  // Rows with priority 0 add neither a condition nor an order field, so only the range, the salary
  // condition and the starting order are left.
  runColumnar({{0, "Area", "Emp:Area"}, {0, "Depto", "Emp:Dpto"}});
  EXPECT_EQ(
      dict::glo().filtrado.str(),
      "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h And emp:f_ult_salar = hsl:f_aumento");
  EXPECT_EQ(dict::glo().orden.str(), "Emp:Nombre");
  EXPECT_EQ(reports, 1);
}

TEST_P(CriteriaChainTest, CancelledChooserKeepsThePreparationAndRunsNoReport) {
  EXPECT_EQ(runColumnar({{1, "Area", "Emp:Area", "01", "03"}}, Response::Cancelled),
            Response::Cancelled);
  EXPECT_TRUE(dict::glo().qcl.empty());
  // The text ends with a blank because the range was written but nothing was joined to it; the
  // salary condition is added only after an accepted choice.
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
  // Without a definition there is no starting order, yet the chain goes on and still writes both
  // the range and the salary condition.
  EXPECT_EQ(dict::glo().orden.str(), "");
}

TEST_P(CriteriaChainTest, OverlongOrderIsRefusedNotCut) {
  // Putting "Emp:Area," in front would make 239 characters. The chain must report this once, skip
  // the report and leave the 230 characters as they were, since a shortened order could end in
  // half a field name.
  dict::lgj() = dict::Lgj{"LARGO", "Largo", "", std::string(230, 'x')};
  dict::fileOf(dict::lgjTable()).insert();
  glo().informe = "LARGO";
  runColumnar({{1, "Area", "Emp:Area", "01", "03"}});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], kHoldingTooLong);
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(dict::glo().orden.str(), std::string(230, 'x'));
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
  // The starting order is set after the reset, which would otherwise wipe it. The salary join runs
  // last because its condition closes the filter and depends on whether the raise date was chosen.
  for (const Case& c : cases) {
    resetTexts();
    dict::glo().orden = c.startOrder;
    fillQueue(c.rows);
    ASSERT_TRUE(criteriaFilterBuilder()) << c.what;
    ASSERT_TRUE(currentSalaryJoin()) << c.what;
    EXPECT_EQ(dict::glo().filtrado.str(), c.filter) << c.what;
    EXPECT_EQ(dict::glo().orden.str(), c.order) << c.what;
  }
  // No fixture cleans up after a plain TEST, so the global queue is emptied here.
  dict::glo().qcl.free();
}

TEST(CriteriaFilterBuilder, EmployeeRangeJoinsWhatTheWindowPut) {
  resetTexts();
  ASSERT_TRUE(employeeRangeCondition());
  EXPECT_EQ(dict::glo().filtrado.str(), "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h ");
  // The trailing blanks are there on purpose: they must be cut before " And " is joined, leaving a
  // single blank between the parts.
  dict::glo().filtrado = "emp:estado = ''   ";
  ASSERT_TRUE(employeeRangeCondition());
  EXPECT_EQ(dict::glo().filtrado.str(),
            "emp:estado = '' And emp:empleado >= glo:e_d and emp:empleado <= glo:e_h ");
}

TEST(CriteriaFilterBuilder, OverlongFilterIsRefusedAndLeftAsItWas) {
  resetTexts();
  const std::string big(10000, 'a');
  dict::glo().filtrado = "emp:apellido >= '" + big + "'";
  // The text is read back from the field rather than taken from the literal, so the comparison is
  // with what the field really held before the refusal.
  const std::string before = dict::glo().filtrado.str();
  fillQueue({{1, "Area", "Emp:Area", "01", "03"}});
  BuildResult r = criteriaFilterBuilder();
  EXPECT_FALSE(r);
  EXPECT_EQ(r.message, kFilterTooLong);
  EXPECT_EQ(dict::glo().filtrado.str(), before);
  dict::glo().qcl.free();
}

}  // namespace
}  // namespace qaru::criteria
