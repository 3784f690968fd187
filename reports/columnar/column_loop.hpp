#pragma once
// The column loop of the columnar reports: for the employee in the buffers,
// each column's condition is evaluated; a column met gets the mark 1, counts
// the employee and adds the base value to its sum and average.
//
// Conditions are compiled once per run. One that cannot be compiled or
// evaluated is reported once for its column, with the evaluator's code and
// text, and counts as not met for every employee it fails on: one bad
// condition neither floods the user with a message per employee nor leaves
// the previous employee's mark standing in its column.
#include <array>
#include <functional>
#include <string>

#include "framework/expr/binder.hpp"
#include "framework/expr/expression.hpp"
#include "reports/columnar/base_values.hpp"
#include "reports/columnar/column_vector.hpp"

namespace qaru::columnar {

using MessageSink = std::function<void(const std::string& text)>;

// The base values of the employee in hand.
struct EmployeeValues {
  double salary = 0;         // LOC:SALARIO
  std::int32_t age = 0;      // LOC:EDAD
  std::int32_t service = 0;  // LOC:T_SERVICIO
};

class ColumnLoop {
 public:
  ColumnLoop(ColumnVector& columns, MessageSink showMessage);

  // Compiles the condition of every entry whose REGLA is not blank against
  // the report's names; the entry in hand is bound as "Vct_clo".
  void compile(expr::Binder& binder);
  // One employee: answers how many columns were met.
  int run(BaseValue base, const EmployeeValues& values);

  // The last column evaluated, as it stood before the employee was counted:
  // "Vct_clo" to the report's other expressions.
  const ColumnEntry& current() const { return current_; }

 private:
  struct Column {
    bool active = false;  // REGLA not blank
    bool failed = false;  // reported already
    bool compiled = false;
    expr::Expression condition;
  };
  void fail(int n, const std::string& text);
  void addBase(ColumnEntry& e, BaseValue base, const EmployeeValues& values);

  ColumnVector& columns_;
  MessageSink showMessage_;
  std::array<Column, kColumns> compiled_{};
  int lastCompiled_ = 0;  // the last column with a compiled condition
  ColumnEntry current_{};
};

}  // namespace qaru::columnar
