/*
 * Turns record fields and key values into SQL parameters and fills fields back from result
 * columns. keyParam sets the rule for what a value binds as; keyParamInto and keyParamEquals are
 * shorter ways to the same answer, and their texts pass through keyText as its own do, so a change
 * to one must hold for the others. The helpers after them build column lists and check a
 * definition whose columns and record fields are paired by index. The set of dates already
 * reported is shared by the whole process and touched only under its mutex.
 */
#include "framework/data/record_io.hpp"

#include <mutex>
#include <set>

#include "framework/runtime/date.hpp"
#include "framework/runtime/error.hpp"
#include "framework/runtime/log.hpp"
#include "framework/runtime/printable.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::data {

namespace {

// Trailing blanks and NUL bytes are both padding here, in any mix, and a text of nothing else
// comes out empty. The result points into the caller's bytes, so it lasts no longer than they do.
std::string_view clippedView(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
  return s.substr(0, n);
}

// A text as a key compares it: clipped, cut to the field's width, clipped.
std::string_view keyText(const FieldDef& field, std::string_view s) {
  s = clippedView(s);
  // No more bytes than the width allows characters: nothing to cut.
  const auto width = static_cast<std::size_t>(field.width());
  if (s.size() <= width) return s;
  // The cut may end on a blank, hence the second clip: "ABC DEF" at width 4 is cut to "ABC " and
  // compared as "ABC".
  return clippedView(s.substr(0, leftCharsLength(s, width)));
}

Param dateParam(const FieldDef& field, double day) {
  auto d = static_cast<Date>(day);
  if (d == 0) return Param{};
  try {
    return isoFromDate(d);
  } catch (const RuntimeError&) {
    // The range error is told again as a DataError with the field's name and the day number, so
    // callers handle one kind of failure for parameters.
    throw DataError("Fecha fuera de rango en el campo " + field.name + ": " + std::to_string(d), "");
  }
}

}  // namespace

Param keyParam(const FieldDef& field, const Value& value) {
  switch (field.type) {
    case FieldType::CString:
    case FieldType::String: {
      // Every key read builds its values here: cut and clip on a view, one copy.
      std::string number;
      // A value that is not text is written into number, which is declared outside this line
      // because s goes on pointing into it until the copy below.
      std::string_view s = value.isText() ? value.textView() : std::string_view(number = value.toText());
      return std::string(keyText(field, s));
    }
    case FieldType::Real:
      return value.toNumber();
    case FieldType::Date:
      return dateParam(field, value.toNumber());
    default:
      // The remaining types bind as whole numbers, with any fraction dropped: 12.9 binds as 12.
      return static_cast<std::int64_t>(value.toNumber());
  }
}

// A field holds no more than its width: written, it is what a key read binds.
Param paramFromField(const FieldDef& field, const void* record) {
  return keyParam(field, field.get(record));
}

// A field with getText is read in place, without a Value in between; the others take keyParam's
// way.
void keyParamInto(const FieldDef& field, const void* record, Param& out) {
  if (!field.getText) {
    out = keyParam(field, field.get(record));
    return;
  }
  const std::string_view s = keyText(field, field.getText(record));
  if (auto* text = std::get_if<std::string>(&out)) {
    text->assign(s);
  } else {
    // out held NULL or a number until now, so there is no text room to use again.
    out = std::string(s);
  }
}

bool keyParamEquals(const FieldDef& field, const Value& value, const Param& param) {
  if (field.isText() && value.isText()) {
    const auto* text = std::get_if<std::string>(&param);
    // A parameter that holds no text, NULL included, differs from every text, even the empty one.
    return text && *text == keyText(field, value.textView());
  }
  // Parameters are equal only when they hold the same type too: the integer 5 does not equal the
  // real 5.0.
  return keyParam(field, value) == param;
}

// The order of the tests matters: setText and dates deal with NULL by themselves, so the NULL test
// serves only the fields left. Only a date can give false.
bool fieldFromColumn(const FieldDef& field, void* record, const Cursor& cursor, int col) {
  // A NULL text reads as the empty text, and a NULL date as the blank date,
  // which is what their empty text gives: no need to ask the driver first.
  if (field.setText) {
    field.setText(record, cursor.textView(col));
    return true;
  }
  if (field.type == FieldType::Date) {
    auto d = dateFromIso(cursor.textView(col));
    // The field is written even when the text is no date, so a reused record buffer does not keep
    // the day of the row before.
    field.set(record, Value(static_cast<double>(d.value_or(0))));
    return d.has_value();
  }
  if (cursor.isNull(col)) {
    field.set(record, field.isText() ? Value(std::string()) : Value(0));
    return true;
  }
  switch (field.type) {
    case FieldType::CString:
    case FieldType::String:
      field.set(record, Value(cursor.textView(col)));
      break;
    case FieldType::Real:
      field.set(record, Value(cursor.real(col)));
      break;
    default:
      field.set(record, Value(static_cast<double>(cursor.integer(col))));
  }
  return true;
}

namespace {
std::mutex& unreadableLock() {
  static std::mutex m;
  return m;
}
std::set<std::string>& unreadableTold() {
  static std::set<std::string> told;
  return told;
}
}  // namespace

void noteUnreadableDate(const TableDef& table, int field, const void* record, std::string_view text) {
  const std::string where = table.name + "." + table.columns.at(static_cast<std::size_t>(field));
  {
    std::lock_guard<std::mutex> guard(unreadableLock());
    // The first thread to insert the name goes on to write the warning; the lock is let go before
    // the row is described and logged.
    if (!unreadableTold().insert(where).second) return;
  }
  std::string row;
  // The key is taken from the record as it stands, so its fields must be filled before this is
  // called. Two key fields give "A=7, B=3".
  for (int k : table.primaryKey) {
    const FieldDef& f = table.record->fields.at(static_cast<std::size_t>(k));
    if (!row.empty()) row += ", ";
    row += table.columns.at(static_cast<std::size_t>(k)) + "=" + f.get(record).toText();
  }
  log::warning("la fecha '" + printable(text) + "' de " + where + (row.empty() ? "" : " (fila " + printable(row) + ")") +
               " no es una fecha válida: se toma como desconocida, como una fecha en blanco");
}

// The set is one for all threads: clearing it also makes runs already under way tell their dates
// again.
void beginUnreadableDateRun() {
  std::lock_guard<std::mutex> guard(unreadableLock());
  unreadableTold().clear();
}

std::string qualifiedColumn(const TableDef& table, int field) {
  return table.name + "." + table.columns[static_cast<std::size_t>(field)];
}

// The columns come in the definition's order, so result column i belongs to record field i.
std::string columnList(const TableDef& table, bool qualified) {
  std::string s;
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    if (i) s += ", ";
    if (qualified) s += table.name + ".";
    s += table.columns[i];
  }
  return s;
}

// Only dates need this, as columnType declares the other columns NOT NULL. The leading blank lets
// callers append it straight to a column name.
const char* nullsFirst(Dialect dialect, const FieldDef& field) {
  return dialect == Dialect::Postgres && field.type == FieldType::Date ? " NULLS FIRST" : "";
}

// The record is tested first because the next check reads its fields. Callers that pass this may
// index columns and fields by a key's field numbers without testing them again.
void checkTableDef(const TableDef& table) {
  if (!table.record) throw DataError("La tabla " + table.name + " no tiene definición de registro", "");
  if (table.columns.size() != table.record->fields.size()) {
    throw DataError("La tabla " + table.name + " tiene " + std::to_string(table.columns.size()) +
                        " columnas para " + std::to_string(table.record->fields.size()) + " campos",
                    "");
  }
  for (const KeyDef& k : table.keys) {
    for (int f : k.fields) {
      if (f < 0 || f >= static_cast<int>(table.columns.size())) {
        throw DataError("La llave " + k.name + " de la tabla " + table.name + " nombra un campo inexistente", "");
      }
    }
  }
}

}  // namespace qaru::data
