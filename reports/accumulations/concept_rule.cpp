/*
 * Turns the accumulation row in the ACU buffer into an earning or a deduction and its net. The
 * read functions bring the related rows into the dictionary's shared buffers, and groupedAmounts()
 * calculates from whatever these hold, so readRowConcept() and readGroupingRow() must have
 * succeeded for the same row before it.
 */
#include "reports/accumulations/concept_rule.hpp"

#include <cmath>

#include "frame/globals.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "reports/common/progress_window.hpp"

namespace qaru::accumulations {

namespace {
double cents(double v) {
  return std::round(v * 100.0) / 100.0;
}
}  // namespace

// Example: 200 with sign "-", 50 percent and a kind other than "1" becomes -200 and then -100, so
// deduce is -100, devenga stays 0 and neto is 100.
ConceptAmounts conceptAmounts(double amount, std::string_view sign, double percentage,
                              std::string_view kind) {
  if (sign != "+") amount *= -1.0;
  if (percentage > 0) amount *= percentage / 100.0;
  ConceptAmounts a;
  (kind == "1" ? a.devenga : a.deduce) = cents(amount);
  a.neto = cents(a.devenga - a.deduce);
  return a;
}

bool readRowConcept() {
  return dict::fileOf("CPT").lookup("CPT:CPTLLAVE", {Value(dict::acu().concepto.str())});
}

bool readRowPeriod() {
  const dict::Acu& a = dict::acu();
  data::FileManager& cpr = dict::fileOf("CPR");
  // Clears what the last period read left in the buffer, so that the key consists of the values
  // set below.
  cpr.clearLowest();
  dict::Cpr& row = dict::cpr();
  row.calendarPayrollType = dict::glo().tipo_nom.str();
  row.calendarPayrollClass = dict::glo().clase_nom.str();
  row.calendarYear = a.ano.str();
  row.mes = a.mes.str();
  row.periodo = a.periodo.str();
  return cpr.fetch("CPR:CPRLLAVE");
}

bool readGroupingRow(const std::string& grouping) {
  return dict::fileOf("CAD").lookup("CAD:CADLLAVE",
                                    {Value(grouping), Value(dict::acu().concepto.str())});
}

ConceptAmounts groupedAmounts() {
  const dict::Cad& c = dict::cad();
  return conceptAmounts(dict::acu().valor, c.cadSign.clipped(), c.cadPercentage,
                        dict::cpt().conceptKind.clipped());
}

void noteRowInProgress() {
  const dict::Acu& a = dict::acu();
  glo().acumulado = a.ano.clipped() + a.mes.clipped() + a.periodo.clipped() + a.concepto.clipped() +
                    a.empleado.clipped();
  reports::showProgressText(glo().acumulado.clipped());
}

}  // namespace qaru::accumulations
