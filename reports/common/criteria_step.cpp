/*
 * Turns the order and filter texts into settings of the view, each taken from the declaration when
 * set there and from the globals otherwise. A blank filter ends the step early, with the order
 * already set.
 */
#include "reports/common/criteria_step.hpp"

#include <vector>

#include "frame/globals.hpp"
#include "framework/expr/expr_error.hpp"
#include "framework/expr/expression.hpp"
#include "framework/expr/table_columns.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/window_manager.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru::reports {

Level CriteriaStep::apply(data::ViewManager& view, expr::Binder& binder,
                        const std::function<void(const std::string&)>& tell) const {
  if (decl_.useOrder) {
    std::string order = (decl_.order ? clip(*decl_.order) : clip(dict::glo().orden.str())) + decl_.orderSuffix;
    // With no order chosen, the suffix ",EMP:APELLIDO" stands alone and must lose its comma to
    // become "EMP:APELLIDO".
    if (!order.empty() && order.front() == ',') order.erase(0, 1);
    view.setOrder(order);
  }
  std::string filter = decl_.filter ? clip(*decl_.filter) : clip(dict::glo().filtrado.str());
  if (filter.empty()) return Level::Benign;
  for (const RecordRef& r : view.records()) binder.bindRecord(r);
  expr::Expression e;
  try {
    e = expr::Expression::compile(filter, binder);
  } catch (const expr::ExprError& err) {
    tell("El filtro del reporte no es válido: " + std::string(err.what()));
    return Level::Fatal;
  }
  std::vector<const data::TableDef*> tables;
  for (int i = 0; i < view.tableCount(); ++i) tables.push_back(&view.table(i));
  if (auto sql = e.toSql(dict::database().dialect(), expr::tableColumns(tables))) {
    view.setSqlFilter(sql->where, sql->params);
  } else {
    // The closure holds its own copy of the expression, since the local one is gone when rows are
    // tested.
    view.setFilter([e] { return e.matches(); });
  }
  return Level::Benign;
}

}  // namespace qaru::reports
