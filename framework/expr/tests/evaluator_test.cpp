/*
 * Checks what compiled expressions answer for records held in memory: conditions as true or false,
 * other expressions as text. Most tests build a Report, whose binder ties names to its own records
 * and globals, then set those members and evaluate. Compiling resolves the names and evaluating
 * reads the memory behind them, so one compiled expression serves many rows and sees later
 * changes. A malformed text or an unknown name comes out of compile as an ExprError, before a
 * record is read. Many expected results turn on whether two operands compare as texts or as
 * numbers.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/expr/expression.hpp"
#include "framework/expr/tests/fixture.hpp"

using namespace qaru;
using namespace qaru::expr;
using namespace qaru::expr::testing;

namespace {

// A report's binding: its view's records and the globals its filters name.
struct Report {
  // The binder keeps the addresses of these members, so a test changes what an expression reads by
  // assigning to them. A copied Report would carry a binder that still points into the original.
  Emp emp;
  Hsl hsl;
  Vsv vsv;
  CString<21> eD, eH;
  String<4> tipoInf;
  std::int32_t fecD = 0;
  Binder binder;
  // The names are bound in mixed letter case on purpose of the lookup rule: "GLO:TIPO_INF" here is
  // read as glo:tipo_inf in the tests. loc:nro has no storage behind it; its getter runs to supply
  // the number 7.
  Report() {
    binder.bindRecord(RecordRef(&empDef(), &emp));
    binder.bindRecord(RecordRef(&hslDef(), &hsl));
    binder.bindRecord(RecordRef(&vsvDef(), &vsv));
    binder.bind("glo:e_d", &eD);
    binder.bind("glo:e_h", &eH);
    binder.bind("GLO:TIPO_INF", &tipoInf);
    binder.bind("glo:fec_d", &fecD);
    binder.bind("loc:nro", Getter([] { return Value(7); }));
  }
  // Compiles anew on each call and reads the members as they stand at that moment. An unknown name
  // or a malformed text throws out of here and fails the calling test.
  std::string eval(const std::string& text) { return Expression::compile(text, binder).evaluateText(); }
};

// A date field holds a plain day number, and its text is that number. The quoted '80000' in a
// filter therefore means this same day.
const Date kDay = 80000;

}  // namespace

// Codes compare as texts, character by character, which decides most of these rows. Employee "10"
// falls inside "1" to "2" because its first character equals that of "1" and it is longer, while
// its "1" sorts before "2". The last term pairs dates: a history row of kDay - 30 does not equal
// the employee's f_ult_salar of kDay, so the third row drops out.
TEST(Evaluator, WorkedFilterKeepsTheRangesAndTheCurrentSalaryRow) {
  const std::string filter =
      "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h And Emp:Area >= '01' AND Emp:Area <= '03' And "
      "Emp:Dpto >= '10' AND Emp:Dpto <= '20' And emp:f_ult_salar = hsl:f_aumento";
  const EmpRow rows[] = {
      {"1", "A", "01", "10", "Q", "1", "", kDay, kDay, 0, 1, kDay},           // passes
      {"10", "B", "03", "20", "Q", "1", "", kDay, kDay, 0, 1, kDay},          // passes: "10" lies between "1" and "2"
      {"10", "B", "03", "20", "Q", "1", "", kDay, kDay, 0, 1, kDay - 30},     // an older salary row
      {"2", "C", "04", "15", "Q", "1", "", kDay, kDay, 0, 1, kDay},           // area above "03"
      {"3", "D", "02", "15", "Q", "1", "", kDay, kDay, 0, 1, kDay},           // code above "2"
      {"15", "E", "02", "100", "Q", "1", "", kDay, kDay, 0, 1, kDay},         // "100" lies between "10" and "20"
      {"16", "F", "02", "9", "Q", "1", "", kDay, kDay, 0, 1, kDay},           // "9" lies above "20"
  };
  Report r;
  r.eD = "1";
  r.eH = "2";
  // Compiled once, ahead of the loop. Each load overwrites the bound records in place, and
  // matches() reads the new row through the same bindings.
  Expression e = Expression::compile(filter, r.binder);
  std::vector<int> kept;
  for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
    load(rows[i], r.emp, r.hsl);
    if (e.matches()) kept.push_back(i);
  }
  EXPECT_EQ(kept, (std::vector<int>{0, 1, 5}));
  // The globals are read as they stand when a record is evaluated.
  r.eH = "1";
  // The loop left the last row in the records, and that one fails on its department anyway.
  // Loading "10" again makes the upper bound the only reason for the refusal: "10" sorts after
  // "1".
  load(rows[1], r.emp, r.hsl);
  EXPECT_FALSE(e.matches());
}

TEST(Evaluator, RangeEdgeCases) {
  struct Case {
    const char* filter;
    EmpRow row;
    bool kept;
  };
  // Bounds are inclusive and arrive as quoted texts even for numeric fields, where they must still
  // compare as numbers: 3 children lie within '2' to '10', though as texts "3" would sort after
  // "10". For a date an empty bound counts as zero, so '' to '' keeps day 0 and refuses day 80000.
  // For a text field the same range keeps only the empty text.
  const Case cases[] = {
      {"emp:empleado >= '1' AND emp:empleado <= '2'", {"10", "", "", "", "", "", "", 0, 0, 0, 0, 0}, true},
      {"emp:empleado >= '1' AND emp:empleado <= '2'", {"3", "", "", "", "", "", "", 0, 0, 0, 0, 0}, false},
      {"emp:empleado >= '1' AND emp:empleado <= '2'", {"2", "", "", "", "", "", "", 0, 0, 0, 0, 0}, true},
      {"emp:empleado >= '10' AND emp:empleado <= '10'", {"9", "", "", "", "", "", "", 0, 0, 0, 0, 0}, false},
      {"emp:apellido >= 'O''Neil' AND emp:apellido <= 'O''Neil'", {"1", "O'Neil", "", "", "", "", "", 0, 0, 0, 0, 0}, true},
      {"emp:apellido >= 'O''Neil' AND emp:apellido <= 'O''Neil'", {"1", "ONeil", "", "", "", "", "", 0, 0, 0, 0, 0}, false},
      {"emp:apellido >= 'O''Neil' AND emp:apellido <= 'O''Neil'", {"1", "O'Neill", "", "", "", "", "", 0, 0, 0, 0, 0}, false},
      {"Emp:Area >= '' AND Emp:Area <= ''", {"1", "", "", "", "", "", "", 0, 0, 0, 0, 0}, true},
      {"Emp:Area >= '' AND Emp:Area <= ''", {"1", "", "01", "", "", "", "", 0, 0, 0, 0, 0}, false},
      {"emp:f_ingreso >= '' AND emp:f_ingreso <= ''", {"1", "", "", "", "", "", "", 0, 0, 0, 0, 0}, true},
      {"emp:f_ingreso >= '' AND emp:f_ingreso <= ''", {"1", "", "", "", "", "", "", 0, kDay, 0, 0, 0}, false},
      {"emp:f_ingreso >= '80000' AND emp:f_ingreso <= '80010'", {"1", "", "", "", "", "", "", 0, kDay, 0, 0, 0}, true},
      {"emp:f_ingreso >= '80000' AND emp:f_ingreso <= '80010'", {"1", "", "", "", "", "", "", 0, kDay + 10, 0, 0, 0}, true},
      {"emp:f_ingreso >= '80000' AND emp:f_ingreso <= '80010'", {"1", "", "", "", "", "", "", 0, kDay + 11, 0, 0, 0}, false},
      {"emp:f_ingreso >= '80000' AND emp:f_ingreso <= '80010'", {"1", "", "", "", "", "", "", 0, kDay - 1, 0, 0, 0}, false},
      // Day numbers compare as numbers, not as texts: 9000 lies below 80000.
      {"emp:f_ingreso >= '80000'", {"1", "", "", "", "", "", "", 0, 9000, 0, 0, 0}, false},
      {"Emp:tipo_nom,Emp:clase_nom >= 'Q1' AND Emp:tipo_nom,Emp:clase_nom <= 'Q1'", {"1", "", "", "", "Q", "1", "", 0, 0, 0, 0, 0}, true},
      {"Emp:tipo_nom,Emp:clase_nom >= 'Q1' AND Emp:tipo_nom,Emp:clase_nom <= 'Q1'", {"1", "", "", "", "Q", "2", "", 0, 0, 0, 0, 0}, false},
      {"Emp:tipo_nom,Emp:clase_nom >= 'QA1' AND Emp:tipo_nom,Emp:clase_nom <= 'QA1'", {"1", "", "", "", "QA", "1", "", 0, 0, 0, 0, 0}, true},
      {"emp:hijos >= '2' AND emp:hijos <= '10'", {"1", "", "", "", "", "", "", 0, 0, 3, 0, 0}, true},
      {"emp:hijos >= '2' AND emp:hijos <= '10'", {"1", "", "", "", "", "", "", 0, 0, 11, 0, 0}, false},
      {"Emp:Area = 'ab'", {"1", "", "AB", "", "", "", "", 0, 0, 0, 0, 0}, false},
  };
  Report r;
  for (const Case& c : cases) {
    // load assigns every field of both records, so one Report can serve all cases without a value
    // left over from the previous row.
    load(c.row, r.emp, r.hsl);
    EXPECT_EQ(Expression::compile(c.filter, r.binder).matches(), c.kept) << c.filter << " on " << c.row.empleado
                                                                         << "/" << c.row.apellido;
  }
}

// Empty globals are ordinary empty bounds and do not mean "no limit": "1" sorts after "", so the
// upper comparison fails. A reversed range is not swapped either; with 5 to 3, "4" already fails
// the lower bound.
TEST(Evaluator, AnEmptyEmployeeRangeLetsNoCodedEmployeePass) {
  Report r;
  Expression e = Expression::compile("emp:empleado >= glo:e_d and emp:empleado <= glo:e_h ", r.binder);
  r.emp.empleado = "1";
  EXPECT_FALSE(e.matches());
  r.eD = "5";
  r.eH = "3";
  r.emp.empleado = "4";
  EXPECT_FALSE(e.matches());
}

TEST(Evaluator, ValuesOfConditionsKeysAndFunctions) {
  struct Case {
    const char* text;
    const char* value;
  };
  Report r;
  // The salary prints as "1000.5" and the code keeps its leading zeros as "0042", so the expected
  // texts below depend on these exact values.
  load({"0042", "O'Neil", "A1", "B", "Q", "1", "F", kDay, kDay, 2, 1000.5, kDay}, r.emp, r.hsl);
  r.vsv.idvariable = "Rpt:Logo";
  r.tipoInf = "Def";
  r.fecD = kDay;
  // Conditions give "1" or "0" as text. Precedence shows in 1 & 2 + 3, where the sum 5 is made
  // first and then joined to "1", giving "15". SUB counts from 1, or from the end when the start
  // is negative: a window of two starting at 0 covers only the "a" of 'abc', and one starting past
  // the end gives an empty text. Division by zero yields 0 instead of an error.
  const Case cases[] = {
      {"Emp:Area = 'A1'", "1"},
      {"EMP:AREA = 'A2'", "0"},
      {"emp:area & emp:dpto", "A1B"},
      {"Emp:Area&Emp:tipo_nom&Emp:clase_nom", "A1Q1"},
      {"emp:sexo & emp:area", "F A1"},  // a STRING(2) field keeps its blank
      {"emp:f_ingreso & emp:hijos", "800002"},
      {"emp:salario & ''", "1000.5"},
      {"UPPER(VSV:IDVARIABLE) = 'RPT:LOGO'", "1"},
      {"upper(vsv:idvariable)", "RPT:LOGO"},
      {"LOWER('ÁRBOL Ñ')", "árbol ñ"},
      {"GLO:TIPO_INF = 'Def'", "1"},
      {"glo:tipo_inf & '|'", "Def |"},
      {"CLIP(glo:tipo_inf) & '|'", "Def|"},
      {"LEN(glo:tipo_inf)", "4"},
      {"LEN(CLIP(emp:apellido))", "6"},
      {"SUB(emp:apellido, 1, 2)", "O'"},
      {"SUB(emp:apellido, -3, 3)", "eil"},
      {"SUB('abc', 0, 2)", "a"},
      {"SUB('abc', 5, 2)", ""},
      {"INSTRING('Ne', emp:apellido)", "3"},
      {"INSTRING('x', emp:apellido)", "0"},
      {"ABS(-3.5)", "3.5"},
      {"1 + 2 * 3", "7"},
      {"(1 + 2) * 3", "9"},
      {"10 - 2 - 3", "5"},
      {"-emp:hijos + 1", "-1"},
      {"7 / 0", "0"},
      {"1 & 2 + 3", "15"},
      {"loc:nro = 7", "1"},
      {"glo:fec_d = emp:f_ingreso", "1"},
      {"NOT emp:hijos = 2", "0"},
      {"emp:hijos = 1 OR emp:hijos = 2 AND emp:area = 'A1'", "1"},
      {"emp:hijos <> 2", "0"},
      {"emp:hijos < 3 and emp:hijos > 1", "1"},
      {"'10' > '9'", "0"},
      {"10 > 9", "1"},
      {"10 > '9'", "1"},      // a number and a numeric text compare as numbers
      {"10 > '9x'", "0"},     // otherwise as texts: "10" before "9x"
      {"'01' = 1", "1"},
      {"'' = 0", "1"},
      {"'ab  ' = 'ab'", "1"},
      {"emp:empleado", "0042"},
  };
  for (const Case& c : cases) EXPECT_EQ(r.eval(c.text), c.value) << c.text;
}

TEST(Evaluator, BreakKeysJoinTheFieldsWithoutSeparator) {
  // Area "A1" with department "B" and area "A" with department "1B" are one group.
  Report r;
  // The joined key keeps no trace of where one field ends: "A1" with "B" and "A" with "1B" both
  // give "A1B". Code that groups by such a key cannot tell the two apart.
  Expression key = Expression::compile("Emp:Area&Emp:Dpto", r.binder);
  r.emp.area = "A1";
  r.emp.dpto = "B";
  // The first key is kept as a separate string, because the same expression gives a new text once
  // the record changes.
  std::string first = key.evaluateText();
  r.emp.area = "A";
  r.emp.dpto = "1B";
  EXPECT_EQ(key.evaluateText(), first);
}

TEST(Evaluator, NamesMatchInAnyLetterCase) {
  Report r;
  r.emp.area = "07";
  r.eD = "x";
  // Letter case is ignored in the name only. The value comes back as stored, here "07" for the
  // field and a lower-case "x" for the global.
  for (const char* text : {"Emp:Area", "emp:area", "EMP:AREA", "eMp:ArEa"}) EXPECT_EQ(r.eval(text), "07") << text;
  for (const char* text : {"glo:e_d", "GLO:E_D", "Glo:E_d"}) EXPECT_EQ(r.eval(text), "x") << text;
}

TEST(Evaluator, UnknownNamesAreReportedOnceWhenCompiling) {
  Report r;
  struct Case {
    const char* text;
    const char* message;
  };
  // The message repeats the name as it was written. A known prefix with an unknown field, an
  // unbound global, an unbound record and a field without its prefix all end in the same code.
  const Case cases[] = {
      {"emp:arae >= '01'", "Error 801 -- Nombre desconocido: emp:arae"},
      {"glo:nada = 1", "Error 801 -- Nombre desconocido: glo:nada"},
      {"ogr:dato = '1'", "Error 801 -- Nombre desconocido: ogr:dato"},  // a table the report does not read
      {"area = '1'", "Error 801 -- Nombre desconocido: area"},          // a field needs its prefix
  };
  for (const Case& c : cases) {
    try {
      Expression::compile(c.text, r.binder);
      // Reached only when compile returns normally, so a name accepted by mistake fails the test
      // without anything being evaluated.
      ADD_FAILURE() << c.text;
    } catch (const ExprError& e) {
      EXPECT_EQ(e.code(), kUnknownName);
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(Evaluator, LaterBindingsReplaceEarlierOnes) {
  Binder b;
  CString<5> one("1"), two("2");
  b.bind("glo:x", &one);
  // "GLO:X" is the same key as "glo:x", so this replaces the first binding instead of adding a
  // second name.
  b.bind("GLO:X", &two);
  EXPECT_EQ(Expression::compile("glo:x", b).evaluateText(), "2");
  Emp a, c;
  a.area = "A";
  c.area = "C";
  b.bindRecord(RecordRef(&empDef(), &a));
  // Binding another buffer under the same definition moves the whole record: emp:area now reads
  // from c, and a is no longer consulted.
  b.bindRecord(RecordRef(&empDef(), &c));
  EXPECT_EQ(Expression::compile("emp:area", b).evaluateText(), "C");
}

TEST(Evaluator, AMalformedStoredConditionIsReportedOnceAndTheOtherColumnsGoOn) {
  // A columnar report compiles each column's condition once; a condition
  // that cannot be read gives one message and its column is passed over,
  // while the other columns are evaluated for every employee.
  Report r;
  const char* conditions[] = {"emp:hijos >= 2", "emp:hijos >= 'dos", "emp:area = '01' and emp:dpto = '10'"};
  std::vector<Expression> columns;
  std::vector<std::string> messages;
  for (const char* c : conditions) {
    try {
      columns.push_back(Expression::compile(c, r.binder));
    } catch (const ExprError& e) {
      messages.push_back(e.what());
      // An empty expression holds the place of the condition that failed, so columns[i] still
      // belongs to conditions[i] and to counts[i].
      columns.emplace_back();
    }
  }
  // Positions count from 1 and point at the opening quote, the 14th character of emp:hijos >=
  // 'dos.
  ASSERT_EQ(messages, (std::vector<std::string>{
                          "Error 804 -- Texto sin comilla de cierre desde la posición 14 de la expresión"}));
  std::vector<int> counts(3, 0);
  for (int hijos : {0, 2, 5}) {
    r.emp.hijos = hijos;
    r.emp.area = "01";
    r.emp.dpto = "10";
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // matches() is true for an empty expression and would count every employee. The empty()
      // check, together with the comparison with "1", keeps the passed-over column at zero.
      if (!columns[i].empty() && columns[i].evaluateText() == "1") ++counts[i];
    }
  }
  // Of the children counts 0, 2 and 5, two satisfy the first condition; the third holds for all
  // three employees, as area and department stay the same.
  EXPECT_EQ(counts, (std::vector<int>{2, 0, 3}));
}

// A comparison reads text fields and literals where they stand; it must
// answer as the comparison of the values they hold does, whatever the mix of
// number-like texts, numbers, blanks and sides.
TEST(Evaluator, FieldsComparedInPlaceAnswerAsTheirValues) {
  // The mix covers an empty text, a lone blank, a trailing blank, letter case, a sign, a decimal
  // and a leading zero. None contains a quote, so they can be wrapped in quotes below without
  // doubling anything.
  const char* texts[] = {"", " ", "10", "9", "10 ", "abc", "ABC", "-2", "1.50", "01"};
  const char* literals[] = {"'10'", "10", "9.5", "'abc'", "''", "0", "'01'", "-2"};
  const char* ops[] = {"=", "<>", "<", "<=", ">", ">="};
  Report r;
  for (const char* a : texts) {
    for (const char* b : texts) {
      r.emp.area = a;
      r.emp.dpto = b;
      for (const char* op : ops) {
        const std::string fieldField = std::string("emp:area ") + op + " emp:dpto";
        const std::string asLiterals = "'" + std::string(a) + "' " + op + " '" + b + "'";
        EXPECT_EQ(r.eval(fieldField), r.eval(asLiterals)) << fieldField << " with " << a << ", " << b;
      }
    }
    for (const char* literal : literals) {
      for (const char* op : ops) {
        const std::string quoted = "'" + std::string(a) + "'";
        const std::string left = std::string("emp:area ") + op + " " + literal;
        const std::string right = std::string(literal) + " " + op + " emp:area";
        // The field's text copied into a concatenation is evaluated, not read in place.
        const std::string leftCopied = std::string("emp:area & '' ") + op + " " + literal;
        // Concatenation binds tighter than comparison, so & '' belongs to the field alone and not
        // to the result of the comparison.
        const std::string rightCopied = std::string(literal) + " " + op + " emp:area & ''";
        EXPECT_EQ(r.eval(left), r.eval(leftCopied)) << left << " with " << a;
        EXPECT_EQ(r.eval(right), r.eval(rightCopied)) << right << " with " << a;
        EXPECT_EQ(r.eval(left), r.eval(quoted + " " + op + " " + literal)) << left << " with " << a;
      }
    }
  }
}
