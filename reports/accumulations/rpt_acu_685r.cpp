/*
 * Builds a concept summary from ACU in one of two modes: a range of concepts, or the concepts of
 * one grouping. prepare() fixes the upper period and, for a range, the classification; statement()
 * turns these and the globals into SQL, so prepare() has to run before it. For each row
 * takeRecord() works from the shared ACU buffer, looks up the related records, leaves the split
 * amounts in line_ and prints. The layout and fileLine() read that same line_, and printed_ tells
 * fileLine() whether the current row reached the page.
 */
#include "reports/accumulations/rpt_acu_685r.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/liquidation/sql_text.hpp"
#include "reports/accumulations/concept_rule.hpp"
#include "reports/accumulations/payroll_period_block.hpp"
#include "reports/accumulations/rpt_acu_agrup.hpp"
#include "reports/accumulations/win_acu.hpp"

namespace qaru::accumulations {

// The mode is worked out from the global at each call and not stored. tipo_inf must therefore stay
// unchanged from prepare() to the last row, or the SQL and the amounts would follow different
// modes.
bool RptAcu685r::byConceptRange() const {
  return equalTextNoCase(glo().tipo_inf.clipped(), kByConcepts);
}

reports::ReportDef RptAcu685r::setup() const {
  reports::ReportDef s;
  s.procedureName = "zeb:acu685r";
  // The layout reads line_ through the captured this, so the report object has to outlive the
  // layout.
  s.layout = [this] { return layouts::acu685rLayout(line_); };
  s.relations = dict::definedTables({"CPR", "EMP", "NOM", "CPT", "CAD"});
  s.own.table = &dict::acuTable();
  s.own.buffer = &dict::acu();
  // A failure text "X" is shown as "X ACU ", which names the table being read.
  s.own.stopText = [](const std::string& failure) { return failure + " ACU "; };
  s.geometry = layouts::kAcu685rGeometry;
  s.recordSteps = {accumulationVisible};
  return s;
}

void RptAcu685r::bind(expr::Binder& binder) {
  bindModuleNames(binder, {"glo:cpt_d", "glo:cpt_h", "glo:ano_d", "glo:mes_d", "glo:prd_d",
                           "glo:ano_h", "glo:mes_h", "glo:Prd_h", "GLO:E_D", "GLO:E_H",
                           "glo:agrup_cpt_d"});
}

// The classification of the kind "Por Conceptos", read before anything runs.
Level RptAcu685r::prepare() {
  // The members are emptied here so that a second run of the same object keeps nothing of the
  // first.
  line_ = {};
  printed_ = false;
  classification_ = {};
  const ModuleGlobals& g = glo();
  // Kept in a member because both the statement and the row check in takeRecord() compare with it.
  lastPeriod_ = periodKey(g.ano_h.str(), g.mes_h.str(), g.prd_h.str());
  // By a range of concepts no grouping is applied: the header names none.
  if (!byConceptRange()) {
    line_.grouping = g.agrup_cpt_d.clipped();
    return Level::Benign;
  }
  // A build that fails carries its own message; it is shown, and Fatal is returned with
  // classification_ still empty.
  reports::SqlCriteriaBuild chosen = reports::sqlCriteriaFromQueue(accumulationsClassification());
  if (!chosen) {
    message(chosen.message, procedureName(), MessageIcon::Hand, buttons::kOk);
    return Level::Fatal;
  }
  classification_ = std::move(chosen.criteria);
  return Level::Benign;
}

// Three things grow side by side: where.sql with placeholders, where.params with their values, and
// shown with the values written as literals. The parameters are positional, so each new "?" needs
// its value appended in the same order, and the same condition belongs in shown.
reports::SqlStatement RptAcu685r::statement(data::Dialect dialect) const {
  const ModuleGlobals& g = glo();
  const dict::Globals& d = dict::glo();
  const std::string period = kAcuJoinedPeriod;
  const std::string first = periodKey(g.ano_d.str(), g.mes_d.str(), g.prd_d.str());
  auto literal = [dialect](const std::string& v) { return liquidation::sqlLiteral(v, dialect); };
  reports::SqlCondition where;
  where.sql = "ACU.TIPO = ? AND ACU.CLASE = ? AND " + period + " >= ? AND " + period + " <= ?";
  where.params = {d.tipo_nom.clipped(), d.clase_nom.clipped(), first, lastPeriod_};
  std::string shown = "ACU.TIPO = " + literal(d.tipo_nom.clipped()) +
                      " AND ACU.CLASE = " + literal(d.clase_nom.clipped()) + " AND " + period +
                      " >= " + literal(first) + " AND " + period + " <= " + literal(lastPeriod_);
  // Both branches narrow the concepts without joining, so an ACU row comes back once even if CAD
  // holds its concept twice.
  if (byConceptRange()) {
    where.sql += " AND ACU.CONCEPTO >= ? AND ACU.CONCEPTO <= ?";
    where.params.insert(where.params.end(), {g.cpt_d.clipped(), g.cpt_h.clipped()});
    shown += " AND ACU.CONCEPTO >= " + literal(g.cpt_d.clipped()) +
             " AND ACU.CONCEPTO <= " + literal(g.cpt_h.clipped());
    if (!classification_.empty()) {
      // The criteria are on EMP columns, hence the EXISTS tied to the row's employee. Its
      // placeholders come after the two concept limits, and so do its parameters.
      const reports::SqlCondition chosen = classification_.condition(dialect);
      const std::string employees =
          " AND EXISTS (SELECT 1 FROM EMP WHERE EMP.EMPLEADO = ACU.EMPLEADO AND ";
      where.sql += employees + chosen.sql + ")";
      where.params.insert(where.params.end(), chosen.params.begin(), chosen.params.end());
      shown += employees + classification_.filterText(dialect) + ")";
    }
  } else {
    where.sql += " AND ACU.CONCEPTO IN (SELECT CAD.CONCEPTO FROM CAD WHERE CAD.AGRUPACION = ?)";
    where.params.push_back(g.agrup_cpt_d.clipped());
    shown += " AND ACU.CONCEPTO IN (SELECT CAD.CONCEPTO FROM CAD WHERE CAD.AGRUPACION = " +
             literal(g.agrup_cpt_d.clipped()) + ")";
  }
  // With the concept first in the order, the rows of one concept arrive together whatever their
  // period or employee.
  return reports::selectStatement(dict::acuTable(), where, shown,
                                  {"ACU.CONCEPTO", "ACU.ANO", "ACU.MES", "ACU.PERIODO",
                                   "ACU.EMPLEADO"},
                                  dialect);
}

reports::SqlStatement RptAcu685r::ownStatement() {
  return statement(dict::database().dialect());
}

report::TakeResult RptAcu685r::takeRecord() {
  // Cleared before the first possible return, so a filtered row cannot inherit the flag of the row
  // printed before it.
  printed_ = false;
  const dict::Acu& a = dict::acu();
  // A row equal to lastPeriod_ passes; only later ones are dropped.
  if (periodKey(a.ano.str(), a.mes.str(), a.periodo.str()) > lastPeriod_)
    return report::TakeResult::Filtered;
  // The period is not looked up when the concept lookup has already refused the row.
  if (!readRowConcept() || !readRowPeriod()) return report::TakeResult::Filtered;
  noteRowInProgress();
  ConceptAmounts amounts;
  if (byConceptRange()) {
    // The sign "+" and the share 0 stand in for a grouping's, since no CAD row is read in this
    // mode.
    amounts = conceptAmounts(a.valor, "+", 0, dict::cpt().conceptKind.clipped());
  } else {
    if (!readGroupingRow(glo().agrup_cpt_d.clipped())) return report::TakeResult::Filtered;
    amounts = groupedAmounts();
  }
  line_.devenga = amounts.devenga;
  line_.deduce = amounts.deduce;
  line_.neto = amounts.neto;
  // Printing comes after the three amounts are set, because the layout takes them from line_.
  print(layouts::kAccumulationDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptAcu685r::fileLine() const {
  if (!printed_) return std::nullopt;
  const dict::Acu& a = dict::acu();
  report::FileLine l;
  // The numbers go out as text fields, already converted. Hours come straight from ACU, while the
  // amounts are those split in takeRecord().
  l.text(a.concepto.str())
      .text(dict::cpt().descripcion.str())
      .text(textFromNumber(a.horas))
      .text(textFromNumber(line_.devenga))
      .text(textFromNumber(line_.deduce))
      .text(textFromNumber(line_.neto));
  return l;
}

void zebAcu685r() {
  RptAcu685r r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEB:ACU685R", zebAcu685r);

}  // namespace qaru::accumulations
