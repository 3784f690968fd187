/*
 * Holds the fixed set of report columns and describes one entry to the expression binder, so that
 * a condition can read its own column's fields by name.
 */
#include "reports/columnar/column_vector.hpp"

#include <string>

#include "framework/runtime/error.hpp"

namespace qaru::columnar {

void ColumnVector::clear() {
  entries_.fill(ColumnEntry{});
}

ColumnEntry& ColumnVector::at(int n) {
  if (n < 1 || n > kColumns) {
    throw RuntimeError("Columna " + std::to_string(n) + " fuera del vector de columnas");
  }
  return entries_[static_cast<std::size_t>(n - 1)];
}

const ColumnEntry& ColumnVector::at(int n) const {
  // The cast only shares the range check; the other at() writes nothing.
  return const_cast<ColumnVector*>(this)->at(n);
}

// Built on first use and kept until the program ends, so the pointers given to RecordRef stay
// valid.
const RecordDef& columnEntryDef() {
  static const RecordDef def = [] {
    RecordDef d;
    d.prefix = "Vct_clo";
    d.fields = {field<&ColumnEntry::prmcol>("PRMCOL"),
                field<&ColumnEntry::sgdcol>("SGDCOL"),
                field<&ColumnEntry::contador>("CONTADOR"),
                field<&ColumnEntry::promedio>("PROMEDIO"),
                field<&ColumnEntry::acumulador>("ACUMULADOR"),
                field<&ColumnEntry::ahora>("AHORA"),
                field<&ColumnEntry::regla>("REGLA")};
    return d;
  }();
  return def;
}

}  // namespace qaru::columnar
