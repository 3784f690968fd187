/*
 * Supplies the output side of the general active staff listing: the layout, the file line and the
 * preview export. The record loop, the salary and the cost centre text come from
 * ActiveStaffReport, whose employeeValues hook is left at its empty default. Values come partly
 * from line_ and partly from the global EMP and HSL buffers, so they belong together only while
 * the employee's record is current.
 */
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "reports/statistics/status/rpt_active_staff.hpp"

namespace qaru::statistics {

namespace {
constexpr const char* kProcedure = "Zebo:RptPerActivoGen";
}  // namespace

reports::ReportDef RptPerActivoGen::setup() const {
  reports::ReportDef s = statusDef(
      kProcedure, [this] { return layouts::qaru070(line_); }, layouts::kActiveStaffGeometry,
      relations());
  // Setting this factory is what gives this report its preview export. It captures this, so it
  // must not be called after the report is gone.
  s.previewExport = [this] { return std::make_unique<reports::PreviewExport>(exportDef()); };
  return s;
}

std::optional<report::FileLine> RptPerActivoGen::fileLine() const {
  // Nothing is written unless takeRecord finished printing the employee. The ten fields follow the
  // column order of exportDef, so a column added to one belongs in the other at the same place.
  if (!printed_) return std::nullopt;
  const dict::Globals& g = dict::glo();
  const dict::Emp& e = dict::emp();
  report::FileLine l;
  l.text(g.camrpmto.str())
      .text(g.rpmto.str())
      .text(g.descpmto.str())
      .text(e.empleado.str())
      .text(glo().apenmb.str())
      .text(line_.cco)
      .text(e.tp_contr.str())
      .date(e.f_antiguedad)
      .number(dict::hsl().salario)
      .number(line_.salario);
  return l;
}

// The ten columns of "Exportacion", from the values the line printed.
reports::PreviewExportDef RptPerActivoGen::exportDef() const {
  const layouts::ActiveStaffLine* l = &line_;
  const dict::Globals* g = &dict::glo();
  return {.procedureName = kProcedure,
          .title = "Reporte Personal Activo General",
          .columns = {{"Calsificacion", "@S20", [g] { return Value(g->camrpmto.str()); }},
                      {"Clasificacion", "@s20", [g] { return Value(g->rpmto.str()); }},
                      {"Descripcion", "@S255", [g] { return Value(g->descpmto.str()); }},
                      {"EMPLEADO", "@s20", [] { return Value(dict::emp().empleado.str()); }},
                      {"NOMBRE", "@S20", [] { return Value(glo().apenmb.str()); }},
                      {"CENTRO DE COSTO", "@s37", [l] { return Value(l->cco); }},
                      {"TIPO DE CONTRATO", "@s2", [] { return Value(dict::emp().tp_contr.str()); }},
                      {"F_ANTIGUEDAD", "@d6.",
                       [] { return Value(static_cast<double>(dict::emp().f_antiguedad)); }},
                      {"SALARIO PERIODICO", "@n11", [] { return Value(dict::hsl().salario); }},
                      {"SALARIO MENSUAL", "@n12.2", [l] { return Value(l->salario); }}},
          .bands = {}};
}

void zeboRptPerActivoGen() {
  RptPerActivoGen r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTPERACTIVOGEN", zeboRptPerActivoGen);

}  // namespace qaru::statistics
