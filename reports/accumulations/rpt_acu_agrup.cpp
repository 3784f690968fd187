/*
 * Prints the accumulations that belong to one concept grouping, one line per accepted row, read
 * through a view on ACU with EMP joined by its key. bind() gives expressions access to the
 * globals, the line's own values and both records. takeRecord() looks up the concept, the period
 * and the grouping row, and stores the resulting amounts in line_, which the layout, the bound
 * names and fileLine() share.
 */
#include "reports/accumulations/rpt_acu_agrup.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/accumulations/concept_rule.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::accumulations {

// Judges whatever row is in the shared ACU buffer, so it has to run after the row is loaded.
bool accumulationVisible() {
  return reports::recordVisible(dict::acu().empleado.str(), dict::acu().concepto.str(), 0, 1);
}

reports::ReportDef RptAcuAgrup::setup() const {
  reports::ReportDef s;
  s.procedureName = "Zebo:AcuAgrup";
  s.layout = [this] { return layouts::acuAgrupLayout(line_); };
  s.view.primary = &dict::acuTable();
  s.view.primaryBuffer = &dict::acu();
  s.view.joins = [] {
    return std::vector<data::ViewJoin>{
        data::throughKey(dict::empTable(), &dict::emp(), "EMP:EMPLLAVE", {"ACU:EMPLEADO"})};
  };
  s.relations = dict::definedTables(
      {"ARE", "REL", "CPR", "NOM", "CPT", "CAD", "OFI", "RSI", "WAD", "CCO"});
  s.geometry = layouts::kAcuAgrupGeometry;
  s.recordSteps = {accumulationVisible};
  return s;
}

void RptAcuAgrup::bind(expr::Binder& binder) {
  // The names that come back are left for the report to bind. They are bound to the address of a
  // line_ field, so an expression sees the value of the row being printed.
  for (const std::string& name : bindModuleNames(
           binder, {"glo:cpt_d", "glo:cpt_h", "GLO:TIPO_NOM", "GLO:CLASE_NOM", "glo:ano_d",
                    "glo:mes_d", "glo:prd_d", "glo:ano_h", "glo:mes_h", "glo:Prd_h",
                    "glo:agrup_cpt_d", "glo:apenmb", "GLO:QCL", "GLO:CAMRPMTO", "GLO:RPMTO",
                    "GLO:DESCPMTO", "loc:nro", "loc:devenga", "loc:deduce", "loc:neto"})) {
    const std::string n = lower(name);
    if (n == "loc:nro")
      binder.bind(name, &line_.nro);
    else if (n == "loc:devenga")
      binder.bind(name, &line_.devenga);
    else if (n == "loc:deduce")
      binder.bind(name, &line_.deduce);
    else if (n == "loc:neto")
      binder.bind(name, &line_.neto);
  }
  // The view's tables, so the window's filter and order may name their fields.
  binder.bindRecord(dict::acuRef());
  binder.bindRecord(dict::empRef());
}

Level RptAcuAgrup::prepare() {
  line_ = {};
  line_.grouping = glo().agrup_cpt_d.clipped();
  printed_ = false;
  // Forgets the group of an earlier run, so the first row is not compared with it.
  groupBreak_.reset();
  return Level::Benign;
}

report::TakeResult RptAcuAgrup::takeRecord() {
  // Must precede the filters: fileLine() would otherwise write a line for a refused row.
  printed_ = false;
  if (!readRowConcept() || !readRowPeriod()) return report::TakeResult::Filtered;
  reports::employeeNameLine();
  // Only the concepts of the grouping are printed.
  if (!readGroupingRow(glo().agrup_cpt_d.clipped())) return report::TakeResult::Filtered;
  // groupedAmounts() takes no arguments and works from the current records, so the grouping row
  // has to be read first.
  const ConceptAmounts a = groupedAmounts();
  line_.devenga = a.devenga;
  line_.deduce = a.deduce;
  line_.neto = a.neto;
  // A constant 1 per line makes a sum over loc:nro a count of lines.
  line_.nro = 1;
  reports::showProgressText(glo().apenmb.clipped());
  // Applied after every filter and before printing: a refused row does not touch the break, and
  // the detail prints under its own group.
  groupBreak_.apply();
  print(layouts::kAccumulationDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptAcuAgrup::fileLine() const {
  if (!printed_) return std::nullopt;
  const dict::Acu& a = dict::acu();
  const dict::Cpr& p = dict::cpr();
  report::FileLine l;
  // Month and period come from the CPR record that takeRecord() looked up, and are written as
  // numbers, so "02" becomes 2.
  l.text(a.ano.str())
      .number(numberFromText(p.mes.str()))
      .number(numberFromText(p.periodo.str()))
      .date(p.f_ini)
      .date(p.f_fin)
      .text(a.empleado.str())
      .amount(a.horas)
      .number(line_.devenga)
      .number(line_.deduce)
      .number(line_.neto)
      .text(glo().apenmb.str());
  return l;
}

void RptAcuAgrup::openReport(report::ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, layouts::kAccumulationGroupFooter);
}

void zeboAcuAgrup() {
  RptAcuAgrup r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:ACUAGRUP", zeboAcuAgrup);

}  // namespace qaru::accumulations
