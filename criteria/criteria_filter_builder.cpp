#include "criteria/criteria_filter_builder.hpp"

#include <optional>
#include <vector>

#include "frame/globals.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/sql_text.hpp"

namespace qaru::criteria {
namespace {

constexpr const char* kEmployeeRange = "emp:empleado >= glo:e_d and emp:empleado <= glo:e_h ";
constexpr const char* kCurrentSalary = "emp:f_ult_salar = hsl:f_aumento";
constexpr const char* kJoiner = " And ";

// A single quote inside a limit is written twice, so the literal ends where it should.
std::string quoted(std::string_view limit) {
  std::string out;
  for (char c : limit) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out;
}

bool fits(const std::string& text) {
  return charCount(text) <= kCriteriaTextWidth;
}

BuildResult refused(const char* message) {
  return {false, message};
}

std::vector<std::string> splitList(std::string_view list) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = list.find(',', start);
    out.push_back(
        clip(list.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) return out;
    start = comma + 1;
  }
}

// The SQL column a field of the criteria queue names, written "EMP.AREA" by
// this feature's chooser or "Emp:Area" by the choosers of the other
// features; nullopt when it names no column of the database, so that no
// text of the queue reaches a statement unless it is a column.
std::optional<std::string> sqlColumn(const std::string& name) {
  dict::FieldLocation f = dict::findField(liquidation::oChgCampo(name, ".", ":"));
  if (!f.found()) return std::nullopt;
  return f.table->name + "." + f.table->columns[static_cast<std::size_t>(f.field)];
}

bool isDateColumn(const std::string& column) {
  dict::FieldLocation f = dict::findField(liquidation::oChgCampo(column, ".", ":"));
  return f.found() &&
         f.table->record->fields[static_cast<std::size_t>(f.field)].type == FieldType::Date;
}

// A limit of a date classification is its day number; the statement wants a date.
std::string sqlLimit(const std::string& column, const std::string& limit, data::Dialect dialect) {
  if (isDateColumn(column)) {
    const double day = numberFromText(limit);
    if (day >= 1) return liquidation::sqlLiteral(isoFromDate(static_cast<Date>(day)), dialect);
  }
  return liquidation::sqlLiteral(limit, dialect);
}

// One column as it stands; a list as its values joined, blank and empty alike.
std::string sqlOperand(const std::vector<std::string>& columns) {
  if (columns.size() == 1) return columns.front();
  std::string out = "(";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i) out += " " + liquidation::oDriverPegar("") + " ";
    out += "COALESCE(" + columns[i] + ",'')";
  }
  return out + ")";
}

}  // namespace

BuildResult criteriaFilterBuilder() {
  dict::Globals& g = dict::glo();
  std::string filter = g.filtrado.str();
  std::string order = g.orden.str();
  int chosen = 0;
  const std::size_t rows = g.qcl.records();
  for (std::size_t i = 1; i <= rows; ++i) {
    g.qcl.get(i);
    const QclRecord& r = g.qcl.buffer();
    if (r.cns <= 0) continue;
    ++chosen;
    const std::string field = r.campo.clipped();
    if (chosen == 1 && clip(order).empty()) {
      order = field;
    } else {
      if (charCount(clip(order)) > kOrderHoldingWidth) return refused(kHoldingTooLong);
      order = field + "," + clip(order);
    }
    const std::string condition = field + " >= '" + quoted(r.desde.clipped()) + "' AND " + field +
                                  " <= '" + quoted(r.hasta.clipped()) + "'";
    filter = chosen == 1 && clip(filter).empty() ? condition : clip(filter) + kJoiner + condition;
    if (!fits(filter)) return refused(kFilterTooLong);
    if (!fits(order)) return refused(kOrderTooLong);
  }
  g.filtrado = clip(filter);
  g.orden = order;
  g.driverpegar = liquidation::oDriverPegar("");
  return {};
}

BuildResult currentSalaryJoin() {
  dict::Globals& g = dict::glo();
  int dated = 0;
  for (std::size_t i = 1; i <= g.qcl.records(); ++i) {
    g.qcl.get(i);
    const QclRecord& r = g.qcl.buffer();
    if (equalText(r.clasifica.str(), "Fecha del Aumento") && r.cns > 0) ++dated;
  }
  if (dated > 0) return {};
  const std::string filter = g.filtrado.empty() ? std::string(kCurrentSalary)
                                                : g.filtrado.clipped() + kJoiner + kCurrentSalary;
  if (!fits(filter)) return refused(kFilterTooLong);
  g.filtrado = filter;
  return {};
}

BuildResult employeeRangeCondition() {
  dict::Globals& g = dict::glo();
  const std::string filter = g.filtrado.empty() ? std::string(kEmployeeRange)
                                                : g.filtrado.clipped() + kJoiner + kEmployeeRange;
  if (!fits(filter)) return refused(kFilterTooLong);
  g.filtrado = filter;
  return {};
}

BuildResult criteriaSqlFilterBuilder(data::Dialect dialect) {
  dict::Globals& g = dict::glo();
  std::string filter;
  std::string order;
  int chosen = 0;
  for (std::size_t i = 1; i <= g.qcl.records(); ++i) {
    g.qcl.get(i);
    const QclRecord& r = g.qcl.buffer();
    if (r.cns <= 0) continue;
    ++chosen;
    std::vector<std::string> columns;
    for (const std::string& name : splitList(r.campo.clipped())) {
      std::optional<std::string> column = sqlColumn(name);
      if (!column) return {false, kNotAColumn + r.clasifica.clipped()};
      columns.push_back(*column);
    }
    std::string field;
    for (const std::string& c : columns) field += (field.empty() ? "" : ",") + c;
    const std::string operand = sqlOperand(columns);
    const std::string& first = columns.front();
    const std::string condition = operand + " >= " + sqlLimit(first, r.desde.clipped(), dialect) +
                                  " AND " + operand +
                                  " <= " + sqlLimit(first, r.hasta.clipped(), dialect);
    filter = chosen == 1 ? condition : filter + kJoiner + condition;
    order = chosen == 1 ? field : field + "," + order;
    if (!fits(filter)) return refused(kFilterTooLong);
    if (!fits(order)) return refused(kOrderTooLong);
  }
  g.filtrado = filter;
  g.orden = order;
  g.driverpegar = liquidation::oDriverPegar("");
  return {};
}

}  // namespace qaru::criteria
