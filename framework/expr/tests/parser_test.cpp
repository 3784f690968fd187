#include <gtest/gtest.h>

#include "framework/expr/expression.hpp"
#include "framework/expr/syntax.hpp"

using namespace qaru;
using namespace qaru::expr;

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
  EXPECT_EQ(parse("''''").root.literal.toText(), "'");
  EXPECT_EQ(parse("''").root.literal.toText(), "");
}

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
  EXPECT_EQ(r.root.kids.size(), 2001u);
}

TEST(Parser, PositionsCountCharactersNotBytes) {
  try {
    parse("'Núñez' = # 1");
    ADD_FAILURE();
  } catch (const ExprError& e) {
    EXPECT_STREQ(e.what(), "Error 800 -- Carácter no válido en la posición 11 de la expresión");
  }
}
