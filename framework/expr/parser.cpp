// Recursive descent over the expression language, lowest binding first:
// OR, AND, NOT, the comparisons, "&" (and "," between a stored field list),
// "+" "-", "*" "/", unary minus, then literals, names, calls and parentheses.
#include <cmath>
#include <cstdlib>

#include "framework/expr/expr_error.hpp"
#include "framework/expr/syntax.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::expr {

namespace {

// Deep enough for any definition a person writes, shallow enough that no
// text can exhaust the stack of the parser or the evaluator.
constexpr int kMaxDepth = 100;

// AND, OR and NOT have no kind of their own: they arrive as Name and the parser recognises them by
// their text. The six comparisons share Cmp and differ in Token::compare.
enum class Tok { End, Number, Text, Name, LParen, RParen, Comma, Amp, Plus, Minus, Star, Slash, Cmp };

struct Token {
  Tok kind = Tok::End;
  std::size_t position = 0;
  std::string text;  // Name: as written; Text: the value; Number: the digits
  CompareOp compare = CompareOp::Eq;
};

bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
// A colon may stand inside a name but not begin one, so "A:b" is a single token.
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == ':'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Positions in messages count characters from 1, as a person reads the text.
std::string place(std::string_view s, std::size_t byteOffset) {
  // Offsets are bytes, so the text before the offset is counted in characters. In UTF-8, "ñ ?" has
  // its "?" at byte 3, after two characters, which gives position 3.
  return std::to_string(charCount(s.substr(0, byteOffset)) + 1);
}

class Lexer {
 public:
  explicit Lexer(std::string_view s) : s_(s) {}

  Token next() {
    while (i_ < s_.size() && isBlank(s_[i_])) ++i_;
    Token t;
    t.position = i_;
    // A default Token has kind End. Nothing is consumed here, so further calls keep returning End.
    if (i_ >= s_.size()) return t;
    char c = s_[i_];
    if (c == '\'') return text(t);
    // A point begins a number only when a digit follows: ".5" is a number, a lone "." ends in the
    // error below. Signs stay separate tokens, so "-5" is Minus and then Number.
    if (isDigit(c) || (c == '.' && i_ + 1 < s_.size() && isDigit(s_[i_ + 1]))) return number(t);
    if (isNameStart(c)) {
      std::size_t b = i_;
      while (i_ < s_.size() && isNameChar(s_[i_])) ++i_;
      t.kind = Tok::Name;
      t.text = std::string(s_.substr(b, i_ - b));
      return t;
    }
    // Steps past the first character before the switch, because peek must look at the second one
    // of "<=", "<>" and ">=".
    ++i_;
    switch (c) {
      case '(': t.kind = Tok::LParen; return t;
      case ')': t.kind = Tok::RParen; return t;
      case ',': t.kind = Tok::Comma; return t;
      case '&': t.kind = Tok::Amp; return t;
      case '+': t.kind = Tok::Plus; return t;
      case '-': t.kind = Tok::Minus; return t;
      case '*': t.kind = Tok::Star; return t;
      case '/': t.kind = Tok::Slash; return t;
      case '=': return cmp(t, CompareOp::Eq);
      case '<':
        if (peek('=')) return cmp(t, CompareOp::Le);
        if (peek('>')) return cmp(t, CompareOp::Ne);
        return cmp(t, CompareOp::Lt);
      case '>':
        if (peek('=')) return cmp(t, CompareOp::Ge);
        return cmp(t, CompareOp::Gt);
      default:
        break;
    }
    throw ExprError(kSyntaxError, "Carácter no válido en la posición " + place(s_, t.position) +
                                      " de la expresión");
  }

 private:
  // Consumes the character when it matches and moves nothing when it does not, which is why
  // several peeks can be tried in a row.
  bool peek(char c) {
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  static Token cmp(Token t, CompareOp op) {
    t.kind = Tok::Cmp;
    t.compare = op;
    return t;
  }
  Token text(Token t) {
    ++i_;
    for (;;) {
      if (i_ >= s_.size()) {
        throw ExprError(kUnterminatedText,
                        "Texto sin comilla de cierre desde la posición " + place(s_, t.position) + " de la expresión");
      }
      char c = s_[i_++];
      if (c == '\'') {
        // A doubled quote stands for one quote and the text goes on: 'a''b' reads as a'b. A quote
        // followed by anything else closes the text.
        if (i_ < s_.size() && s_[i_] == '\'') {
          t.text.push_back('\'');
          ++i_;
          continue;
        }
        break;
      }
      t.text.push_back(c);
    }
    t.kind = Tok::Text;
    return t;
  }
  // Takes digits, then at most one point with optional digits: "12." is one token, while "1.2.3"
  // splits into "1.2" and ".3".
  Token number(Token t) {
    std::size_t b = i_;
    while (i_ < s_.size() && isDigit(s_[i_])) ++i_;
    if (i_ < s_.size() && s_[i_] == '.') {
      ++i_;
      while (i_ < s_.size() && isDigit(s_[i_])) ++i_;
    }
    t.kind = Tok::Number;
    t.text = std::string(s_.substr(b, i_ - b));
    return t;
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

struct FunctionInfo {
  const char* name;
  Function function;
  std::size_t minArgs, maxArgs;
};
// Names match in any letter case and both argument limits are inclusive. An entry added here also
// needs its case in callFunction, which otherwise returns an empty text.
constexpr FunctionInfo kFunctions[] = {
    {"UPPER", Function::Upper, 1, 1}, {"LOWER", Function::Lower, 1, 1}, {"CLIP", Function::Clip, 1, 1},
    {"ABS", Function::Abs, 1, 1},     {"LEN", Function::Len, 1, 1},     {"SUB", Function::Sub, 3, 3},
    {"INSTRING", Function::Instring, 2, 4}, {"TODAY", Function::Today, 0, 0},
};

class Parser {
 public:
  // Reads the first token at once: each parsing method expects tok_ to hold the next unread token
  // and leaves it so. A bad first character therefore throws from the constructor.
  explicit Parser(std::string_view s) : text_(s), lex_(s) { advance(); }

  ParseResult run() {
    ParseResult r;
    if (tok_.kind == Tok::End) return r;
    r.empty = false;
    r.root = orExpr();
    // Each level stops at a token it cannot use, so leftovers as in "1 2" or "a)" are noticed only
    // here.
    if (tok_.kind != Tok::End) fail(tok_, "se esperaba el fin de la expresión");
    return r;
  }

 private:
  void advance() { tok_ = lex_.next(); }
  [[noreturn]] void fail(const Token& t, const std::string& what) const {
    std::string near = t.kind == Tok::End ? "al final de la expresión" : "en la posición " + place(text_, t.position);
    throw ExprError(kSyntaxError, "Sintaxis incorrecta " + near + ": " + what);
  }
  bool keyword(const char* word) const { return tok_.kind == Tok::Name && equalTextNoCase(tok_.text, word); }

  // Holds one nesting level for as long as the guard lives. Methods that can recurse without limit
  // take one, so the parser's stack and the depth of the tree stay bounded together.
  struct Depth {
    explicit Depth(int& d) : d_(d) {
      if (++d_ > kMaxDepth) throw ExprError(kTooComplex, "Expresión demasiado compleja: demasiados niveles anidados");
    }
    ~Depth() { --d_; }
    int& d_;
  };

  Node make(NodeKind kind, std::size_t position) {
    Node n;
    n.kind = kind;
    n.position = position;
    return n;
  }

  // Gathers "x OP y OP z" into one node with all operands.
  template <class Next>
  Node chain(NodeKind kind, const char* word, Next next) {
    Node first = (this->*next)();
    if (!keyword(word)) return first;
    // The position must be read before first is moved into the node. A single operand has already
    // been returned unwrapped, so a chain node has at least two kids, and a long list does not
    // deepen the tree.
    Node n = make(kind, first.position);
    n.kids.push_back(std::move(first));
    while (keyword(word)) {
      advance();
      n.kids.push_back((this->*next)());
    }
    return n;
  }

  // The outermost expression takes one level and every pair of parentheses another: 99 nested
  // pairs reach 100 and pass, the hundredth throws.
  Node orExpr() {
    Depth d(depth_);
    return chain(NodeKind::Or, "OR", &Parser::andExpr);
  }
  Node andExpr() { return chain(NodeKind::And, "AND", &Parser::notExpr); }

  Node notExpr() {
    // NOT takes a whole comparison as its operand: "NOT a = 1" negates the result of "a = 1".
    if (!keyword("NOT")) return compareExpr();
    Depth d(depth_);
    Node n = make(NodeKind::Not, tok_.position);
    advance();
    n.kids.push_back(notExpr());
    return n;
  }

  Node compareExpr() {
    Node left = concatExpr();
    // "a = b = c" nests to the left: each link deepens the tree.
    for (int links = 1; tok_.kind == Tok::Cmp; ++links) {
      // This loop deepens the tree without recursing, so no Depth guard counts it. At depth_ 1, 99
      // chained comparisons pass and the hundredth is refused.
      if (depth_ + links > kMaxDepth) {
        throw ExprError(kTooComplex, "Expresión demasiado compleja: demasiados niveles anidados");
      }
      Node n = make(NodeKind::Compare, tok_.position);
      n.compare = tok_.compare;
      advance();
      n.kids.push_back(std::move(left));
      n.kids.push_back(concatExpr());
      left = std::move(n);
    }
    return left;
  }

  Node concatExpr() {
    Node first = addExpr();
    // Inside a call's argument list commaJoins_ is false, so a comma ends the argument here and is
    // left for call() to consume.
    auto joins = [this] { return tok_.kind == Tok::Amp || (tok_.kind == Tok::Comma && commaJoins_); };
    if (!joins()) return first;
    Node n = make(NodeKind::Concat, first.position);
    n.kids.push_back(std::move(first));
    while (joins()) {
      advance();
      n.kids.push_back(addExpr());
    }
    return n;
  }

  template <class Next>
  Node arith(Tok plusLike, ArithOp a, Tok minusLike, ArithOp b, Next next) {
    Node first = (this->*next)();
    if (tok_.kind != plusLike && tok_.kind != minusLike) return first;
    Node n = make(NodeKind::Arith, first.position);
    n.kids.push_back(std::move(first));
    while (tok_.kind == plusLike || tok_.kind == minusLike) {
      // Read before advance() replaces tok_. ops[i] stands between kids[i] and kids[i + 1]: "a - b
      // + c" gives three kids and the operators Sub, Add.
      n.ops.push_back(tok_.kind == plusLike ? a : b);
      advance();
      n.kids.push_back((this->*next)());
    }
    return n;
  }
  Node addExpr() { return arith(Tok::Plus, ArithOp::Add, Tok::Minus, ArithOp::Sub, &Parser::mulExpr); }
  Node mulExpr() { return arith(Tok::Star, ArithOp::Mul, Tok::Slash, ArithOp::Div, &Parser::unary); }

  Node unary() {
    if (tok_.kind == Tok::Minus || tok_.kind == Tok::Plus) {
      // A run of signs such as "- - - a" recurses here without passing through orExpr, so it needs
      // its own guard.
      Depth d(depth_);
      bool minus = tok_.kind == Tok::Minus;
      std::size_t at = tok_.position;
      advance();
      Node operand = unary();
      // A plus sign leaves no node behind. The minus binds tighter than "*": "-a * b" negates a,
      // then multiplies.
      if (!minus) return operand;
      Node n = make(NodeKind::Negate, at);
      n.kids.push_back(std::move(operand));
      return n;
    }
    return primary();
  }

  Node primary() {
    // A copy, because advance() overwrites tok_ while the node and the messages still need this
    // token.
    Token t = tok_;
    switch (t.kind) {
      case Tok::Number: {
        advance();
        double v = std::strtod(t.text.c_str(), nullptr);
        // strtod returns infinity for a number too large for a double, and such a literal is
        // refused here.
        if (!std::isfinite(v)) fail(t, "número fuera de rango");
        Node n = make(NodeKind::Literal, t.position);
        n.literal = Value(v);
        return n;
      }
      case Tok::Text: {
        advance();
        Node n = make(NodeKind::Literal, t.position);
        n.literal = Value(t.text);
        return n;
      }
      case Tok::Name:
        // Without this test "a = AND b" would take AND for a field name. It must precede
        // advance(), since keyword() looks at tok_.
        if (keyword("AND") || keyword("OR") || keyword("NOT")) fail(t, "falta un valor antes de " + t.text);
        advance();
        if (tok_.kind == Tok::LParen) return call(t);
        {
          Node n = make(NodeKind::Name, t.position);
          n.name = t.text;
          return n;
        }
      case Tok::LParen: {
        advance();
        bool saved = commaJoins_;
        // Parentheses make commas join again even within a call: LEN((a, b)) has one joined
        // argument, LEN(a, b) has two and is refused. The saved setting returns afterwards.
        commaJoins_ = true;
        Node inner = orExpr();
        commaJoins_ = saved;
        if (tok_.kind != Tok::RParen) fail(tok_, "falta un paréntesis de cierre");
        advance();
        return inner;
      }
      default:
        fail(t, "se esperaba un valor, un nombre o un paréntesis");
    }
  }

  Node call(const Token& nameTok) {
    const FunctionInfo* info = nullptr;
    for (const FunctionInfo& f : kFunctions) {
      if (equalTextNoCase(nameTok.text, f.name)) info = &f;
    }
    if (!info) throw ExprError(kUnknownFunction, "Función desconocida: " + nameTok.text);
    // The call takes a level and each argument's orExpr another, so every nested call uses two.
    Depth d(depth_);
    Node n = make(NodeKind::Call, nameTok.position);
    n.name = nameTok.text;
    n.function = info->function;
    advance();  // "("
    bool saved = commaJoins_;
    commaJoins_ = false;
    // Allows an empty list, as in TODAY(). After a comma a value is required, so "LEN(a,)" fails
    // in primary().
    if (tok_.kind != Tok::RParen) {
      n.kids.push_back(orExpr());
      while (tok_.kind == Tok::Comma) {
        advance();
        n.kids.push_back(orExpr());
      }
    }
    commaJoins_ = saved;
    if (tok_.kind != Tok::RParen) fail(tok_, "falta un paréntesis de cierre en " + nameTok.text);
    advance();
    // callFunction indexes its arguments without checking their number and relies on this test.
    if (n.kids.size() < info->minArgs || n.kids.size() > info->maxArgs) {
      throw ExprError(kWrongArgumentCount, "Número de parámetros incorrecto en " + nameTok.text);
    }
    return n;
  }

  std::string_view text_;
  Lexer lex_;
  Token tok_;
  int depth_ = 0;
  // True at the start, so "a, b" outside any call joins like "a & b".
  bool commaJoins_ = true;
};

}  // namespace

ParseResult parse(std::string_view text) { return Parser(text).run(); }

}  // namespace qaru::expr
