/*
 * Checks the shape of the trees that parse builds and the messages it gives for texts it cannot
 * read. Most tests look at the tree or the exception directly; the first and the last also compile
 * and evaluate, to tie the syntax to a usable result. Parsing needs no bindings, so the names in
 * the direct tests can be arbitrary, while compiling needs each one bound first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/expr/expression.hpp"
#include "framework/expr/syntax.hpp"

using namespace qaru;
using namespace qaru::expr;

// An empty expression matches whatever the record holds, so a blank filter keeps all rows, yet its
// text is empty and not "1". Callers that compare the text have to allow for that.
TEST(Parser, BlankTextIsTheEmptyExpression) {
  EXPECT_TRUE(parse("").empty);
  EXPECT_TRUE(parse("   \t ").empty);
  Binder b;
  Expression e = Expression::compile("  ", b);
  EXPECT_TRUE(e.empty());
  EXPECT_TRUE(e.matches());
  EXPECT_EQ(e.evaluateText(), "");
}

TEST(Parser, DoubledQuoteStandsForOneQuote) {
  ParseResult r = parse("'O''Neil'");
  ASSERT_FALSE(r.empty);
  EXPECT_EQ(r.root.kind, NodeKind::Literal);
  EXPECT_EQ(r.root.literal.toText(), "O'Neil");
  // The outer two of the four quotes delimit the text and the inner pair is one quote. Two quotes
  // alone are an empty text.
  EXPECT_EQ(parse("''''").root.literal.toText(), "'");
  EXPECT_EQ(parse("''").root.literal.toText(), "");
}

// The tree must read as ((tipo & clase) = (tipo_nom & clase_nom)) and (x <= 3). If & bound more
// loosely than =, a comparison's result would be joined to a field.
TEST(Parser, ConcatenationBindsTighterThanComparisonAndAnd) {
  ParseResult r = parse("acu:tipo & acu:clase = glo:tipo_nom & glo:clase_nom and x<= 3");
  ASSERT_EQ(r.root.kind, NodeKind::And);
  ASSERT_EQ(r.root.kids.size(), 2u);
  const Node& eq = r.root.kids[0];
  ASSERT_EQ(eq.kind, NodeKind::Compare);
  EXPECT_EQ(eq.kids[0].kind, NodeKind::Concat);
  EXPECT_EQ(eq.kids[1].kind, NodeKind::Concat);
  EXPECT_EQ(r.root.kids[1].compare, CompareOp::Le);
}

// A comma has two meanings. Directly inside a function's parentheses it separates arguments, so
// SUB gets three; elsewhere, including in plain parentheses as in (b,c), it joins like &.
TEST(Parser, StoredFieldListJoinsButFunctionArgumentsStaySeparate) {
  ParseResult r = parse("Emp:tipo_nom,Emp:clase_nom >= 'Q1'");
  ASSERT_EQ(r.root.kind, NodeKind::Compare);
  EXPECT_EQ(r.root.kids[0].kind, NodeKind::Concat);
  EXPECT_EQ(r.root.kids[0].kids.size(), 2u);
  ParseResult s = parse("SUB(a, 1, 2) = (b,c)");
  ASSERT_EQ(s.root.kids[0].kind, NodeKind::Call);
  EXPECT_EQ(s.root.kids[0].kids.size(), 3u);
  EXPECT_EQ(s.root.kids[1].kind, NodeKind::Concat);
}

TEST(Parser, MalformedTextsGiveOneCodedMessage) {
  struct Case {
    const char* text;
    int code;
    const char* message;
  };
  // Positions count from 1: in a = 1 AND AND b the second AND begins at character 11. Function
  // names are checked while parsing, as are their argument counts, and the message keeps the name
  // as written.
  const Case cases[] = {
      {"emp:area >= '01", kUnterminatedText, "Error 804 -- Texto sin comilla de cierre desde la posición 13 de la expresión"},
      {"emp:area >= ", kSyntaxError, "Error 800 -- Sintaxis incorrecta al final de la expresión: se esperaba un valor, un nombre o un paréntesis"},
      {"(a = 1", kSyntaxError, "Error 800 -- Sintaxis incorrecta al final de la expresión: falta un paréntesis de cierre"},
      {"a = 1 b", kSyntaxError, "Error 800 -- Sintaxis incorrecta en la posición 7: se esperaba el fin de la expresión"},
      {"a = 1 AND AND b", kSyntaxError, "Error 800 -- Sintaxis incorrecta en la posición 11: falta un valor antes de AND"},
      {"a # b", kSyntaxError, "Error 800 -- Carácter no válido en la posición 3 de la expresión"},
      {"EMP.DPTO", kSyntaxError, "Error 800 -- Carácter no válido en la posición 4 de la expresión"},
      {"FORMAT(a, 'n3')", kUnknownFunction, "Error 802 -- Función desconocida: FORMAT"},
      {"upper(a, b)", kWrongArgumentCount, "Error 803 -- Número de parámetros incorrecto en upper"},
  };
  for (const Case& c : cases) {
    try {
      parse(c.text);
      ADD_FAILURE() << c.text << " parsed";
    } catch (const ExprError& e) {
      EXPECT_EQ(e.code(), c.code) << c.text;
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

// Brackets, NOT and chained comparisons are each tried 5000 deep, and each must end in an
// ExprError rather than a stack overflow.
TEST(Parser, NestingIsBoundedSoNoTextExhaustsTheStack) {
  std::string deep(5000, '(');
  EXPECT_THROW(parse(deep + "1" + std::string(5000, ')')), ExprError);
  std::string nots;
  for (int i = 0; i < 5000; ++i) nots += "NOT ";
  EXPECT_THROW(parse(nots + "1"), ExprError);
  std::string cmp = "1";
  for (int i = 0; i < 5000; ++i) cmp += "=1";
  EXPECT_THROW(parse(cmp), ExprError);
  // Long flat chains, as a filter of many conditions, are no nesting.
  std::string flat = "a = '1'";
  for (int i = 0; i < 2000; ++i) flat += " And a = '1'";
  ParseResult r = parse(flat);
  // The first condition plus 2000 appended ones are operands of a single And node, so the tree
  // stays shallow however long the filter is.
  EXPECT_EQ(r.root.kids.size(), 2001u);
}

TEST(Parser, PositionsCountCharactersNotBytes) {
  try {
    // The sign # is the 11th character. In UTF-8 ú and ñ take two bytes each, so a byte count
    // would report 13.
    parse("'Núñez' = # 1");
    ADD_FAILURE();
  } catch (const ExprError& e) {
    EXPECT_STREQ(e.what(), "Error 800 -- Carácter no válido en la posición 11 de la expresión");
  }
}

namespace {
// Collects only Name nodes; a Call also carries a name, but that is a function and needs no
// binding. A name used twice is listed twice, which does no harm because binding it again replaces
// the earlier getter.
void collectNames(const Node& n, std::vector<std::string>& names) {
  if (n.kind == NodeKind::Name) names.push_back(n.name);
  for (const Node& k : n.kids) collectNames(k, names);
}
}  // namespace

// The filters the module's windows and reports write, as they write them
// (joined pieces included, blanks where they leave them): each reads, and
// with every name bound compiles and gives a condition's value.
TEST(Parser, EveryFilterTheModuleWritesCompiles) {
  const char* filters[] = {
      "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h ",
      "Emp:Area >= '01' AND Emp:Area <= '03' And emp:empleado >= glo:e_d and emp:empleado <= glo:e_h "
      "And emp:f_ult_salar = hsl:f_aumento",
      "emp:f_ult_salar = hsl:f_aumento",
      "Emp:tipo_nom,Emp:clase_nom >= 'Q1' AND Emp:tipo_nom,Emp:clase_nom <= 'Q2'",
      "emp:apellido >= 'O''Neil' AND emp:apellido <= 'O''Neil'",
      "UPPER(VSV:IDVARIABLE) = 'RPT:LOGO'",
      "acu:tipo & acu:clase = glo:tipo_nom & glo:clase_nom and acu:ano & acu:mes & acu:periodo >= "
      "glo:ano_d & glo:mes_d & glo:prd_d and acu:ano & acu:mes & acu:periodo <= glo:ano_h & glo:mes_h & "
      "glo:Prd_h and acu:concepto >= glo:cpt_d and acu:concepto <= glo:cpt_h",
      "ase:asociacion >= glo:asociacion_d and ase:asociacion <= glo:asociacion_h",
      "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h  and ase:asociacion >= glo:asociacion_d"
      " and ase:asociacion <= glo:asociacion_h",
      "emp:nro_hijos = glo:Tope_minimo",
      "emp:nro_hijos >= glo:Tope_minimo and emp:nro_hijos <= glo:Tope_maximo",
      "hcc:ccosto >= '1' and hcc:ano >= glo:ano_d and hcc:ano <= glo:ano_h and hcc:mes >= glo:mes_d and "
      "hcc:mes <= glo:mes_h and hcc:periodo >= glo:prd_d and hcc:periodo <= glo:Prd_h",
      " ces:f_liq >= glo:fec_d and ces:f_liq<= glo:fec_h",
      "hsl:f_aumento >= glo:fec_d and hsl:f_aumento <= glo:fec_h",
      "glo:tipo_nom = chq:tipo and glo:clase_nom = chq:clase and chq:ano >= glo:ano_d and chq:ano <= "
      "glo:ano_h and chq:mes >= glo:mes_d and chq:mes <= glo:mes_h and chq:periodo >= glo:prd_d and "
      "chq:periodo <= glo:Prd_h",
      "Emp:Area&Emp:Dpto",
      "Emp:tipo_nom,Emp:clase_nom&Emp:Area",
  };
  for (const char* text : filters) {
    ParseResult r;
    ASSERT_NO_THROW(r = parse(text)) << text;
    ASSERT_FALSE(r.empty) << text;
    std::vector<std::string> names;
    collectNames(r.root, names);
    Binder b;
    // Every name yields the text "5", so conditions can be evaluated without records, and a break
    // key becomes a run of fives, such as "55" for Emp:Area&Emp:Dpto.
    for (const std::string& n : names) b.bind(n, Getter([] { return Value("5"); }));
    Expression e;
    ASSERT_NO_THROW(e = Expression::compile(text, b)) << text;
    const std::string value = e.evaluateText();
    // A Concat at the root means the text is a grouping key and not a condition, so its value is
    // the joined fields instead of "1" or "0".
    if (r.root.kind == NodeKind::Concat) {
      EXPECT_EQ(value.find_first_not_of('5'), std::string::npos) << text;  // a break key
    } else {
      EXPECT_TRUE(value == "1" || value == "0") << text << " gave " << value;
    }
  }
}
