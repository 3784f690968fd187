#include "host/menu_entries.hpp"

#include <set>

#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/window_manager.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru::host {
namespace {

struct KnownEntry {
  const char* procedure;
  const char* menu;
  const char* text;
  bool columnarCriteria = false;  // a report called without its window
};

// The columnar definitions lookup, as the columnar window calls it.
bool lookUpDefinition() {
  const ExportedProcedure* lookup = exportedProcedures().find("RB5:SLCLGJCOL");
  if (!lookup || !lookup->procedure) {
    message("El procedimiento RB5:SLCLGJCOL no está disponible", "QARU", MessageIcon::Exclamation);
    return false;
  }
  dict::lgj() = {};
  requests().globalRequest = Request::Select;
  requests().globalResponse = Response::Cancelled;
  lookup->procedure();
  return requests().globalResponse == Response::Completed;
}

// The entries of the module's menu layout, by the procedure each opens.
constexpr KnownEntry kKnown[] = {
    {"ZEBO:WININFCOL", "&Informes", "Informes &Columnarios"},
    {"ZEBO:WINPRESUPUESTO", "&Informes", "Información para el Presupuesto"},
    {"ZEBO:WINAUMBON", "&Informes", "Aumentos y Bonificaciones del Personal"},
    {"ZEBO:WINPROYECCION", "&Informes", "Proyeccion de Pensiones"},
    {"ZEBO:WINSEGSOCIAL", "&Informes", "Seguridad Social"},
    {"ZEBO:WINNROEMPLEADOS", "&Estadisticas", "Numero de Empleados por Campo"},
    {"ZEBO:WINRANGOANOS", "&Estadisticas", "Empleados por Rango de Años"},
    {"ZEBO:WINPERACT", "&Estadisticas", "Estado del Personal"},
    {"ZEBO:WINCES", "&Informes", "Cesantías"},
    {"ZEBO:WINBCO", "&Informes", "Información Bancaria"},
    {"ZEBO:WINNROHIJOS", "&Informes", "Personal por Nro de Hijos"},
    // Exported without a caller in the module: the host offers it itself.
    {"ZEBO:RPTINFCOLSAL", "&Reportes", "Informe Columnario por &Salario...", true},
    {"ZEBO:WINASOEP", "&Informes", "Asociaciones de Empleados"},
    {"ZEBO:WINGENERAL", "&Informes", "Información General del Personal"},
    {"ZEBO:WINLABEL", "&Informes", "Label de Empleados"},
    {"ZEBO:WINPACTCOLEC", "&Informes", "Pacto Colectivo"},
    {"ZEBO:WINOGR", "&Informes", "Agrupaciones de los empleados"},
    {"ZEBO:WINTOPESAL", "&Informes", "Topes Salariales"},
    {"ZEBO:WINSAL", "&Informes", "Informe Salarial"},
    {"ZEBO:WINCOMFAMA", "&Informes", "Comfama"},
    {"ZEBO:WINACU", "&Informes", "Acumulados por Agrupación de Conceptos"},
    {"ZEBO:WINHCC", "&Informes", "Histórico de Centro de Costos"},
    {"ZEBO:WINEMPACU18", "&Informes", "Empleados con Conceptos Acumulados"},
    {"ZEBO:WINEXTRAS", "&Informes", "Horas Extras"},
};

// Procedures other procedures call (choosers, forms, pick lists, breaks):
// not menu entries.
bool calledOnly(const std::string& name) {
  static const std::set<std::string> called = {
      "QARU:INIT",      "QARU:KILL",     "ZEBO:WINCLA",    "ZEBO:FRMQCL", "ZEB:WINCLA",
      "ZEBO:WINCLAHCC", "ZEBO:FRMQCLH",  "ZEBO:BRWEMPNOM", "ZEBO:ECIVIL", "ZEBO:SEXO",
      "ZEBO:BRWAGD",    "ZEBX:DISRMPTO", "ZEBO:DISRMPTO",  "ZEB:FRMQCL",  "ZEBO:WINCLASEGSOCIAL",
      "ZEBO:RPTINFCOLANT", "ZEBO:RPTSEGSOCIAL", "ZEBO:RPTAUMENTO", "ZEBO:RPTBONIFICACION", "ZEBO:RPTPROY",
      "ZEBO:RPTPRES", "ZEBO:RPTPRESND", "ZEBO:WINCLASE", "ZEBO:RPTNROEMP",
      "ZEBO:RPTRANANOS", "ZEBO:RPTRANANOSDET", "ZEBO:RPTRANANOSRES",
      "ZEBO:RPTNROEMPND", "ZEBO:RPTNROEMPANOS", "ZEBO:RPTNROEMPANOSND",
      "ZEBO:RPTASODEF", "ZEBO:RPTASO", "ZEBO:RPTGENERAL", "ZEBO:RPTGENERALND",
      "ZEBO:RPTPERACTIVO", "ZEBO:RPTPERACTIVOGEN", "ZEBO:RPTPERACTIVOAVAC", "ZEBO:RPTPERACTIVOIR",
      "ZEBO:RPTSALDOCES", "ZEBO:RPTCALACTCES", "ZEBO:RPTNROHIJOS", "ZEBO:RPTNROHIJOSND",
      "ZEBO:RPTLABEL", "ZEBO:RPTLABELND", "ZEBO:RPTPACTO", "ZEBO:RPTPACTOND",
      "ZEBO:RPTOGRSAL", "ZEBO:RPTOGRPER", "ZEBO:RPTOGREMP",
      "ZEBO:RPTTOPESAL", "ZEBO:RPTTOPESALND", "ZEBO:MODELO", "ZEBO:RPTCOMFAMA",
      "ZEBO:RPTHCCAMB", "ZEBO:RPTHCCDET", "ZEBO:RPTHCCRES",
      "ZEBO:WINCLABCO", "ZEBO:FRMQCLBCO", "ZEBO:RPTCUENTAS", "ZEBO:RPTCHEQUES",
      "ZEBO:ACUAGRUP", "ZEB:ACU685R", "ZEBO:RPTEMPACU18", "ZEBO:RPTEXTRAS"};
  return called.count(name) != 0;
}

}  // namespace

std::vector<MenuEntry> moduleMenu() {
  std::vector<MenuEntry> out;
  std::set<std::string> placed;
  for (const KnownEntry& k : kKnown) {
    if (!exportedProcedures().find(k.procedure)) continue;
    MenuEntry e{k.procedure, k.menu, k.text, {}};
    if (k.columnarCriteria) e.prepare = [] { return directColumnarCriteria(lookUpDefinition); };
    out.push_back(std::move(e));
    placed.insert(k.procedure);
  }
  for (const ExportedProcedure* p : exportedProcedures().all()) {
    std::string name = upper(p->name);
    if (placed.count(name) || calledOnly(name) || !p->procedure) continue;
    if (name.rfind("ZEBO:WIN", 0) != 0 && name.rfind("ZEBO:RPT", 0) != 0) continue;
    out.push_back({name, name.rfind("ZEBO:WIN", 0) == 0 ? "&Informes" : "&Reportes", p->name, {}});
  }
  return out;
}

bool directColumnarCriteria(const std::function<bool()>& chooseDefinition) {
  if (!chooseDefinition || !chooseDefinition()) return false;
  dict::Lgj& l = dict::lgj();
  const std::string code = l.columnarReportCode.clipped();
  if (code.empty()) return false;
  l = {};
  l.columnarReportCode = code;
  dict::fileOf(dict::lgjTable()).fetch("LGJLLAVE");
  dict::Globals& d = dict::glo();
  glo().informe = code;
  d.filtrado = l.columnarReportFilter.clipped();
  d.orden = l.columnarReportOrder.clipped();
  d.qcl.free();
  d.e_d = "";
  d.e_h = "";
  return true;
}

}  // namespace qaru::host
