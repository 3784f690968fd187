#pragma once
// The column vector of the columnar reports: eight columns, each with its two
// heading lines, its condition and what the run has gathered so far (how many
// employees met it, the sum and average of their base values, and the mark of
// the employee in hand). Expressions see the column being evaluated under the
// name "Vct_clo" ("Vct_clo:CONTADOR").
#include <array>
#include <cstdint>

#include "framework/runtime/record.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::columnar {

inline constexpr int kColumns = 8;

struct ColumnEntry {
  String<30> prmcol;          // first heading line
  String<30> sgdcol;          // second heading line
  std::int32_t contador = 0;  // employees so far who met the condition
  // Sum and average in whole units. Kept in 64 bits: a column of many
  // salaries passes the 32-bit limit long before a double loses whole units.
  std::int64_t promedio = 0;
  std::int64_t acumulador = 0;
  std::int32_t ahora = 0;  // the current employee's mark: 1 met, 0 not
  String<225> regla;       // the condition
};

class ColumnVector {
 public:
  // Every entry blank and zero.
  void clear();
  // Entries 1..8; an index outside gives a RuntimeError, never another entry.
  ColumnEntry& at(int n);
  const ColumnEntry& at(int n) const;
  std::array<ColumnEntry, kColumns>& entries() { return entries_; }
  const std::array<ColumnEntry, kColumns>& entries() const { return entries_; }

 private:
  std::array<ColumnEntry, kColumns> entries_{};
};

// The descriptor of one entry, prefix "Vct_clo".
const RecordDef& columnEntryDef();

}  // namespace qaru::columnar
