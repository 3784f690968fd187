#pragma once
// The concept rule of a concept grouping, as both accumulation reports
// apply it to the accumulation row in the ACU buffer: the row needs its
// concept (CPT), its period of the chosen payroll (CPR) and, within a
// grouping, the grouping's row of its concept (CAD); the grouping's sign
// and share turn the stored amount into the amount it counts, and the
// concept's kind makes it an earning or a deduction. Hours are counted as
// stored.
#include <string>
#include <string_view>

namespace qaru::accumulations {

// The period of an accumulation row as one text in SQL, as the window's
// period globals join (both databases join texts with "||"; a blank part
// stays blank): compared with periodKey() it orders whole periods.
inline constexpr const char* kAcuJoinedPeriod =
    "COALESCE(ACU.ANO, '') || COALESCE(ACU.MES, '') || COALESCE(ACU.PERIODO, '')";

struct ConceptAmounts {
  double devenga = 0;  // the counted amount of an earning (kind "1"), else 0
  double deduce = 0;   // the counted amount of a deduction, else 0
  double neto = 0;     // devenga - deduce
};

// The amount signed ("+" keeps it, anything else negates it) and weighted by
// the share in percent (0 or less: the whole amount), then put in its
// column; each value to two decimals.
ConceptAmounts conceptAmounts(double amount, std::string_view sign, double percentage,
                              std::string_view kind);

// The row's concept into the CPT buffer; false when the concept has no row.
bool readRowConcept();
// The row's period of the payroll GLO:TIPO_NOM, GLO:CLASE_NOM into the CPR
// buffer; false when the calendar has no such period.
bool readRowPeriod();
// The grouping's row of the row's concept into the CAD buffer; false when
// the concept is not in the grouping.
bool readGroupingRow(const std::string& grouping);

// The row's amounts under the grouping's row in the CAD buffer.
ConceptAmounts groupedAmounts();

// GLO:ACUMULADO: year, month, period, concept and employee of the row,
// joined (cut to the global's 60 characters).
void noteRowInProgress();

}  // namespace qaru::accumulations
