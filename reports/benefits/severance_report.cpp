/*
 * Reports severance liquidations, one printed line and one file line each, in two kinds that share
 * selection and numbering but differ in columns and in one computed amount. The view loads each
 * record into the CES buffer, joined to its employee, and the other methods read it from there.
 * Preparing a run clears the line, the numbering and the groups and completes the sort order.
 * Taking a record then filters it, fills line_ and prints it. The file line depends on that step
 * having just run, since it reads both line_ and the flag saying that the record was printed.
 */
#include "reports/benefits/severance_report.hpp"

#include <cmath>

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/benefit_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::benefits {

// With factors 1000000 and 730, a balance of 500000 and a deduction of 100000, the result is
// 2000000 - 500000 - 100000 = 1400000. A negative balance raises the result.
double realPayments(double factorA, double factorB, double balance, double deduction) {
  return factorA * factorB / 365.0 - balance - deduction;
}

bool severanceSelected() {
  const dict::Ces& c = dict::ces();
  const ModuleGlobals& g = glo();
  // A type other than "C" counts as partial and is dropped here, before its status is looked at.
  if (c.severanceType.clipped() != "C" && g.parciales == 0) return false;
  const std::string kind = g.informacion.clipped();
  const std::string status = c.severancePaymentStatus.clipped();
  if (kind == "Pagadas") return status == "3";
  // The credit choice wants a blank status; the other named choices each want one code.
  if (kind == "Crédito") return status.empty();
  if (kind == "Contado") return status == "1";
  if (kind == "A pagar") return status == "2";
  // Any other choice, an empty one included, sets no condition on the status.
  return true;
}

SeveranceReport::SeveranceReport(SeveranceKind kind) : kind_(kind) {}

reports::ReportDef SeveranceReport::setup() const {
  reports::ReportDef s;
  const bool balance = kind_ == SeveranceKind::Balance;
  s.procedureName = balance ? "Zebo:RptSaldoCes" : "Zebo:RptCalActCes";
  // The lambda keeps this, so the report must outlive the layout definition; balance is copied
  // because it is local to setup.
  s.layout = [this, balance] {
    return balance ? layouts::qaru039(line_) : layouts::qaru040(line_);
  };
  s.view.primary = &dict::cesTable();
  // The same buffer that severanceSelected, takeRecord and fileLine read through dict::ces().
  s.view.primaryBuffer = &dict::ces();
  s.view.joins = [] {
    return std::vector<data::ViewJoin>{
        data::throughKey(dict::empTable(), &dict::emp(), "EMP:EMPLLAVE", {"CES:EMPLEADO"})};
  };
  s.view.sortKey = "CES:CESLLAVE";
  s.relations = dict::definedTables(
      {"ARE", "BCO", "CCO", "CIU", "DPT", "HOR", "REL", "TUR", "CPR", "OFI", "RSI", "NOM"});
  s.geometry = layouts::kSeveranceGeometry;
  // A liquidation of an employee the user may not see is left out of the
  // whole run, its ".kwt" line included.
  s.recordSteps = {reports::employeeVisibility([] { return dict::ces().empleado.str(); })};
  return s;
}

void SeveranceReport::bind(expr::Binder& binder) {
  for (const std::string& name : bindModuleNames(
           binder, {"GLO:TIPO_NOM", "GLO:CLASE_NOM", "glo:apenmb", "glo:salto", "GLO:ORDEN",
                    "GLO:CAMRPMTO", "glo:f_d", "glo:f_h", "GLO:RPMTO", "GLO:DESCPMTO", "glo:fec_d",
                    "glo:parciales", "glo:Informacion", "glo:fec_h", "glo:tipo_inf",
                    "loc:string99", "loc:csc", "loc:nro", "loc:filter", "loc:intereses",
                    "loc:cesantias", "loc:pagosre", "GLO:QCL"})) {
    // Lowered because the list above mixes cases while the comparisons below are in lower case.
    const std::string n = lower(name);
    // Numbers are bound by address into line_, so an expression reads the current line's value.
    // For the balance kind loc:pagosre matches no branch.
    if (n == "loc:csc")
      binder.bind(name, &line_.csc);
    else if (n == "loc:nro")
      binder.bind(name, &line_.nro);
    else if (n == "loc:intereses")
      binder.bind(name, &line_.intereses);
    else if (n == "loc:cesantias")
      binder.bind(name, &line_.cesantias);
    else if (n == "loc:pagosre" && kind_ == SeveranceKind::Actuarial)
      binder.bind(name, &line_.pagosre);
    else if (n == "loc:string99" || n == "loc:filter")
      binder.bind(name, expr::Getter([] { return Value(std::string()); }));
  }
  // The view's tables, so the window's filter and order may name their fields.
  binder.bindRecord(dict::cesRef());
  binder.bindRecord(dict::empRef());
}

// ReportAsk, and the report's own sort fields after the chosen ones.
Level SeveranceReport::prepare() {
  // Also restarts the consecutive number, which takeRecord raises before printing.
  line_ = {};
  printed_ = false;
  groupBreak_.reset();
  const char* ownKind = kind_ == SeveranceKind::Balance ? "Saldo Cesantias" : "Calculo Act. Ces.";
  const std::string own =
      glo().tipo_inf.clipped() == ownKind ? "ces:f_liq, ces:empleado" : "emp:apellido,emp:nombre";
  CString<10040>& order = dict::glo().orden;
  // An order of "Emp:Area" becomes "Emp:Area,emp:apellido,emp:nombre" unless the window chose this
  // report's own kind. The result goes back into the shared order, where the next run finds it
  // unless the caller sets it anew.
  order = order.empty() ? own : order.clipped() + "," + own;
  return Level::Benign;
}

report::TakeResult SeveranceReport::takeRecord() {
  // Cleared before the filter, so a rejected record leaves no file line behind from the one before
  // it.
  printed_ = false;
  if (!severanceSelected()) return report::TakeResult::Filtered;
  const dict::Ces& c = dict::ces();
  line_.nro = 1;
  // Raised only after the selection, so rejected records leave no gap in the numbering.
  ++line_.csc;
  if (kind_ == SeveranceKind::Actuarial)
    line_.pagosre = realPayments(c.severanceFactorA, c.severanceFactorB, c.ces_con,
                                 c.severanceDeduction);
  reports::employeeNameLine();
  // Printed without its sign, while the real payments above and the file line use the stored
  // signed balance.
  line_.cesantias = std::fabs(c.ces_con);
  if (kind_ == SeveranceKind::Balance) line_.intereses = std::fabs(c.int_con);
  // Reached only by selected records, so a rejected one cannot open or close a group.
  groupBreak_.apply();
  print(layouts::kSeveranceDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> SeveranceReport::fileLine() const {
  if (!printed_) return std::nullopt;
  const dict::Ces& c = dict::ces();
  report::FileLine l;
  // Takes the balance from the buffer and not from line_, which holds only its absolute value.
  l.text(c.empleado.str()).number(c.ces_con).text(glo().apenmb.str()).number(line_.nro);
  if (kind_ == SeveranceKind::Balance) {
    l.date(c.f_liq).number(line_.csc).number(c.int_con);
  } else {
    l.amount(line_.pagosre)
        .text(dict::emp().sexo.str())
        .date(dict::emp().f_antiguedad)
        .date(c.f_liq)
        .number(line_.csc);
  }
  return l;
}

void SeveranceReport::openReport(report::ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, layouts::kSeveranceGroupFooter);
}

}  // namespace qaru::benefits
