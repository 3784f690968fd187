/*
 * Lists accumulated concepts by employee inside the groups of a chosen classification, from one
 * statement that joins ACU and EMP. prepare() empties the shared buffers and turns the chooser's
 * queue into classification_, which statement() then uses both to filter and to order. The break
 * on groups depends on that order, since it sees one row at a time. Each row that passes the
 * record steps is printed by takeRecord() and written by fileLine().
 */
#include "reports/accumulations/rpt_emp_acu18.hpp"

#include <vector>

#include "criteria/grouping_break.hpp"
#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/data/record_io.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/sql_text.hpp"
#include "reports/accumulations/concept_rule.hpp"
#include "reports/accumulations/payroll_period_block.hpp"
#include "reports/accumulations/rpt_acu_agrup.hpp"
#include "reports/common/own_sql_loop.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::accumulations {

// Copies the catalogue without the rows whose campo begins with "hsl:" in any case. The copy is
// made on the first call and kept for the life of the program, so the returned span stays valid,
// and a later change of the catalogue would not show in it.
std::span<const criteria::CatalogRow> empAcu18Classification() {
  static const std::vector<criteria::CatalogRow> rows = [] {
    std::vector<criteria::CatalogRow> out;
    // rfind with position 0 can match only at the start of the text: 0 means the prefix is there,
    // and any other result keeps the row.
    for (const criteria::CatalogRow& r : criteria::classificationCatalog())
      if (lower(std::string(r.campo)).rfind("hsl:", 0) != 0) out.push_back(r);
    return out;
  }();
  return rows;
}

reports::ReportDef RptEmpAcu18::setup() const {
  reports::ReportDef s;
  s.procedureName = "Zebo:RptEmpAcu18";
  s.layout = [this] { return layouts::qaru082(line_); };
  s.relations = dict::definedTables({"ACU", "ARE", "BCO", "CTB", "DPT", "HOR", "REL", "TMT", "TUR",
                                     "VSV", "CPR", "CCO", "DCT", "NOM", "TNM", "OFI", "RSI",
                                     "EMP", "HSL"});
  s.own.table = &dict::acuTable();
  s.own.buffer = &dict::acu();
  // The row's employee comes with it, for the steps, the group texts and
  // the employee's header: no read of EMP per row.
  s.own.joined = {{&dict::empTable(), &dict::emp(), "EMP.EMPLEADO = ACU.EMPLEADO", nullptr}};
  s.own.stopText = [](const std::string& failure) { return failure + " ACU "; };
  s.geometry = layouts::kEmpAcuGeometry;
  // Both steps judge the row from the buffers; the employee's data is already there because EMP is
  // read in the same statement.
  s.recordSteps = {accumulationVisible, reports::retiredEmployeeRule};
  return s;
}

void RptEmpAcu18::bind(expr::Binder& binder) {
  for (const std::string& name : bindModuleNames(
           binder, {"qcls", "glo:ano_d", "glo:mes_d", "glo:prd_d", "glo:ano_h", "glo:mes_h",
                    "glo:Prd_h", "GLO:TIPO_NOM", "GLO:CLASE_NOM", "glo:f_d", "glo:f_h",
                    "glo:apenmb", "glo:tipo_inf", "glo:acumulado", "glo:salto", "GLO:QCL", "qcli",
                    "GLO:CAMRPMTO", "GLO:RPMTO", "GLO:DESCPMTO", "glo:dias_ano", "qcll",
                    "glo:retirados", "loc:descripcion", "loc:f_ingreso", "loc:filter",
                    "loc:empleado", "loc:salario", "loc:nro", "loc:oficio"})) {
    // Only loc:nro has a real value behind it. The other names still get an empty text, so an
    // expression that mentions one finds it bound.
    if (lower(name) == "loc:nro")
      binder.bind(name, &line_.nro);
    else  // locals no expression of this report reads
      binder.bind(name, expr::Getter([] { return Value(std::string()); }));
  }
}

// The classification is read from the chooser's rows, each limit a bound
// value; a row the statement cannot read is refused before anything runs.
Level RptEmpAcu18::prepare() {
  line_ = {};
  groupBreak_.reset();
  // These buffers are shared through the dictionary, and a record left in them by earlier work
  // would stay visible until the first row is read.
  dict::emp() = {};
  dict::acu() = {};
  reports::SqlCriteriaBuild chosen = reports::sqlCriteriaFromQueue(empAcu18Classification());
  if (!chosen) {
    message(chosen.message, procedureName(), MessageIcon::Hand, buttons::kOk);
    return Level::Fatal;
  }
  classification_ = std::move(chosen.criteria);
  return Level::Benign;
}

// Rows of one group together, employees by code within it, an employee's
// rows by concept and period. Whole periods are compared, so a range across
// a year end takes what it covers.
reports::SqlStatement RptEmpAcu18::statement(data::Dialect dialect) const {
  // Needs prepare() to have run, because classification_ supplies conditions and order. The
  // executed text and the shown text are built apart and differ in form: s.sql names its columns
  // and uses placeholders, s.shown says SELECT * and carries literals.
  const ModuleGlobals& g = glo();
  const dict::Globals& d = dict::glo();
  const std::string period = kAcuJoinedPeriod;
  const std::string first = periodKey(g.ano_d.str(), g.mes_d.str(), g.prd_d.str());
  const std::string last = periodKey(g.ano_h.str(), g.mes_h.str(), g.prd_h.str());
  auto literal = [dialect](const std::string& v) { return liquidation::sqlLiteral(v, dialect); };
  reports::SqlStatement s;
  // ACU's columns come first and EMP's after them, the same order in which setup() names the own
  // buffer and the joined one. Both lists are qualified by table.
  s.sql = "SELECT " + data::columnList(dict::acuTable(), true) + ", " +
          data::columnList(dict::empTable(), true) + " FROM ACU JOIN EMP ON EMP.EMPLEADO = ACU.EMPLEADO WHERE ACU.TIPO = ? AND ACU.CLASE = ? AND " +
          period + " >= ? AND " + period + " <= ?";
  s.params = {d.tipo_nom.clipped(), d.clase_nom.clipped(), first, last};
  s.shown = " SELECT * FROM EMP,ACU  WHERE  EMP.EMPLEADO = ACU.EMPLEADO  AND  ACU.TIPO   = " +
            literal(d.tipo_nom.clipped()) + " AND  ACU.CLASE  = " + literal(d.clase_nom.clipped()) +
            " AND  ACU.ANO || ACU.MES || ACU.PERIODO >= " + literal(first) +
            " AND  ACU.ANO || ACU.MES || ACU.PERIODO <= " + literal(last);
  // With no criteria chosen nothing is added, since an empty pair of parentheses would not be
  // valid SQL.
  if (!classification_.empty()) {
    const reports::SqlCondition c = classification_.condition(dialect);
    // The parentheses keep an OR inside the criteria from loosening the payroll and period limits:
    // A AND B OR C would be read as (A AND B) OR C. The parameters follow the four already there,
    // as their placeholders do.
    s.sql += " AND (" + c.sql + ")";
    s.params.insert(s.params.end(), c.params.begin(), c.params.end());
    s.shown += " AND " + classification_.filterText(dialect, {" >= ", "  >= "});
  }
  std::string order;
  // The classification columns lead the order. If they came after the employee, a group could
  // close and open again several times, each time with partial totals.
  for (const std::string& c : classification_.order)
    order += (order.empty() ? "" : ", ") + reports::orderTerm(dict::empTable(), c, dialect);
  // TIPO and CLASE are fixed to one value each by the WHERE, so they do not change the order of
  // the rows.
  for (const char* c : {"ACU.EMPLEADO", "ACU.CONCEPTO", "ACU.ANO", "ACU.MES", "ACU.PERIODO",
                        "ACU.TIPO", "ACU.CLASE"})
    order += (order.empty() ? "" : ", ") + reports::orderTerm(dict::acuTable(), c, dialect);
  s.sql += " ORDER BY " + order;
  const std::string shownOrder = classification_.orderList();
  // The comma is added only when the classification gives an order, so the shown list never begins
  // with one.
  s.shown += " ORDER BY " + (shownOrder.empty() ? "" : shownOrder + ",") +
             "ACU.EMPLEADO,ACU.CONCEPTO,ACU.ANO,ACU.MES,ACU.PERIODO";
  return s;
}

reports::SqlStatement RptEmpAcu18::ownStatement() {
  return statement(dict::database().dialect());
}

report::TakeResult RptEmpAcu18::takeRecord() {
  // Each line carries 1 in loc:nro, and fileLine() writes that same value.
  line_.nro = 1;
  reports::employeeNameLine();
  noteRowInProgress();
  // The break has to see the row before it is printed, so that the detail falls in the right
  // group.
  groupBreak_.apply();
  print(layouts::kEmpAcuDetail);
  return report::TakeResult::Ok;
}

// No printed flag is needed here, unlike in the grouping report: takeRecord() has no path that
// refuses a row.
std::optional<report::FileLine> RptEmpAcu18::fileLine() const {
  const dict::Acu& a = dict::acu();
  report::FileLine l;
  l.text(a.concepto.str()).amount(a.horas).number(a.valor).number(line_.nro);
  return l;
}

void RptEmpAcu18::openReport(report::ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, layouts::kEmpAcuGroupFooter);
}

void zeboRptEmpAcu18() {
  RptEmpAcu18 r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTEMPACU18", zeboRptEmpAcu18);

}  // namespace qaru::accumulations
