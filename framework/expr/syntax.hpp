#pragma once
// The syntax tree of an expression. The parser fills the shape; compiling
// then resolves every name to a bound variable or record field, so that
// evaluating a record looks nothing up by name.
#include <cstddef>
#include <string>
#include <vector>

#include "framework/expr/binder.hpp"
#include "framework/runtime/value.hpp"

namespace qaru::expr {

enum class NodeKind {
  Literal,   // a number or a quoted text
  Name,      // a field or a bound variable
  Call,      // one of the listed functions
  Not,       // NOT x
  Negate,    // -x
  And,       // x AND y AND ... (any number of operands)
  Or,        // x OR y OR ...
  Compare,   // x op y
  Concat,    // x & y & ... (also "x,y": a stored field list joined end to end)
  Arith,     // x + y - z ... or x * y / z ...
};

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };
enum class ArithOp { Add, Sub, Mul, Div };
enum class Function { Upper, Lower, Clip, Abs, Len, Sub, Instring, Today };

struct Node {
  NodeKind kind = NodeKind::Literal;
  std::size_t position = 0;  // offset in the text, for messages
  Value literal;             // Literal
  std::string name;          // Name and Call, as written
  CompareOp compare = CompareOp::Eq;
  std::vector<ArithOp> ops;  // Arith: ops[i] stands between kids[i] and kids[i + 1]
  Function function = Function::Upper;
  std::vector<Node> kids;

  // Filled when compiling a Name: exactly one of the two.
  FieldRef field;
  Getter variable;
  bool isField() const { return field.field >= 0; }
};

// The tree of a text; a blank text parses as empty (no root). Throws
// ExprError, with the position in characters, on a malformed text.
struct ParseResult {
  bool empty = true;
  Node root;
};
ParseResult parse(std::string_view text);

}  // namespace qaru::expr
