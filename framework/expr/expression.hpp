#pragma once
// A filter, break key or column condition compiled once against a binder
// and then evaluated for every record. Compiling resolves every name to the
// bound variable or record field it stands for; evaluating reads the bound
// buffers and variables as they stand at that moment.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/connection.hpp"
#include "framework/expr/binder.hpp"
#include "framework/expr/expr_error.hpp"
#include "framework/expr/syntax.hpp"
#include "framework/runtime/value.hpp"

namespace qaru::expr {

// The SQL column ("EMP.AREA") of a field of a bound record, or nullopt when
// the field is not one of the tables the statement reads.
using ColumnResolver = std::function<std::optional<std::string>(const RecordDef& record, int field)>;

// A WHERE condition with "?" placeholders and its parameters, in order.
// An empty condition keeps every row (the filter was empty).
struct SqlFilter {
  std::string where;
  data::Params params;
};

class Expression {
 public:
  // The empty expression: every record passes, the value is "".
  Expression() = default;
  // Throws ExprError (syntax, unknown name or function) once, here.
  static Expression compile(std::string_view text, const Binder& binder);

  bool empty() const { return !root_; }
  // The value: a condition gives 1 or 0, "&" a text, a name its value.
  Value evaluate() const;
  // The value as text: "1"/"0" for a condition, the joined key for "&".
  std::string evaluateText() const { return evaluate().toText(); }
  // The filter's verdict: an empty filter keeps everything; otherwise the
  // value is true when it is a number other than 0 or a non-blank text.
  bool matches() const { return empty() || evaluate().truthy(); }

  // The same filter for the database, with the bound values as they stand
  // now as parameters. nullopt when some part cannot mean exactly what the
  // evaluator does (a name outside the statement's tables, a function or a
  // mix of kinds the database would treat otherwise): evaluate per row then.
  // Texts are taken to be stored clipped, as the data layer writes them.
  std::optional<SqlFilter> toSql(data::Dialect dialect, const ColumnResolver& columns) const;

  const Node* root() const { return root_.get(); }

 private:
  std::shared_ptr<const Node> root_;
};

// Evaluates one compiled node (also used by the SQL translation to fold the
// parts that name no field).
Value evaluateNode(const Node& n);

}  // namespace qaru::expr
