/*
 * Turns the classification rows queued in the globals into SQL, in two forms.
 * sqlCriteriaFromQueue() matches each row to the catalogue, resolves its columns in the dictionary
 * and collects ranges and sort order; condition() then gives a text with ? marks and its
 * parameters, while filterText() writes the limits into the text as literals.
 * criteriaSqlFilterBuilder() runs the collecting step and puts the written filter and order into
 * the globals, or returns a message and leaves them as they were. Date limits are checked while
 * collecting, and the later steps rely on that.
 */
#include "reports/common/sql_criteria.hpp"

#include <optional>

#include "frame/globals.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/text.hpp"
#include "framework/runtime/value.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/sql_text.hpp"

namespace qaru::reports {
namespace {

constexpr const char* kJoiner = " And ";
constexpr const char* kBlankDate = "1800-12-31";  // the day before day 1: where the blank date sorts

// "A,B" gives two entries, and an empty list gives one empty entry, not none.
std::vector<std::string> splitList(std::string_view list) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = list.find(',', start);
    out.push_back(clip(list.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) return out;
    start = comma + 1;
  }
}

// "Emp:Area", "emp.area" and "EMP.AREA" name one field.
std::string fieldKey(std::string_view name) {
  std::string s = upper(clip(name));
  for (char& c : s)
    if (c == ':') c = '.';
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

// Empty when the dictionary does not find the field; the caller then refuses the whole build
// rather than use an unknown name in a statement.
std::optional<SqlColumn> dictionaryColumn(const std::string& name) {
  dict::FieldLocation f = dict::findField(liquidation::oChgCampo(name, ".", ":"));
  if (!f.found()) return std::nullopt;
  const auto i = static_cast<std::size_t>(f.field);
  return SqlColumn{f.table->name + "." + f.table->columns[i], f.table->record->fields[i].type};
}

bool isNumber(FieldType t) {
  return t == FieldType::Byte || t == FieldType::Short || t == FieldType::Long ||
         t == FieldType::Real || t == FieldType::Time;
}

// Only a row of one column compares as a date or number. Several columns are joined into one text,
// whatever their types.
bool dateRow(const SqlCriterion& c) {
  return c.columns.size() == 1 && c.columns.front().type == FieldType::Date;
}

bool numberRow(const SqlCriterion& c) {
  return c.columns.size() == 1 && isNumber(c.columns.front().type);
}

// A date limit is a day number from the calendar; empty is the blank date.
std::optional<std::string> isoLimit(const std::string& limit) {
  if (limit.empty()) return std::string(kBlankDate);
  // A sign, point or blank refuses the limit: "-5" gives nothing, while "0" passes and becomes the
  // blank date.
  for (char c : limit)
    if (c < '0' || c > '9') return std::nullopt;
  const double day = numberFromText(limit);
  if (day < 1) return std::string(kBlankDate);
  return isoFromDate(static_cast<Date>(day));
}

// What the database compares: a NULL date or number read as the blank date
// or 0 (texts are never NULL), and texts byte by byte on both databases, as
// the module's own filters do.
std::string boundOperand(const SqlCriterion& c, data::Dialect d) {
  const bool pg = d == data::Dialect::Postgres;
  // For a date column T.F on Postgres this gives COALESCE(T.F, DATE '1800-12-31'); the other
  // dialect gets the bare quoted text.
  if (dateRow(c))
    return "COALESCE(" + c.columns.front().name + ", " + (pg ? "DATE '" : "'") + kBlankDate + "')";
  if (numberRow(c)) return "COALESCE(" + c.columns.front().name + ", 0)";
  std::string joined;
  for (const SqlColumn& col : c.columns) {
    if (!joined.empty()) joined += " || ";
    joined += col.name;
  }
  // COLLATE binds tighter than ||, so without the parentheses it would apply to the last column
  // alone.
  if (c.columns.size() > 1) joined = "(" + joined + ")";
  return joined + (pg ? " COLLATE \"C\"" : " COLLATE BINARY");
}

data::Param boundLimit(const SqlCriterion& c, const std::string& limit) {
  // isoLimit() is empty for a bad date; sqlCriteriaFromQueue() has refused such rows, so a value
  // is there to take.
  if (dateRow(c)) return *isoLimit(limit);
  if (numberRow(c)) return numberFromText(limit);
  return limit;
}

// The operand as the shown text writes it.
std::string shownOperand(const SqlCriterion& c) {
  if (c.columns.size() == 1) return c.columns.front().name;
  std::string out = "(";
  for (std::size_t i = 0; i < c.columns.size(); ++i) {
    if (i) out += " " + liquidation::oDriverPegar("") + " ";
    out += "COALESCE(" + c.columns[i].name + ",'')";
  }
  return out + ")";
}

std::string shownLimit(const SqlCriterion& c, const std::string& limit, data::Dialect d,
                       const SqlTextStyle& style) {
  if (dateRow(c)) {
    std::string iso = *isoLimit(limit);
    if (style.compactDates) {
      // With compactDates, 2024-03-05 is shown as 20240305.
      std::string compact;
      for (char ch : iso)
        if (ch != '-') compact += ch;
      iso = compact;
    }
    return liquidation::sqlLiteral(iso, d);
  }
  return liquidation::sqlLiteral(limit, d);
}

bool fits(const std::string& text, std::size_t width = criteria::kCriteriaTextWidth) {
  return charCount(text) <= width;
}

}  // namespace

SqlCondition SqlCriteria::condition(data::Dialect dialect) const {
  SqlCondition out;
  for (const SqlCriterion& c : rows) {
    const std::string operand = boundOperand(c, dialect);
    if (!out.sql.empty()) out.sql += " AND ";
    // The operand is repeated for each limit and the marks are filled by position, so the lower
    // limit must be pushed before the upper one. Two rows give four parameters.
    out.sql += "(" + operand + " >= ? AND " + operand + " <= ?)";
    out.params.push_back(boundLimit(c, c.from));
    out.params.push_back(boundLimit(c, c.to));
  }
  return out;
}

std::string SqlCriteria::orderList() const {
  std::string out;
  for (const std::string& c : order) out += (out.empty() ? "" : ",") + c;
  return out;
}

std::string SqlCriteria::filterText(data::Dialect dialect, const SqlTextStyle& style) const {
  std::string out;
  for (const SqlCriterion& c : rows) {
    const std::string operand = shownOperand(c);
    const std::string clause = operand + (out.empty() ? style.firstLower : style.laterLower) +
                               shownLimit(c, c.from, dialect, style) + " AND " + operand + " <= " +
                               shownLimit(c, c.to, dialect, style);
    out = out.empty() ? clause : out + kJoiner + clause;
  }
  return out;
}

SqlCriteriaBuild sqlCriteriaFromQueue(std::span<const criteria::CatalogRow> catalogue) {
  SqlCriteriaBuild out;
  criteria::QclQueue& q = dict::glo().qcl;
  auto refuse = [&](const std::string& message) {
    // Drops the rows and order collected so far, so a refused build carries nothing half made.
    out = {};
    out.ok = false;
    out.message = message;
    return out;
  };
  for (std::size_t i = 1; i <= q.records(); ++i) {
    q.get(i);
    const QclRecord& r = q.buffer();
    if (r.cns <= 0) continue;
    const std::string label = r.clasifica.clipped();
    const criteria::CatalogRow* known = nullptr;
    for (const criteria::CatalogRow& row : catalogue) {
      // A level's row may take the structure's spelling of its name ("CCosto").
      if (equalTextNoCase(label, row.label)) {
        known = &row;
        break;
      }
    }
    // A matching label is not enough: the queued field list must also be the catalogue's, whether
    // written with colons or dots and in either case.
    if (!known || fieldKey(r.campo.str()) != fieldKey(known->campo))
      return refuse(criteria::kNotAColumn + label);
    SqlCriterion c{label, {}, r.desde.clipped(), r.hasta.clipped()};
    // The columns come from the catalogue's own field list, not from the queue's text.
    for (const std::string& name : splitList(known->campo)) {
      std::optional<SqlColumn> column = dictionaryColumn(name);
      if (!column) return refuse(criteria::kNotAColumn + label);
      c.columns.push_back(*column);
    }
    if (dateRow(c) && (!isoLimit(c.from) || !isoLimit(c.to)))
      return refuse("La fecha indicada para la clasificación " + label + " no es válida");
    // Every further chosen row's columns go in front of the order, which
    // holds 225 characters there: an order that long is refused, not cut.
    if (!out.criteria.order.empty() &&
        !fits(out.criteria.orderList(), criteria::kOrderHoldingWidth))
      return refuse(criteria::kHoldingTooLong);
    // Inserted from the last column back, so a row's columns keep their order while later rows go
    // in front: a row of A, then one of B and C, gives B, C, A.
    for (auto col = c.columns.rbegin(); col != c.columns.rend(); ++col)
      out.criteria.order.insert(out.criteria.order.begin(), col->name);
    out.criteria.rows.push_back(std::move(c));
  }
  return out;
}

SqlCriteriaBuild criteriaSqlFilterBuilder(std::span<const criteria::CatalogRow> catalogue,
                                          data::Dialect dialect, const SqlTextStyle& style) {
  SqlCriteriaBuild b = sqlCriteriaFromQueue(catalogue);
  if (!b) return b;
  const std::string order = b.criteria.orderList();
  const std::string filter = b.criteria.filterText(dialect, style);
  // When both are too long the message is the filter's. Nothing has gone into the globals yet, so
  // a refusal leaves the earlier filter and order in place.
  if (!fits(filter) || !fits(order)) {
    b.ok = false;
    b.message = fits(filter) ? criteria::kOrderTooLong : criteria::kFilterTooLong;
    return b;
  }
  dict::Globals& g = dict::glo();
  g.filtrado = filter;
  g.orden = order;
  g.driverpegar = liquidation::oDriverPegar("");
  return b;
}

}  // namespace qaru::reports
