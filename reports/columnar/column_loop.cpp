#include "reports/columnar/column_loop.hpp"

#include "frame/globals.hpp"
#include "framework/expr/expr_error.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::columnar {

namespace {

enum class Outcome { Met, NotMet, Other };

// What a condition's value says, read as its text would be: "1" met, "0"
// not met, anything else neither. Whole numbers, what conditions give, are
// told apart without writing out their text.
Outcome outcomeOf(const Value& v) {
  if (v.isNumber()) {
    const double n = v.toNumber();
    if (n == 1) return Outcome::Met;
    if (n == 0) return Outcome::NotMet;
  }
  const std::string text = clip(v.toText());
  if (text == "1") return Outcome::Met;
  if (text == "0") return Outcome::NotMet;
  return Outcome::Other;
}

}  // namespace

ColumnLoop::ColumnLoop(ColumnVector& columns, MessageSink showMessage)
    : columns_(columns), showMessage_(std::move(showMessage)) {}

void ColumnLoop::compile(expr::Binder& binder) {
  lastCompiled_ = 0;
  for (int n = 1; n <= kColumns; ++n) {
    Column& c = compiled_[static_cast<std::size_t>(n - 1)];
    c = Column{};
    const std::string rule = columns_.at(n).regla.clipped();
    if (rule.empty()) continue;
    c.active = true;
    // A condition reads its own column as "Vct_clo": the entry itself, which
    // holds what a copy made before the evaluation would, with no copy made
    // for every column of every employee.
    binder.bindRecord(RecordRef(&columnEntryDef(), &columns_.at(n)));
    try {
      c.condition = expr::Expression::compile(rule, binder);
      c.compiled = true;
      lastCompiled_ = n;
    } catch (const expr::ExprError& e) {
      fail(n, e.what());
    }
  }
  // Other expressions of the report see the column in hand as last evaluated.
  binder.bindRecord(RecordRef(&columnEntryDef(), &current_));
}

void ColumnLoop::fail(int n, const std::string& text) {
  Column& c = compiled_[static_cast<std::size_t>(n - 1)];
  if (c.failed) return;
  c.failed = true;
  if (showMessage_) showMessage_(text);
}

int ColumnLoop::run(BaseValue base, const EmployeeValues& values) {
  int met = 0;
  for (int n = 1; n <= kColumns; ++n) {
    ColumnEntry& e = columns_.at(n);
    Column& c = compiled_[static_cast<std::size_t>(n - 1)];
    glo().regla = e.regla.str();
    if (!c.active) continue;
    if (!c.compiled) {
      e.ahora = 0;
      continue;
    }
    // "Vct_clo" for the rest of the report: the last column, before counting.
    if (n == lastCompiled_) current_ = e;
    Outcome result = Outcome::Other;
    try {
      result = outcomeOf(c.condition.evaluate());
    } catch (const expr::ExprError& err) {
      fail(n, err.what());
      e.ahora = 0;
      continue;
    } catch (const std::exception& err) {
      fail(n, std::string("Error -- ") + err.what());
      e.ahora = 0;
      continue;
    }
    if (result == Outcome::NotMet) {
      e.ahora = 0;
    } else if (result == Outcome::Met) {
      ++e.contador;
      addBase(e, base, values);
      e.promedio = e.acumulador / e.contador;
      e.ahora = 1;
      ++met;
    }
    // A blank or any other value leaves the entry as it was.
  }
  return met;
}

void ColumnLoop::addBase(ColumnEntry& e, BaseValue base, const EmployeeValues& values) {
  switch (base) {
    case BaseValue::Age:
      e.acumulador += values.age;
      break;
    case BaseValue::Service:
      e.acumulador += values.service;
      break;
    case BaseValue::Salary:
      e.acumulador = addSalary(e.acumulador, values.salary);
      break;
    case BaseValue::None:
      break;
  }
}

}  // namespace qaru::columnar
