// Translation of a compiled filter into a WHERE condition. Every piece is
// written so that the database reaches the verdict the evaluator reaches on
// the same row: NULLs read as the blank text, 0 and the blank date; texts
// compare bytewise (COLLATE BINARY / "C"); dates against day numbers become
// ISO dates with the blank date as the day before day 1. What cannot be made
// to agree is refused, and the caller evaluates that filter per row.
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/expr/expression.hpp"
#include "framework/expr/semantics.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::expr {

namespace {

using data::Dialect;

struct Fragment {
  std::string sql;
  data::Params params;
  Fragment& append(const Fragment& f) {
    sql += f.sql;
    params.insert(params.end(), f.params.begin(), f.params.end());
    return *this;
  }
  Fragment& append(const std::string& s) {
    sql += s;
    return *this;
  }
};

Fragment sqlTrue() { return {"1=1", {}}; }
Fragment sqlFalse() { return {"1=0", {}}; }

// "(a) op (b) op (c) ..." nested as a balanced tree, so that a long filter
// or key stays within the depth the databases accept for an expression.
Fragment joinBalanced(const std::vector<Fragment>& parts, std::size_t from, std::size_t to, const char* op) {
  if (to - from == 1) return parts[from];
  std::size_t mid = from + (to - from) / 2;
  return Fragment{"(", {}}
      .append(joinBalanced(parts, from, mid, op))
      .append(std::string(") ") + op + " (")
      .append(joinBalanced(parts, mid, to, op))
      .append(")");
}
Fragment joinBalanced(const std::vector<Fragment>& parts, const char* op) {
  return joinBalanced(parts, 0, parts.size(), op);
}

// Deepest nesting of parentheses; the statement's own literals hold none.
int nesting(const std::string& sql) {
  int depth = 0, deepest = 0;
  for (char c : sql) {
    if (c == '(') deepest = std::max(deepest, ++depth);
    if (c == ')') --depth;
  }
  return deepest;
}

enum class Kind { Text, Number, Date };

struct Operand {
  Kind kind = Kind::Text;
  bool constant = false;
  Value value;                   // the constant
  Fragment clipped;              // Text: equals CLIP of the evaluator's value; Number: the number; Date: the column
  std::optional<Fragment> exact; // Text: equals the evaluator's value, trailing blanks included
  bool faithful = true;          // Text: false when only its ASCII bytes are sure (UPPER, LOWER)
  bool integer = false;          // Number: an integer column
};

bool hasField(const Node& n) {
  if (n.kind == NodeKind::Name && n.isField()) return true;
  for (const Node& k : n.kids) {
    if (hasField(k)) return true;
  }
  return false;
}

bool isAscii(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Trailing blanks as text comparisons ignore them (NUL bytes stay).
std::string dropBlanks(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A text the databases take as a parameter unchanged: valid UTF-8 without
// NUL (PostgreSQL refuses both, and SQLite would cut at a NUL).
bool sendable(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (c == 0 || n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    if (n == 2 && c < 0xC2) return false;  // overlong
    if (n == 3) {
      unsigned char d = static_cast<unsigned char>(s[i + 1]);
      if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0)) return false;  // overlong, surrogate
    }
    if (n == 4) {
      unsigned char d = static_cast<unsigned char>(s[i + 1]);
      if ((c == 0xF0 && d < 0x90) || c > 0xF4 || (c == 0xF4 && d >= 0x90)) return false;
    }
    i += n;
  }
  return true;
}

const char* opText(CompareOp op) {
  switch (op) {
    case CompareOp::Eq: return " = ";
    case CompareOp::Ne: return " <> ";
    case CompareOp::Lt: return " < ";
    case CompareOp::Le: return " <= ";
    case CompareOp::Gt: return " > ";
    case CompareOp::Ge: return " >= ";
  }
  return " = ";
}

CompareOp mirror(CompareOp op) {
  switch (op) {
    case CompareOp::Lt: return CompareOp::Gt;
    case CompareOp::Le: return CompareOp::Ge;
    case CompareOp::Gt: return CompareOp::Lt;
    case CompareOp::Ge: return CompareOp::Le;
    default: return op;
  }
}

class Translator {
 public:
  Translator(Dialect d, const ColumnResolver& columns) : pg_(d == Dialect::Postgres), columns_(columns) {}

  std::optional<Fragment> condition(const Node& n) {
    if (!hasField(n)) return evaluateNode(n).truthy() ? sqlTrue() : sqlFalse();
    switch (n.kind) {
      case NodeKind::And:
      case NodeKind::Or: {
        std::vector<Fragment> parts;
        for (const Node& k : n.kids) {
          auto c = condition(k);
          if (!c) return std::nullopt;
          parts.push_back(std::move(*c));
        }
        return joinBalanced(parts, n.kind == NodeKind::And ? "AND" : "OR");
      }
      case NodeKind::Not: {
        auto c = condition(n.kids[0]);
        if (!c) return std::nullopt;
        return Fragment{"NOT (", {}}.append(*c).append(")");
      }
      case NodeKind::Compare: {
        auto a = operand(n.kids[0]);
        auto b = a ? operand(n.kids[1]) : std::nullopt;
        if (!b) return std::nullopt;
        return compare(n.compare, *a, *b);
      }
      default:
        return truth(n);
    }
  }

 private:
  // A value standing alone as a condition: true unless 0, blank or no date.
  std::optional<Fragment> truth(const Node& n) {
    auto o = operand(n);
    if (!o) return std::nullopt;
    switch (o->kind) {
      case Kind::Text: return Fragment{"(", {}}.append(o->clipped).append(") <> ''");
      case Kind::Number: return Fragment{"(", {}}.append(o->clipped).append(") <> 0");
      case Kind::Date: return Fragment{"", {}}.append(o->clipped).append(" IS NOT NULL");
    }
    return std::nullopt;
  }

  Fragment textParam(std::string v) const { return {pg_ ? "CAST(? AS TEXT)" : "?", {std::move(v)}}; }
  Fragment numberParam(double v) const {
    v = finite(v);
    if (v == std::trunc(v) && std::fabs(v) < 9e15) return {"?", {static_cast<std::int64_t>(v)}};
    return {"?", {v}};
  }
  std::string collate() const { return pg_ ? " COLLATE \"C\"" : " COLLATE BINARY"; }
  std::string blankDate() const { return pg_ ? "DATE '1800-12-31'" : "'1800-12-31'"; }
  Fragment dateOf(const Fragment& column) const {
    return Fragment{"COALESCE(", {}}.append(column).append(", " + blankDate() + ")");
  }

  std::optional<Operand> operand(const Node& n) {
    Operand o;
    if (!hasField(n)) {
      o.constant = true;
      o.value = evaluateNode(n);
      o.kind = o.value.isText() ? Kind::Text : Kind::Number;
      return o;
    }
    switch (n.kind) {
      case NodeKind::Name: return column(n.field);
      case NodeKind::Call: return call(n);
      case NodeKind::Concat: return concat(n);
      default: return std::nullopt;
    }
  }

  std::optional<Operand> column(const FieldRef& f) {
    auto name = columns_(f.record.def(), f.field);
    if (!name) return std::nullopt;
    const FieldDef& def = f.def();
    Operand o;
    switch (def.type) {
      case FieldType::CString:
        o.clipped = {"COALESCE(" + *name + ", '')", {}};
        o.exact = o.clipped;
        return o;
      case FieldType::String: {
        // The buffer holds the text blank-padded to its width.
        o.clipped = {"COALESCE(" + *name + ", '')", {}};
        std::string n = std::to_string(def.size);
        o.exact = Fragment{pg_ ? "RPAD(" + o.clipped.sql + ", " + n + ")"
                               : "SUBSTR(" + o.clipped.sql + " || '" + std::string(static_cast<std::size_t>(def.size), ' ') +
                                     "', 1, " + n + ")",
                           {}};
        return o;
      }
      case FieldType::Date:
        o.kind = Kind::Date;
        o.clipped = {*name, {}};
        return o;
      case FieldType::Byte:
      case FieldType::Short:
      case FieldType::Long:
      case FieldType::Real:
        o.kind = Kind::Number;
        o.integer = def.type != FieldType::Real;
        o.clipped = {"COALESCE(" + *name + ", 0)", {}};
        return o;
      case FieldType::Time:
        return std::nullopt;
    }
    return std::nullopt;
  }

  std::optional<Operand> call(const Node& n) {
    auto arg = operand(n.kids[0]);
    if (!arg || arg->constant) return std::nullopt;
    Operand o;
    switch (n.function) {
      case Function::Upper:
      case Function::Lower: {
        if (arg->kind != Kind::Text) return std::nullopt;
        // The database changes ASCII letters only; the evaluator also the
        // accented ones. Both leave every other byte where it was, which is
        // all that a comparison with an ASCII text can see.
        std::string fn = n.function == Function::Upper ? "UPPER(" : "LOWER(";
        std::string c = pg_ ? " COLLATE \"C\")" : ")";
        o.clipped = Fragment{fn, {}}.append(arg->clipped).append(c);
        if (arg->exact) o.exact = Fragment{fn, {}}.append(*arg->exact).append(c);
        o.faithful = false;
        return o;
      }
      case Function::Clip:
        if (arg->kind != Kind::Text) return std::nullopt;
        o = *arg;
        o.exact = arg->clipped;
        return o;
      case Function::Abs:
        if (arg->kind != Kind::Number) return std::nullopt;
        o.kind = Kind::Number;
        o.clipped = Fragment{"ABS(", {}}.append(arg->clipped).append(")");
        return o;
      default:
        return std::nullopt;
    }
  }

  // One piece of a joined text, as the evaluator writes it.
  std::optional<Fragment> piece(const Operand& p, bool last) {
    switch (p.kind) {
      case Kind::Text:
        if (last) return p.clipped;
        return p.exact;
      case Kind::Number:
        if (!p.integer) return std::nullopt;
        return Fragment{"CAST(CAST(", {}}.append(p.clipped).append(" AS BIGINT) AS TEXT)");
      case Kind::Date:
        // The day number in decimal digits, 0 for the blank date.
        if (pg_) return Fragment{"CAST(COALESCE(", {}}.append(p.clipped).append(" - DATE '1800-12-31', 0) AS TEXT)");
        return Fragment{"CAST(COALESCE(CAST(ROUND(julianday(", {}}
            .append(p.clipped)
            .append(") - julianday('1800-12-31')) AS INTEGER), 0) AS TEXT)");
    }
    return std::nullopt;
  }

  std::optional<Operand> concat(const Node& n) {
    // Neighbouring parts that name no field join into one parameter.
    struct Part {
      std::optional<Operand> field;
      std::string text;
    };
    std::vector<Part> parts;
    Operand o;
    for (const Node& k : n.kids) {
      auto p = operand(k);
      if (!p) return std::nullopt;
      if (p->constant) {
        if (parts.empty() || parts.back().field) parts.push_back({});
        parts.back().text += p->value.toText();
        continue;
      }
      if (p->kind == Kind::Text && !p->faithful) o.faithful = false;
      parts.push_back({std::move(p), {}});
    }
    std::vector<Fragment> clipped, exact;
    bool exactKnown = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      bool last = i + 1 == parts.size();
      std::optional<Fragment> c, e;
      if (parts[i].field) {
        c = piece(*parts[i].field, last);
        e = last ? piece(*parts[i].field, false) : c;
      } else {
        if (!sendable(parts[i].text)) return std::nullopt;
        c = textParam(last ? dropBlanks(parts[i].text) : parts[i].text);
        e = textParam(parts[i].text);
      }
      if (!c) return std::nullopt;
      clipped.push_back(std::move(*c));
      if (e) {
        exact.push_back(std::move(*e));
      } else {
        exactKnown = false;
      }
    }
    // CLIP of the whole equals CLIP of the pieces with the last one clipped.
    o.clipped = Fragment{"RTRIM(", {}}.append(joinBalanced(clipped, "||")).append(", ' ')");
    if (exactKnown) o.exact = Fragment{"(", {}}.append(joinBalanced(exact, "||")).append(")");
    return o;
  }

  std::optional<Fragment> compare(CompareOp op, Operand a, Operand b) {
    if (a.constant && b.constant) {
      return compareHolds(op, compareValues(a.value, b.value)) ? sqlTrue() : sqlFalse();
    }
    if (a.constant) {
      std::swap(a, b);
      op = mirror(op);
    }
    switch (a.kind) {
      case Kind::Text: return compareText(op, a, b);
      case Kind::Number: return compareNumber(op, a, b);
      case Kind::Date: return compareDate(op, a, b);
    }
    return std::nullopt;
  }

  std::optional<Fragment> compareText(CompareOp op, const Operand& a, const Operand& b) {
    if (b.kind != Kind::Text) return std::nullopt;
    Fragment right;
    if (b.constant) {
      std::string v = dropBlanks(b.value.toText());
      if (!sendable(v) || (!a.faithful && !isAscii(v))) return std::nullopt;
      right = textParam(v);
    } else {
      if (!a.faithful || !b.faithful) return std::nullopt;
      right = Fragment{"(", {}}.append(b.clipped).append(")");
    }
    // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
    return Fragment{"(", {}}.append(a.clipped).append(")").append(collate()).append(opText(op)).append(right);
  }

  std::optional<Fragment> compareNumber(CompareOp op, const Operand& a, const Operand& b) {
    Fragment right;
    if (b.constant) {
      if (b.value.isText() && !isNumericText(b.value.toText())) return std::nullopt;
      right = numberParam(b.value.toNumber());
    } else {
      if (b.kind != Kind::Number) return std::nullopt;
      right = b.clipped;
    }
    return Fragment{"", {}}.append(a.clipped).append(opText(op)).append(right);
  }

  std::optional<Fragment> compareDate(CompareOp op, const Operand& a, const Operand& b) {
    if (!b.constant) {
      if (b.kind != Kind::Date) return std::nullopt;
      return dateOf(a.clipped).append(opText(op)).append(dateOf(b.clipped));
    }
    if (b.value.isText() && !isNumericText(b.value.toText())) return std::nullopt;
    return dateAgainstDay(op, a.clipped, finite(b.value.toNumber()));
  }

  // A date column against a day number d: the column's day n is 0 (blank)
  // or 1..last, so each comparison is one against a whole day, or always or
  // never true.
  Fragment dateAgainstDay(CompareOp op, const Fragment& column, double d) {
    const double last = static_cast<double>(dateFromYmd(kLastYear, 12, 31));
    auto against = [&](CompareOp o, double day) {
      std::string iso = day == 0 ? "1800-12-31" : isoFromDate(static_cast<Date>(day));
      return dateOf(column).append(opText(o)).append(Fragment{pg_ ? "CAST(? AS DATE)" : "?", {iso}});
    };
    auto atLeast = [&](double k) { return k <= 0 ? sqlTrue() : k > last ? sqlFalse() : against(CompareOp::Ge, k); };
    auto atMost = [&](double k) { return k < 0 ? sqlFalse() : k >= last ? sqlTrue() : against(CompareOp::Le, k); };
    bool wholeDay = d == std::floor(d) && d >= 0 && d <= last;
    switch (op) {
      case CompareOp::Ge: return atLeast(std::ceil(d));
      case CompareOp::Gt: return atLeast(std::floor(d) + 1);
      case CompareOp::Le: return atMost(std::floor(d));
      case CompareOp::Lt: return atMost(std::ceil(d) - 1);
      case CompareOp::Eq: return wholeDay ? against(CompareOp::Eq, d) : sqlFalse();
      case CompareOp::Ne: return wholeDay ? against(CompareOp::Ne, d) : sqlTrue();
    }
    return sqlFalse();
  }

  bool pg_;
  const ColumnResolver& columns_;
};

}  // namespace

std::optional<SqlFilter> Expression::toSql(data::Dialect dialect, const ColumnResolver& columns) const {
  if (!root_) return SqlFilter{};
  Translator t(dialect, columns);
  auto c = t.condition(*root_);
  // Beyond this the databases refuse the statement as too deep or too
  // large; the rows are then filtered by the evaluator instead.
  if (!c || nesting(c->sql) > 250 || c->params.size() > 30000) return std::nullopt;
  return SqlFilter{std::move(c->sql), std::move(c->params)};
}

}  // namespace qaru::expr
