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

// The menus, in the order the menu bar shows them, as a payroll user looks
// for the reports: by what they are about.
constexpr const char* kSalary = "&Salarios";
constexpr const char* kPersonnel = "&Personal";
constexpr const char* kStatistics = "&Estadísticas";
constexpr const char* kAccumulations = "&Acumulados";
constexpr const char* kBenefits = "Prestaciones y &Bancos";
// A registered window the host does not know yet.
constexpr const char* kOthers = "&Otros";

// Every window of the module, by the procedure it opens, under its menu. The
// columnar, increases and pension entries are those of the module's menu
// layout; the others are the windows' own titles, except where a title names
// only the window's first step ("Seleccionar Fechas ", "Seleccione Campo de
// Clasificación", "Parámetros para ...") or is another window's ("Información
// General del Personal" on the children listing): those entries say what the
// window lists, so that no two read alike.
constexpr KnownEntry kKnown[] = {
    {"ZEBO:WININFCOL", kSalary, "Informes &Columnarios"},
    // Exported without a caller in the module: the host offers it itself.
    {"ZEBO:RPTINFCOLSAL", kSalary, "Informe Columnario por &Salario...", true},
    {"ZEBO:WINSAL", kSalary, "&Informe Salarial"},
    {"ZEBO:WINTOPESAL", kSalary, "&Topes Salariales"},
    {"ZEBO:WINAUMBON", kSalary, "&Aumentos y Bonificaciones del Personal"},
    {"ZEBO:WINPRESUPUESTO", kSalary, "Información para el &Presupuesto"},
    {"ZEBO:WINPROYECCION", kSalary, "P&royeccion de Pensiones"},
    {"ZEBO:WINSEGSOCIAL", kSalary, "Se&guridad Social"},
    {"ZEBO:WINCOMFAMA", kSalary, "Co&mfama"},

    {"ZEBO:WINGENERAL", kPersonnel, "Información &General del Personal"},
    {"ZEBO:WINLABEL", kPersonnel, "&Label de Empleados"},
    {"ZEBO:WINOGR", kPersonnel, "&Agrupaciones de los empleados"},
    {"ZEBO:WINPACTCOLEC", kPersonnel, "&Pacto Colectivo"},
    {"ZEBO:WINNROHIJOS", kPersonnel, "Personal por Nro de &Hijos"},

    {"ZEBO:WINNROEMPLEADOS", kStatistics, "&Numero de Empleados por Campo"},
    {"ZEBO:WINRANGOANOS", kStatistics, "Empleados por &Rango de Años"},
    {"ZEBO:WINPERACT", kStatistics, "&Estado del Personal"},

    {"ZEBO:WINACU", kAccumulations, "&Acumulados por Agrupación de Conceptos"},
    {"ZEBO:WINEMPACU18", kAccumulations, "&Empleados con Conceptos Acumulados"},
    {"ZEBO:WINHCC", kAccumulations, "Histórico de &Centro de Costos"},
    {"ZEBO:WINEXTRAS", kAccumulations, "&Horas Extras"},

    {"ZEBO:WINCES", kBenefits, "&Cesantías"},
    {"ZEBO:WINASOEP", kBenefits, "&Asociaciones de Empleados"},
    {"ZEBO:WINBCO", kBenefits, "Información &Bancaria"},
};

}  // namespace

// Procedures other procedures call (choosers, forms, pick lists, breaks):
// not menu entries.
bool calledByTheModule(const std::string& name) {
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
  return called.count(upper(name)) != 0;
}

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
    if (placed.count(name) || calledByTheModule(name) || !p->procedure) continue;
    if (name.rfind("ZEBO:WIN", 0) != 0 && name.rfind("ZEBO:RPT", 0) != 0) continue;
    out.push_back({name, kOthers, p->name, {}});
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
