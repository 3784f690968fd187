// The database path and the evaluator path keep the same rows: each filter
// of the table runs once per row through the evaluator and once as a WHERE
// condition, on SQLite and on PostgreSQL.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "framework/data/record_io.hpp"
#include "framework/data/sql_ddl.hpp"
#include "framework/data/table_writer.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/expr/expression.hpp"
#include "framework/expr/table_columns.hpp"
#include "framework/expr/tests/fixture.hpp"

using namespace qaru;
using namespace qaru::expr;
using namespace qaru::expr::testing;

namespace {

const Date kDay = 80000;

// The employees; "11" has no salary history, so the view's outer join
// gives it NULL history columns.
const EmpRow kEmployees[] = {
    {"1", "Alba", "01", "10", "Q", "1", "F", kDay, kDay, 0, 1000.25, 0},
    {"10", "O'Neil", "03", "20", "Q", "2", "M", kDay, kDay + 10, 2, 2000.5, 0},
    {"2", "ONeil", "02", "100", "QA", "1", "", kDay + 5, kDay + 11, 3, 1000.75, 0},
    {"3", "Núñez", "04", "15", "M", "1", "M", kDay, 0, 1, 500, 0},
    {"9", "núñez", "", "9", "Q", "3", "F", kDay + 1, 1, 11, 3000, 0},
    {"11", "Zapata", "1", "10", "Q", "1", "F", 0, kDay - 1, 2, 1000.25, 0},
};
// History rows are listed apart from the employees because one employee can have several, or none.
struct HslRow {
  const char* empleado;
  Date aumento;
  double salario;
};
const HslRow kHistory[] = {
    {"1", kDay, 1000.25}, {"1", kDay - 40, 900},     {"10", kDay, 2000.5}, {"10", kDay - 400, 1500},
    {"2", kDay + 5, 1000.75}, {"3", kDay, 500},      {"9", kDay + 1, 3000},
};
// Employees "1" and "10" have two history rows each, "2", "3" and "9" one each, and "11" still
// gives one row through the outer join: 2 + 2 + 1 + 1 + 1 + 1 = 8. Changing either table above
// changes this number.
const std::size_t kViewRows = 8;

// Holds the two records a result row is read into, and the globals the filters name. The binder
// points at these members, so the evaluator sees each row as soon as rows() has filled them.
struct View {
  Emp emp;
  Hsl hsl;
  CString<21> eD{"1"}, eH{"2"}, vacio;
  CString<5> tipoNom{"Q"};
  std::int32_t fecD = kDay, fecH = kDay + 5, cero = 0;
  Binder binder;
  View() {
    binder.bindRecord(RecordRef(&empDef(), &emp));
    binder.bindRecord(RecordRef(&hslDef(), &hsl));
    binder.bind("glo:e_d", &eD);
    binder.bind("glo:e_h", &eH);
    binder.bind("glo:vacio", &vacio);
    binder.bind("glo:tipo_nom", &tipoNom);
    binder.bind("glo:fec_d", &fecD);
    binder.bind("glo:fec_h", &fecH);
    binder.bind("glo:cero", &cero);
  }
};

using RowKey = std::pair<std::string, Date>;  // employee, date of its history row

class SqlFilterTest : public data::testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // Returning from the base SetUp does not end this one when the test was skipped, so it must
    // stop here before it touches the database.
    if (IsSkipped()) return;
    data::createTable(db(), empTable());
    data::createTable(db(), hslTable());
    data::createTable(db(), vsvTable());
    data::TableWriter emps(db(), empTable());
    for (const EmpRow& r : kEmployees) {
      Emp e;
      Hsl unused;
      // load also fills a history record, but that one is dropped; the HSL table is filled from
      // kHistory alone, and the last member of each employee row has no effect here.
      load(r, e, unused);
      emps.add(&e);
    }
    emps.finish();
    data::TableWriter hsls(db(), hslTable());
    for (const HslRow& r : kHistory) {
      Hsl h;
      h.empleado = r.empleado;
      h.f_aumento = r.aumento;
      h.salario = r.salario;
      hsls.add(&h);
    }
    hsls.finish();
  }

  // All EMP columns come first and then all HSL columns, in descriptor order, which is what rows()
  // counts on. The tables keep their own names without aliases, because the translated conditions
  // refer to columns as TABLE.COLUMN.
  std::string select() const {
    return "SELECT " + data::columnList(empTable(), true) + ", " + data::columnList(hslTable(), true) +
           " FROM EMP LEFT JOIN HSL ON HSL.EMPLEADO = EMP.EMPLEADO";
  }

  // The rows of the view that pass: evaluated per row, or by the database.
  std::multiset<RowKey> rows(View& v, const Expression* evaluated, const SqlFilter* sql) {
    std::string statement = select();
    data::Params params;
    // An empty where means no restriction, so the keyword is left out; WHERE with nothing behind
    // it would not be valid SQL.
    if (sql && !sql->where.empty()) {
      statement += " WHERE " + sql->where;
      params = sql->params;
    }
    auto cursor = db().query(statement, params);
    // A multiset keeps repeated keys, so a row returned once too often shows up as a difference,
    // where a set would hide it.
    std::multiset<RowKey> kept;
    // The offset of the first HSL column. With the 11 fields of EMP, field 0 of HSL is read from
    // column 11.
    int n = static_cast<int>(empDef().fields.size());
    while (cursor->next()) {
      for (int i = 0; i < n; ++i) data::fieldFromColumn(empDef().fields[i], &v.emp, *cursor, i);
      for (int i = 0; i < static_cast<int>(hslDef().fields.size()); ++i) {
        data::fieldFromColumn(hslDef().fields[i], &v.hsl, *cursor, n + i);
      }
      // Without an expression the database has already filtered, and each fetched row is kept.
      // Otherwise the expression decides on the row just loaded into v, so it must be compiled
      // against v.binder.
      if (!evaluated || evaluated->matches()) kept.insert({v.emp.empleado.str(), v.hsl.f_aumento});
    }
    return kept;
  }
};

// Each filter states whether it can become SQL. When it can, both paths must keep the same rows;
// when it cannot, toSql has to return nothing, and the evaluator remains as the way to apply it.
TEST_P(SqlFilterTest, BothPathsKeepTheSameRows) {
  struct Case {
    const char* filter;
    bool translatable;
  };
  // Padding matters in the joined fields: sexo holds "F " for employee "1", so sexo & area is "F
  // 01", and only CLIP gives "F01". Among the refused filters, a number against a text field would
  // need a different comparison per row, numeric if that row's text reads as a number and textual
  // if not. The accented UPPER is refused too: SQLite's own UPPER changes only ASCII letters by
  // default, while the evaluator folds Ñ as well.
  const Case cases[] = {
      {"emp:empleado >= glo:e_d and emp:empleado <= glo:e_h And Emp:Area >= '01' AND Emp:Area <= '03' And "
       "Emp:Dpto >= '10' AND Emp:Dpto <= '20' And emp:f_ult_salar = hsl:f_aumento",
       true},
      {"emp:empleado >= glo:vacio and emp:empleado <= glo:vacio", true},
      {"Emp:Area >= '' AND Emp:Area <= ''", true},
      {"emp:apellido >= 'O''Neil' AND emp:apellido <= 'O''Neil'", true},
      {"emp:apellido < 'Nz'", true},
      {"Emp:tipo_nom,Emp:clase_nom >= 'Q1' AND Emp:tipo_nom,Emp:clase_nom <= 'Q2'", true},
      {"emp:tipo_nom & emp:clase_nom = glo:tipo_nom & '1'", true},
      {"emp:sexo & emp:area = 'F 01'", true},
      {"CLIP(emp:sexo) & emp:area = 'F01'", true},
      {"emp:area & emp:sexo = '01F'", true},
      {"emp:f_ingreso >= '80000' AND emp:f_ingreso <= '80010'", true},
      {"emp:f_ingreso >= '' AND emp:f_ingreso <= ''", true},
      {"emp:f_ingreso > 80000.5 OR emp:f_ingreso < 1", true},
      {"emp:f_ingreso <= 1 AND emp:f_ingreso <> 0", true},
      {"emp:f_ingreso <> 80000 AND emp:f_ingreso = emp:f_ingreso", true},
      {"emp:f_ingreso < 0 OR emp:f_ingreso >= 99999999 OR emp:f_ingreso = 80010.5", true},
      {"hsl:f_aumento >= glo:fec_d and hsl:f_aumento <= glo:fec_h", true},
      {"emp:f_ult_salar = hsl:f_aumento", true},
      {"hsl:f_aumento < emp:f_ingreso", true},
      {"emp:hijos >= '2' AND emp:hijos <= 3", true},
      {"emp:salario > 1000.25 AND hsl:salario <= '2000.5'", true},
      {"ABS(emp:hijos) >= 1", true},
      {"UPPER(emp:apellido) = 'O''NEIL'", true},
      {"UPPER(emp:apellido) >= 'N' AND UPPER(emp:apellido) < 'O'", true},
      {"LOWER(emp:apellido) < 'o'", true},
      {"NOT (emp:area = '01') AND emp:dpto <> '10'", true},
      {"emp:area", true},
      {"emp:f_ingreso", true},
      {"hsl:f_aumento", true},
      {"emp:hijos OR hsl:salario", true},
      {"emp:empleado & emp:hijos >= '10'", true},
      {"emp:f_ingreso & '' = '80000'", true},
      {"hsl:f_aumento & '|' = '0|'", true},
      {"emp:area >= glo:vacio", true},
      {"glo:cero = 0 AND emp:area = '02'", true},
      {"glo:cero = 1 OR emp:area = '02'", true},
      {"1 = 0", true},
      {"emp:dpto >= '10' AND emp:dpto <= '20'", true},
      {"emp:hijos = emp:empleado", false},
      {"emp:area = 1", false},
      {"emp:hijos + 1 > 2", false},
      {"emp:salario & 'x' = '1000.5x'", false},
      {"UPPER(emp:apellido) = 'NÚÑEZ'", false},
      {"UPPER(emp:apellido) = emp:apellido", false},
      {"emp:f_ingreso >= 'x'", false},
      {"LEN(emp:apellido) > 4", false},
  };
  for (const Case& c : cases) {
    // A fresh View for each case, since rows() overwrites its records and the globals should start
    // from their initial values.
    View v;
    Expression e = Expression::compile(c.filter, v.binder);
    // Both tables are passed because the statement joins them; a field of a table left out here
    // would make the filter untranslatable.
    auto sql = e.toSql(dialect(), tableColumns({&empTable(), &hslTable()}));
    // The filter is named in the message, since the cases share this one check and a mismatch ends
    // the test at once.
    ASSERT_EQ(sql.has_value(), c.translatable) << c.filter;
    std::multiset<RowKey> byEvaluator = rows(v, &e, nullptr);
    if (sql) {
      EXPECT_EQ(rows(v, nullptr, &*sql), byEvaluator) << c.filter << "\n  WHERE " << sql->where;
    }
  }
}

TEST_P(SqlFilterTest, WorkedFilterSelectsTheExpectedEmployees) {
  View v;
  Expression e = Expression::compile(
      "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h And Emp:Area >= '01' AND Emp:Area <= '03' And "
      "Emp:Dpto >= '10' AND Emp:Dpto <= '20' And emp:f_ult_salar = hsl:f_aumento",
      v.binder);
  // "1" and "10" with their current rows only ("10" lies between "1" and "2"), and "2" (department "100"
  // lies between "10" and "20"); "11" has area "1", above "03"; "3" and "9" lie above "2".
  const std::multiset<RowKey> expected = {{"1", kDay}, {"10", kDay}, {"2", kDay + 5}};
  EXPECT_EQ(rows(v, &e, nullptr), expected);
  auto sql = e.toSql(dialect(), tableColumns({&empTable(), &hslTable()}));
  ASSERT_TRUE(sql);
  EXPECT_EQ(rows(v, nullptr, &*sql), expected);
  // The bound globals become parameters with the values they hold now.
  v.eH = "1";
  // Translated again because the earlier result already holds "2" as its parameter and does not
  // follow the global. With "1" as both bounds, "10" and "2" fall away and only employee "1"
  // remains.
  auto narrower = e.toSql(dialect(), tableColumns({&empTable(), &hslTable()}));
  EXPECT_EQ(rows(v, nullptr, &*narrower), (std::multiset<RowKey>{{"1", kDay}}));
}

// With EMP alone the resolver finds no column for hsl:f_aumento, and the whole filter is refused.
// Translating just the emp:area part would let through rows that the full condition rejects.
TEST_P(SqlFilterTest, FieldsOutsideTheStatementAreNotTranslated) {
  View v;
  Expression e = Expression::compile("emp:area = '01' And emp:f_ult_salar = hsl:f_aumento", v.binder);
  EXPECT_FALSE(e.toSql(dialect(), tableColumns({&empTable()})));
  EXPECT_TRUE(e.toSql(dialect(), tableColumns({&empTable(), &hslTable()})));
  Expression empty = Expression::compile("", v.binder);
  // An empty filter translates to an empty condition, which is a result and differs from no result
  // at all. It needs no tables, as it names no field.
  auto all = empty.toSql(dialect(), tableColumns({}));
  ASSERT_TRUE(all);
  EXPECT_EQ(all->where, "");
  EXPECT_EQ(rows(v, nullptr, &*all).size(), kViewRows);
}

TEST_P(SqlFilterTest, LogoRowFilterFindsTheRowInAnyLetterCase) {
  Vsv vsv;
  {
    data::TableWriter w(db(), vsvTable());
    // "Rpt:Logos" must stay out because the comparison covers the whole text and not a prefix. The
    // entry with a trailing blank is expected back as "RPT:LOGO" on both paths.
    for (const char* id : {"Rpt:Logo", "rpt:logo", "Rpt:Logos", "NomEstruAdm", "RPT:LOGO "}) {
      vsv.idvariable = id;
      w.add(&vsv);
    }
    w.finish();
  }
  Binder b;
  b.bindRecord(RecordRef(&vsvDef(), &vsv));
  Expression e = Expression::compile("UPPER(VSV:IDVARIABLE) = 'RPT:LOGO'", b);
  auto sql = e.toSql(dialect(), tableColumns({&vsvTable()}));
  ASSERT_TRUE(sql);
  std::multiset<std::string> byEvaluator, byDatabase;
  auto all = db().query("SELECT IDVARIABLE FROM VSV");
  while (all->next()) {
    // Writing into the bound record is what makes matches() judge this row; the expression itself
    // is not compiled again.
    vsv.idvariable = all->text(0);
    if (e.matches()) byEvaluator.insert(vsv.idvariable.str());
  }
  // The condition names its column as VSV.IDVARIABLE, so the table must appear here under that
  // name. The values travel separately in params, and the two have to be passed together.
  auto some = db().query("SELECT IDVARIABLE FROM VSV WHERE " + sql->where, sql->params);
  while (some->next()) byDatabase.insert(some->text(0));
  EXPECT_EQ(byEvaluator, (std::multiset<std::string>{"Rpt:Logo", "rpt:logo", "RPT:LOGO"}));
  EXPECT_EQ(byDatabase, byEvaluator);
}

TEST_P(SqlFilterTest, LongFiltersAndKeysStayWithinWhatTheDatabasesAccept) {
  // Hundreds of joined conditions or key parts must not make a statement
  // the database refuses as too deep.
  std::string many = "emp:area >= '00'";
  // Alternates between a text and a date condition, giving 1501 joined terms in all, with And and
  // AND mixed.
  for (int i = 0; i < 1500; ++i) many += i % 2 ? " And emp:dpto <> 'x'" : " AND emp:f_ingreso >= 1";
  std::string key = "emp:area";
  // Every third step adds two parts, a literal dash and a number, and the others add one. The 134
  // double and 266 single steps give 535 operands with the first field.
  for (int i = 0; i < 400; ++i) key += i % 3 ? "&emp:dpto" : "&'-'&emp:hijos";
  // The second filter compares the whole joined key, because & binds tighter than >=.
  for (const std::string& filter : {many, key + " >= '0'"}) {
    View v;
    Expression e = Expression::compile(filter, v.binder);
    auto sql = e.toSql(dialect(), tableColumns({&empTable(), &hslTable()}));
    // Only the first 60 characters go into the message, as the full filter runs to thousands.
    ASSERT_TRUE(sql) << filter.substr(0, 60);
    EXPECT_EQ(rows(v, nullptr, &*sql), rows(v, &e, nullptr)) << filter.substr(0, 60);
  }
}

// TEST_P only registers test bodies; they run once the suite is instantiated with its parameters,
// which supply the database and dialect used above.
QARU_DATABASE_TEST_SUITE(SqlFilterTest);

}  // namespace
