// The column loop over employees given by hand: marks, counts, sums and
// averages, values other than 0 and 1, blank and failing conditions.
#include "reports/columnar/column_loop.hpp"

#include <gtest/gtest.h>

#include "frame/globals.hpp"

namespace qaru::columnar {
namespace {

class ColumnLoopTest : public ::testing::Test {
 protected:
  // The binder is given the addresses of the fixture's own members, so a compiled condition reads
  // whatever they hold when it is evaluated.
  void SetUp() override {
    columns.clear();
    binder.bind("loc:salario", &values.salary);
    binder.bind("loc:edad", &values.age);
    binder.bind("loc:t_servicio", &values.service);
    binder.bind("loc:valor", &value);
  }
  // Fills the conditions from column 1 on and leaves columns past the end of the list as they
  // were. They count only after loop.compile().
  void rules(std::initializer_list<const char*> conditions) {
    int n = 0;
    for (const char* c : conditions) columns.at(++n).regla = c;
  }
  // Assigns into the same values object, which keeps the bound addresses good, and returns how
  // many columns the employee met.
  int employee(BaseValue base, double salary, int age = 0, int service = 0) {
    values = {salary, age, service};
    return loop.run(base, values);
  }

  ColumnVector columns;
  expr::Binder binder;
  EmployeeValues values;
  double value = 0;
  std::vector<std::string> messages;
  ColumnLoop loop{columns, [this](const std::string& m) { messages.push_back(m); }};
};

TEST_F(ColumnLoopTest, WorkedExampleOfThreeSalaries) {
  rules({"loc:salario > 0"});
  loop.compile(binder);
  const double salaries[] = {1000.75, 2000.50, 999.99};
  const std::int64_t sums[] = {1000, 3000, 3999};
  // Each average is the cut sum over the count in whole numbers: 1000 / 1, 3000 / 2 and 3999 / 3 =
  // 1333.
  const std::int64_t averages[] = {1000, 1500, 1333};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(employee(BaseValue::Salary, salaries[i]), 1);
    EXPECT_EQ(columns.at(1).acumulador, sums[i]);
    EXPECT_EQ(columns.at(1).contador, i + 1);
    EXPECT_EQ(columns.at(1).promedio, averages[i]);
    EXPECT_EQ(columns.at(1).ahora, 1);
  }
  EXPECT_TRUE(messages.empty());
}

// Each condition names its own column as Vct_clo, as it stands before the
// employee is counted in it; the report's other expressions see the last
// column so.
TEST_F(ColumnLoopTest, EachConditionSeesItsOwnColumn) {
  rules({"Vct_clo:CONTADOR < 1", "", "Vct_clo:CONTADOR < 3 AND Vct_clo:PRMCOL = 'Tres'"});
  columns.at(3).prmcol = "Tres";
  loop.compile(binder);
  const expr::Expression other = expr::Expression::compile("Vct_clo:CONTADOR", binder);
  // The first employee finds both counts at 0 and meets columns 1 and 3. The next two find column
  // 1 at 1 and meet only column 3, at 1 and 2. The fourth finds column 3 at 3 and meets none.
  const int met[] = {2, 1, 1, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(employee(BaseValue::None, 0), met[i]) << i;
    EXPECT_EQ(other.evaluate().toNumber(), i) << i;  // column 3 before counting
  }
  EXPECT_EQ(columns.at(1).contador, 1);
  EXPECT_EQ(columns.at(3).contador, 3);
  // Column 3 is the last one with a condition; the blank columns 4 to 8 do not take its place as
  // the current column.
  EXPECT_EQ(loop.current().prmcol.str(), columns.at(3).prmcol.str());
}

TEST_F(ColumnLoopTest, BaseValueByKind) {
  rules({"1 = 1"});
  loop.compile(binder);
  struct Case {
    BaseValue base;
    std::int64_t sum;
  };
  // BaseValue::None adds 0 to the sum but still counts the employee. The salary 1500.9 goes in as
  // 1500.
  for (const Case& c : {Case{BaseValue::Age, 40}, Case{BaseValue::Service, 7},
                        Case{BaseValue::Salary, 1500}, Case{BaseValue::None, 0}}) {
    columns.at(1).acumulador = 0;
    columns.at(1).contador = 0;
    employee(c.base, 1500.9, 40, 7);
    EXPECT_EQ(columns.at(1).acumulador, c.sum);
    EXPECT_EQ(columns.at(1).contador, 1);
  }
}

TEST_F(ColumnLoopTest, ThreeColumnsAndAnEmployeeWhoMeetsNone) {
  rules({"loc:edad < 30", "loc:edad >= 30 AND loc:edad < 50", "loc:edad >= 50"});
  loop.compile(binder);
  EXPECT_EQ(employee(BaseValue::Age, 0, 25), 1);
  EXPECT_EQ(employee(BaseValue::Age, 0, 55), 1);
  EXPECT_EQ(columns.at(1).ahora, 0);
  EXPECT_EQ(columns.at(3).ahora, 1);
  for (int n = 4; n <= 8; ++n) {
    EXPECT_EQ(columns.at(n).ahora, 0);
    EXPECT_EQ(columns.at(n).contador, 0);
    EXPECT_EQ(columns.at(n).regla.clipped(), "");
  }
  rules({"loc:edad < 0", "loc:edad < 0", "loc:edad < 0"});
  // Compiling again replaces the conditions but keeps the counts, so the 1s from the employees of
  // 25 and 55 remain while the marks drop to 0.
  loop.compile(binder);
  EXPECT_EQ(employee(BaseValue::Age, 0, 40), 0);
  EXPECT_EQ(columns.at(1).contador, 1);
  EXPECT_EQ(columns.at(3).contador, 1);
  EXPECT_EQ(columns.at(3).ahora, 0);
}

TEST_F(ColumnLoopTest, AValueOtherThanZeroOrOneKeepsThePreviousMark) {
  rules({"loc:valor"});
  loop.compile(binder);
  value = 1;
  EXPECT_EQ(employee(BaseValue::None, 0), 1);
  // With 2 the column is not counted and does not add to the result, yet ahora still holds the 1
  // of the employee before.
  value = 2;
  EXPECT_EQ(employee(BaseValue::None, 0), 0);
  EXPECT_EQ(columns.at(1).ahora, 1);
  EXPECT_EQ(columns.at(1).contador, 1);
  value = 0;
  employee(BaseValue::None, 0);
  EXPECT_EQ(columns.at(1).ahora, 0);
}

TEST_F(ColumnLoopTest, AFailingConditionIsReportedOnceAndNotMet) {
  rules({"1 = 1", "emp:arae = 'X'", "1 = 1"});
  loop.compile(binder);
  columns.at(2).ahora = 1;  // a mark left from before must not stand
  // Columns 1 and 3 are met each time, so a failure in column 2 does not stop the columns after
  // it.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(employee(BaseValue::None, 0), 2);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Error 801 -- ", 0), 0u) << messages[0];
  EXPECT_EQ(columns.at(2).ahora, 0);
  EXPECT_EQ(columns.at(2).contador, 0);
  EXPECT_EQ(columns.at(3).contador, 3);
}

TEST_F(ColumnLoopTest, TheRuleInHandIsInGloRegla) {
  // The condition's own text is in glo:regla while it is evaluated: column 1 finds it not empty,
  // and column 2 finds "glo:regla = 'x'", which is not 'x'.
  rules({"glo:regla <> ''", "glo:regla = 'x'"});
  binder.bind("glo:regla", &glo().regla);
  loop.compile(binder);
  EXPECT_EQ(employee(BaseValue::None, 0), 1);
  EXPECT_EQ(columns.at(1).ahora, 1);
  EXPECT_EQ(columns.at(2).ahora, 0);
  EXPECT_EQ(glo().regla.clipped(), "");  // the blank column 8 came last
}

// Columns are numbered from 1, so both 0 and 9 are out of range and throw.
TEST(ColumnVector, HoldsEightAndNoMore) {
  ColumnVector v;
  EXPECT_NO_THROW(v.at(8));
  EXPECT_THROW(v.at(9), RuntimeError);
  EXPECT_THROW(v.at(0), RuntimeError);
}

}  // namespace
}  // namespace qaru::columnar
