/*
 * Configures the cost-history report for overtime and adds a second line per posting to the text
 * file, plus an export from the preview. Reading, grouping and printing stay in CostHistoryReport;
 * the overrides call it first and add to its result. The columns of both outputs are taken from
 * the shared HCC, CCO and CPT buffers and from line() at the moment a row is processed.
 */
#include "reports/accumulations/rpt_extras.hpp"

#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "layouts/qaru036.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"

namespace qaru::accumulations {

// The order suffix begins with a comma because it continues a list of fields.
RptExtras::RptExtras()
    : CostHistoryReport({.procedureName = "Zebo:RptExtras",
                         .layout = layouts::qaru036,
                         .geometry = layouts::kOvertimeGeometry,
                         .ownStatement = false,
                         .summary = false,
                         .periodsAlways = true,
                         .orderSuffix = ",cco:subgrupo"}) {}

reports::PreviewExportDef RptExtras::exportDef() const {
  // The getters keep this pointer, so the report must live as long as the export definition. The
  // others read the dictionary buffers when called, which gives the current row's values.
  const layouts::CostHistoryLine* l = &line();
  return {.procedureName = "Zebo:RptExtras",
          .title = "Reporte Horas Extras",
          .columns = {{"rpmto", "@s130", [l] { return Value(l->rmpto); }},
                      {"CENTRO DE COSTO", "@s20", [] { return Value(dict::cco().ccosto.str()); }},
                      {"CONCEPTO", "@s4", [] { return Value(dict::hcc().concepto.str()); }},
                      {"DESCRIPCION", "@s60", [] { return Value(dict::cpt().descripcion.str()); }},
                      {"SUBGRUPO", "@s2", [] { return Value(dict::cco().subgrupo.str()); }},
                      {"HORAS", "@n10.2", [] { return Value(dict::hcc().horas); }},
                      {"VALOR", "@n10.2", [] { return Value(dict::hcc().valor); }},
                      {"nro", "@n3", [l] { return Value(l->nro); }}},
          .bands = {layouts::kOvertimeDetail}};
}

reports::ReportDef RptExtras::setup() const {
  reports::ReportDef s = CostHistoryReport::setup();
  // The export is built when the preview asks for it, not during setup.
  s.previewExport = [this] { return std::make_unique<reports::PreviewExport>(exportDef()); };
  return s;
}

// The posting's first line, before the frame's own: its first field is left
// empty, where the history detail writes the period.
report::TakeResult RptExtras::takeRecord() {
  // The base runs first, as line().nro is read below and has to belong to this row.
  const report::TakeResult r = CostHistoryReport::takeRecord();
  const dict::Hcc& h = dict::hcc();
  report::FileLine first;
  first.text("")
      .text(h.concepto.str())
      .text(dict::cpt().descripcion.str())
      .text(textFromNumber(h.horas))
      .text(textFromNumber(h.valor))
      .plain(line().nro);
  addFileLine(first);
  return r;
}

std::optional<report::FileLine> RptExtras::fileLine() const {
  const dict::Hcc& h = dict::hcc();
  report::FileLine l;
  // Here the count comes first and the cost centre and subgroup are included, so the two lines of
  // a posting have different columns.
  l.number(line().nro)
      .text(dict::cco().ccosto.str())
      .text(h.concepto.str())
      .text(dict::cpt().descripcion.str())
      .text(dict::cco().subgrupo.str())
      .amount(h.horas)
      .amount(h.valor);
  return l;
}

void zeboRptExtras() {
  RptExtras r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTEXTRAS", zeboRptExtras);

}  // namespace qaru::accumulations
