/*
 * Turns expression text into a tree and computes its value by walking that tree. Compiling parses
 * the text, ties each name node to its getter or record field, and then freezes the tree as const,
 * so copies of an Expression share it. Evaluation recurses from the root and reads variables and
 * record buffers afresh each time.
 */
#include "framework/expr/expression.hpp"

#include <cmath>

#include "framework/expr/semantics.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::expr {

namespace {

// Variables are tried first, so one bound as "EMP:AREA" hides the field of that name. The getter
// is copied into the node: rebinding the name later does not reach expressions already compiled.
void resolve(Node& n, const Binder& binder) {
  if (n.kind == NodeKind::Name) {
    if (const Getter* g = binder.findVariable(n.name)) {
      n.variable = *g;
    } else if (auto f = binder.findField(n.name)) {
      n.field = *f;
    } else {
      throw ExprError(kUnknownName, "Nombre desconocido: " + n.name);
    }
  }
  for (Node& k : n.kids) resolve(k, binder);
}

// Works strictly left to right, ops[i] joining the running result to kids[i + 1], so kids must
// hold one entry more than ops. For 10 - 4 - 3 the result goes 10, 6, 3.
Value arith(const Node& n) {
  double acc = finite(evaluateNode(n.kids[0]).toNumber());
  for (std::size_t i = 0; i < n.ops.size(); ++i) {
    double v = finite(evaluateNode(n.kids[i + 1]).toNumber());
    switch (n.ops[i]) {
      case ArithOp::Add: acc += v; break;
      case ArithOp::Sub: acc -= v; break;
      case ArithOp::Mul: acc *= v; break;
      // A division by zero gives 0 rather than stopping a report per record.
      case ArithOp::Div: acc = v == 0 ? 0 : acc / v; break;
    }
    acc = finite(acc);
  }
  return Value(acc);
}

bool isTextField(const Node& n) {
  return n.kind == NodeKind::Name && n.isField() && n.field.def().getText;
}

// A text field read where the record holds it.
std::string_view fieldText(const Node& n) { return n.field.def().getText(n.field.record.data()); }

// A comparison of two nodes. Literals and text fields are read in place
// rather than copied (filters compare a field with a code for every record);
// only when nothing else is evaluated, so nothing can move a text read.
int compareNodes(const Node& left, const Node& right) {
  const bool literalLeft = left.kind == NodeKind::Literal;
  const bool literalRight = right.kind == NodeKind::Literal;
  const bool textLeft = isTextField(left), textRight = isTextField(right);
  if ((literalLeft || textLeft) && (literalRight || textRight)) {
    if (literalLeft && literalRight) return compareValues(left.literal, right.literal);
    if (literalLeft) return compareValueWithText(left.literal, fieldText(right));
    if (literalRight) return compareTextWithValue(fieldText(left), right.literal);
    return compareText(fieldText(left), fieldText(right));
  }
  if (literalLeft) return compareValues(left.literal, evaluateNode(right));
  if (literalRight) return compareValues(evaluateNode(left), right.literal);
  // C++ leaves open which side is evaluated first, so getters must not rely on an order.
  return compareValues(evaluateNode(left), evaluateNode(right));
}

}  // namespace

Value evaluateNode(const Node& n) {
  switch (n.kind) {
    case NodeKind::Literal: return n.literal;
    case NodeKind::Name:
      if (n.isField()) return n.field.record.get(n.field.field);
      return n.variable();
    case NodeKind::Call: {
      std::vector<Value> args;
      args.reserve(n.kids.size());
      // Arguments are all evaluated before the call, so a function cannot skip one.
      for (const Node& k : n.kids) args.push_back(evaluateNode(k));
      return callFunction(n.function, args);
    }
    case NodeKind::Not: return Value(evaluateNode(n.kids[0]).truthy() ? 0 : 1);
    case NodeKind::Negate: {
      double v = -finite(evaluateNode(n.kids[0]).toNumber());
      // Negating 0 yields -0.0, which equals 0 and is replaced here by plain 0.0.
      return Value(v == 0 ? 0.0 : v);
    }
    case NodeKind::And:
      // Stops at the first false operand, leaving later ones unevaluated; the result is 1 or 0,
      // not an operand's value.
      for (const Node& k : n.kids) {
        if (!evaluateNode(k).truthy()) return Value(0);
      }
      return Value(1);
    case NodeKind::Or:
      for (const Node& k : n.kids) {
        if (evaluateNode(k).truthy()) return Value(1);
      }
      return Value(0);
    case NodeKind::Compare:
      return Value(compareHolds(n.compare, compareNodes(n.kids[0], n.kids[1])) ? 1 : 0);
    case NodeKind::Concat: {
      std::string out;
      // No separator is put between the parts: "1" & "23" and "12" & "3" both give "123".
      for (const Node& k : n.kids) out += evaluateNode(k).toText();
      return Value(std::move(out));
    }
    case NodeKind::Arith: return arith(n);
  }
  return Value(std::string());
}

Expression Expression::compile(std::string_view text, const Binder& binder) {
  ParseResult parsed = parse(text);
  Expression e;
  if (parsed.empty) return e;
  // Must come before the tree becomes const; an unknown name throws here, before any expression is
  // returned.
  resolve(parsed.root, binder);
  e.root_ = std::make_shared<const Node>(std::move(parsed.root));
  return e;
}

Value Expression::evaluate() const { return root_ ? evaluateNode(*root_) : Value(std::string()); }

}  // namespace qaru::expr
