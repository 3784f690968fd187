#pragma once
// The classification criteria of the reports that send their own SQL, as a
// value: each chosen row of GLO:QCL becomes a criterion over columns taken
// from the chooser's catalogue (never from the queue's text), with its two
// limits. From that value come the parameterised condition a report runs
// (every limit a bound value typed by its column) and the texts
// GLO:FILTRADO and GLO:ORDEN that other code reads and shows (literals
// written by FNSQLFMT, for display only: no report runs them).
#include <span>
#include <string>
#include <vector>

#include "criteria/classification_catalog.hpp"
#include "criteria/criteria_filter_builder.hpp"
#include "framework/data/connection.hpp"
#include "framework/runtime/record.hpp"

namespace qaru::reports {

struct SqlColumn {
  std::string name;  // "EMP.AREA"
  FieldType type = FieldType::CString;
};

// One chosen row: a column, or a list of columns compared as their values
// joined end to end ("Nomina": payroll type then class), between two
// inclusive limits as the range form stored them.
struct SqlCriterion {
  std::string label;
  std::vector<SqlColumn> columns;
  std::string from;
  std::string to;
};

// A condition with "?" placeholders and the values they take, in order.
struct SqlCondition {
  std::string sql;
  data::Params params;
  bool empty() const { return sql.empty(); }
};

// How the shown texts spell the lower comparison and the dates: the windows
// that use this dialect write them each their own way.
struct SqlTextStyle {
  const char* firstLower = " >= ";
  const char* laterLower = " >= ";
  bool compactDates = false;  // day numbers shown as YYYYMMDD rather than ISO dates
};

struct SqlCriteria {
  std::vector<SqlCriterion> rows;  // queue order
  std::vector<std::string> order;  // columns, the last chosen row's first

  bool empty() const { return rows.empty(); }
  // The rows' clauses joined by AND, every limit bound; empty without rows.
  SqlCondition condition(data::Dialect dialect) const;
  // "EMP.SEXO,EMP.AREA".
  std::string orderList() const;
  // The condition as GLO:FILTRADO shows it, with literals of the dialect.
  std::string filterText(data::Dialect dialect, const SqlTextStyle& style = {}) const;
};

struct SqlCriteriaBuild {
  bool ok = true;
  std::string message;
  SqlCriteria criteria;
  explicit operator bool() const { return ok; }
};

// The chosen rows of GLO:QCL in queue order. A row is taken only when its
// label is in the catalogue and its field names the catalogue's columns for
// that label (written "EMP.AREA" or "Emp:Area", any case); any other row is
// refused with a message naming its label. A date column's limits are day
// numbers and must be.
SqlCriteriaBuild sqlCriteriaFromQueue(std::span<const criteria::CatalogRow> catalogue);

// CriteriaSqlFilterBuilder: the criteria of the queue, and GLO:FILTRADO and
// GLO:ORDEN written afresh from them. Texts that would not fit their globals
// (or an order too long to put a further column in front of) are refused
// with a message, and the globals keep what they held.
SqlCriteriaBuild criteriaSqlFilterBuilder(std::span<const criteria::CatalogRow> catalogue,
                                          data::Dialect dialect, const SqlTextStyle& style = {});

}  // namespace qaru::reports
