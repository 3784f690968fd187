#include "host/menu_entries.hpp"

#include <set>

#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::host {
namespace {

struct KnownEntry {
  const char* procedure;
  const char* menu;
  const char* text;
};

// The entries of the module's menu layout, by the procedure each opens.
constexpr KnownEntry kKnown[] = {
    {"ZEBO:WININFCOL", "&Informes", "Informes &Columnarios"},
    {"ZEBO:WINAUMBON", "&Informes", "Aumentos y Bonificaciones del Personal"},
    {"ZEBO:WINPROYECCION", "&Informes", "Proyeccion de Pensiones"},
    {"ZEBO:WINSEGSOCIAL", "&Informes", "Seguridad Social"},
};

// Procedures other procedures call (choosers, forms, pick lists, breaks):
// not menu entries.
bool calledOnly(const std::string& name) {
  static const std::set<std::string> called = {
      "QARU:INIT",      "QARU:KILL",     "ZEBO:WINCLA",    "ZEBO:FRMQCL", "ZEB:WINCLA",
      "ZEBO:WINCLAHCC", "ZEBO:FRMQCLH",  "ZEBO:BRWEMPNOM", "ZEBO:ECIVIL", "ZEBO:SEXO",
      "ZEBO:BRWAGD",    "ZEBX:DISRMPTO", "ZEBO:DISRMPTO",  "ZEB:FRMQCL",  "ZEBO:WINCLASEGSOCIAL",
      "ZEBO:RPTINFCOLANT", "ZEBO:RPTSEGSOCIAL", "ZEBO:RPTAUMENTO", "ZEBO:RPTBONIFICACION", "ZEBO:RPTPROY",
      "ZEBO:RPTPRES", "ZEBO:RPTPRESND"};
  return called.count(name) != 0;
}

}  // namespace

std::vector<MenuEntry> moduleMenu() {
  std::vector<MenuEntry> out;
  std::set<std::string> placed;
  for (const KnownEntry& k : kKnown) {
    if (!exportedProcedures().find(k.procedure)) continue;
    out.push_back({k.procedure, k.menu, k.text});
    placed.insert(k.procedure);
  }
  for (const ExportedProcedure* p : exportedProcedures().all()) {
    std::string name = upper(p->name);
    if (placed.count(name) || calledOnly(name) || !p->procedure) continue;
    if (name.rfind("ZEBO:WIN", 0) != 0 && name.rfind("ZEBO:RPT", 0) != 0) continue;
    out.push_back({name, name.rfind("ZEBO:WIN", 0) == 0 ? "&Informes" : "&Reportes", p->name});
  }
  return out;
}

}  // namespace qaru::host
