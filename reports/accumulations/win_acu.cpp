/*
 * Runs the window that asks for an accumulations report by concept grouping or by concept range,
 * together with the payroll and period block. Accepted controls go to the block first, and only
 * what it leaves reaches the window's own code. The report button checks the input, refills the
 * shared classification queue and hands the chooser chain two callbacks: one writes the base order
 * and filter, the other runs the report of the chosen kind. What was entered travels in the module
 * and dictionary globals, not in arguments, so those must be up to date before the chain starts.
 */
#include "reports/accumulations/win_acu.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/classification_chooser.hpp"
#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "frame/procedure_call.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/keys.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/accumulations_window.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "reports/accumulations/rpt_acu_685r.hpp"
#include "reports/accumulations/rpt_acu_agrup.hpp"

namespace qaru::accumulations {

namespace {

constexpr const char* kGrouping[] = {"?GLO:AGRUP_CPT_D:PROMPT", "?GLO:AGRUP_CPT_D", "?CallLookup"};
constexpr const char* kConcepts[] = {"?GLO:CPT_D:PROMPT", "?GLO:CPT_D", "?CallLookup:3",
                                     "?GLO:CPT_H", "?CallLookup:4"};

// One row can name several fields separated by a comma, as "Nomina" does with type and class.
constexpr criteria::CatalogRow kClassification[] = {
    {"Empleado", "acu:empleado"},
    {"Nomina", "Emp:tipo_nom,Emp:clase_nom"},
    {"Relacion Laboral", "Emp:Rel_Laboral"},
    {"Relacion Sindical", "Emp:Rel_Sindical"},
    {"Area", "Emp:Area"},
    {"Departamento", "Emp:Dpto"},
    {"Centro Costo", "Emp:Ccosto"},
    {"Oficio", "Emp:Oficio"},
    {"Ubicacion", "Emp:Ubicacion"},
    {"Grupo", "Emp:Grupo"},
    {"Subgrupo", "Emp:SubGrupo"}};

ParameterWindowDef winAcuDef() {
  ModuleGlobals& g = glo();
  ParameterWindowDef s;
  s.procedureName = "zebo:WinAcu";
  s.layout = &layouts::accumulationsWindow();
  s.uses = {{"?GLO:AGRUP_CPT_D", bind(g.agrup_cpt_d)},
            {"?GLO:TIPO_INF", bind(g.tipo_inf)},
            {"?GLO:CPT_D", bind(g.cpt_d)},
            {"?GLO:CPT_H", bind(g.cpt_h)}};
  // Must follow the assignment to the list above, which would discard entries appended earlier;
  // the lookups below keep the same order.
  appendBlockUses(s.uses);
  s.rightsControls = {"?glo:agrup_cpt_d", "?CallLookup", "?CallLookup:2", "?GLO:CLASE_NOM",
                      "?GLO:TIPO_NOM",    "?glo:ano_d",  "?glo:mes_d",    "?glo:prd_d",
                      "?CallLookup:5",    "?Button6",    "?Close",        "?glo:Prd_h",
                      "?CallLookup:6",    "?glo:cpt_d",  "?CallLookup:3", "?glo:cpt_h",
                      "?CallLookup:4",    "?glo:ano_h",  "?glo:mes_h"};
  s.closeButtons = {{"?Close", Response::Cancelled}};
  // Closed, the window sends the person back to the host's "&Informes" menu.
  s.keyAtClose = keys::alt('i');
  s.tables = {"ACU", "AGC", "NOM", "EMP", "CPR", "CAD", "CPT"};
  const std::function<void()> conceptLookup = procedureCall("RB5:SLCCPT");
  // These numbers are the ones the lookup fields below refer to; both ends of the concept range, 3
  // and 4, open the same procedure.
  s.lookups = {{1, procedureCall("RB5:BRWAGC")}, {3, conceptLookup}, {4, conceptLookup}};
  appendBlockLookups(s.lookups, winAcuMembers());
  s.lookupFields = {{"?GLO:AGRUP_CPT_D", "?CallLookup", "AGC", "AGC:AGCLLAVE", 1, false},
                    {"?GLO:CPT_D", "?CallLookup:3", "CPT", "CPT:CPTLLAVE", 3, false},
                    {"?GLO:CPT_H", "?CallLookup:4", "CPT", "CPT:CPTLLAVE", 4, false}};
  return s;
}

void refusal(const std::string& text) {
  message(text, "", MessageIcon::Question, buttons::kOk);
}

// The window's own part of the filter and order, before the chosen rows'.
criteria::BuildResult baseCriteria() {
  // Both globals are overwritten, so nothing from an earlier report stays in them. The concept
  // limits join the filter only for the report by concepts.
  dict::Globals& d = dict::glo();
  d.orden = kAccumulationsOrder;
  std::string filter = kAccumulationsFilter;
  if (equalTextNoCase(glo().tipo_inf.clipped(), kByConcepts)) filter += kConceptRangeFilter;
  d.filtrado = filter;
  return {};
}

// A kind that matches neither constant runs nothing.
void runReportOfKind() {
  const std::string kind = glo().tipo_inf.clipped();
  if (equalTextNoCase(kind, kByGrouping))
    zeboAcuAgrup();
  else if (equalTextNoCase(kind, kByConcepts))
    zebAcu685r();
}

}  // namespace

std::span<const criteria::CatalogRow> accumulationsClassification() {
  return kClassification;
}

// Reads forward from the grouping's lowest key and stops at the first row of another grouping, so
// it relies on the key keeping a grouping's rows together. Rows with a blank concept don't count:
// G1 with one blank row gives false, and a second row holding 001 makes it true. The shared CAD
// buffer is left on the last row read.
bool groupingHasConcepts(const std::string& grouping) {
  data::FileManager& cad = dict::fileOf("CAD");
  // Clearing comes before the grouping is set, or it would wipe the value just assigned.
  cad.clearLowest();
  dict::cad().agrupacion = grouping;
  cad.set("CAD:CADLLAVE");
  while (cad.next()) {
    if (dict::cad().agrupacion.clipped() != clip(grouping)) return false;
    if (!dict::cad().concepto.empty()) return true;
  }
  return false;
}

WinAcu::WinAcu() : ParameterWindow(winAcuDef()), block_(*this, winAcuMembers()) {}

void WinAcu::askDefaults() {
  // Set before the calls below, because visibility() picks the controls to show from it.
  glo().tipo_inf = kByGrouping;
  // The window has no page-break choice: its reports never break pages on
  // a choice another window left.
  glo().salto = 0;
  win().display();
  visibility();
}

void WinAcu::setUp() {
  block_.opened();
}

// Shows the controls of the chosen kind and hides the other's. A control the user's rights hide
// stays hidden under both kinds, so switching kind can't bring it back.
void WinAcu::visibility() {
  Window& w = win();
  const bool byGrouping = glo().tipo_inf.clipped() == kByGrouping;
  for (const char* c : kGrouping) {
    if (byGrouping && !hiddenByRights(c))
      w.unhide(c);
    else
      w.hide(c);
  }
  for (const char* c : kConcepts) {
    if (!byGrouping && !hiddenByRights(c))
      w.unhide(c);
    else
      w.hide(c);
  }
  w.display();
}

Level WinAcu::takeAccepted(Level level) {
  // A result from the block ends the handling here; the window's own controls are compared only
  // when it returns none.
  if (auto handled = block_.takeAccepted()) return *handled;
  Window& w = win();
  const int control = field();
  if (control == w.number("?GLO:TIPO_INF")) {
    visibility();
  } else if (control == w.number("?Button6")) {
    return report();
  }
  return level;
}

// Each failed check returns before the queue is touched, so a refusal leaves the chooser unopened.
// The check for the chosen kind comes first, the block's last.
Level WinAcu::report() {
  Window& w = win();
  ModuleGlobals& g = glo();
  // The checks below read the globals, not the controls.
  w.update();
  if (equalTextNoCase(g.tipo_inf.clipped(), kByGrouping)) {
    if (!groupingHasConcepts(g.agrup_cpt_d.clipped())) {
      refusal(" Agrupacion " + g.agrup_cpt_d.clipped() + " sin conceptos ");
      w.select("?GLO:AGRUP_CPT_D");
      return Level::Notify;
    }
  } else if (g.cpt_d.empty() || g.cpt_h.empty()) {
    refusal(" Conceptos no definido");
    w.select("?GLO:CPT_D");
    return Level::Notify;
  }
  // The block shows its own message; a range from 2024/01/02 to 2023/12/01, for example, is
  // refused here.
  if (!block_.readyForReport()) return Level::Notify;
  w.display();
  Queue<QclRecord>& q = dict::glo().qcl;
  // The queue is shared with other windows; without emptying it, each press would add the catalog
  // again below the old rows and their choices.
  q.free();
  criteria::addCatalog(q, accumulationsClassification());
  criteria::ChainDef chain;
  chain.emptiesFilter = true;
  // Passed as a function for the chain to call, like the report below; neither runs at this point.
  chain.preparation = baseCriteria;
  chain.salaryJoin = false;
  chain.report = runReportOfKind;
  keepResponse(criteria::windowCriteriaChain(chain, criteria::zeboWincla));
  Reset(true);
  return Level::Benign;
}

void zeboWinAcu() {
  runWindowProcedure<WinAcu>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINACU", zeboWinAcu);

}  // namespace qaru::accumulations
