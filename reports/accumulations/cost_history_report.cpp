/*
 * Produces the cost history reports from the HCC rows, read through a filtered view or by an SQL
 * statement built here, as the report's CostHistoryOwn settings say. prepare() settles the period
 * range, the criteria and the summary's concept list before the first row; takeRecord() then
 * completes, sums and prints each row, and afterOwnRows() prints the summary. Rows, criteria and
 * totals live in the dictionary's buffers and the module's globals and queues, which bound
 * expressions also read, so the order of these steps matters.
 */
#include "reports/accumulations/cost_history_report.hpp"

#include "criteria/classification_catalog.hpp"
#include "criteria/criteria_filter_builder.hpp"
#include "criteria/grouping_break.hpp"
#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "frame/module_queues.hpp"
#include "framework/data/record_io.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/sql_text.hpp"
#include "reports/accumulations/payroll_period_block.hpp"

namespace qaru::accumulations {

namespace {

// The window's range as its globals hold it, in the expression form the
// view reads and GLO:FILTRADO keeps: whole periods, year, month and period
// joined, so that 2019/11 to 2020/02 covers the months between.
constexpr const char* kPeriodFilter =
    " and hcc:ano & hcc:mes & hcc:periodo >= glo:ano_d & glo:mes_d & glo:prd_d and hcc:ano & "
    "hcc:mes & hcc:periodo <= glo:ano_h & glo:mes_h & glo:Prd_h";
// Starts with a comma because it normally follows a chosen order; appendPeriodCriteria() drops the
// comma when there is none.
constexpr const char* kPeriodOrder = ",hcc:ano,hcc:mes,hcc:periodo";

// Both collations compare by byte value, so order and range do not depend on the language settings
// of the database.
std::string collated(const std::string& term, data::Dialect dialect) {
  return term + (dialect == data::Dialect::Postgres ? " COLLATE \"C\"" : " COLLATE BINARY");
}

// A column of the criteria: CCO's are blank for a cost centre CCO lacks, on
// both databases alike.
std::string orderTerm(const std::string& column, data::Dialect dialect) {
  // Without the replacement the databases would differ: PostgreSQL sorts nulls last in ascending
  // order, SQLite first.
  return collated("COALESCE(" + column + ", '')", dialect);
}

std::string periodKeyOf(const CString<5>& year, const CString<3>& month, const CString<3>& period) {
  return periodKey(year.clipped(), month.clipped(), period.clipped());
}

}  // namespace

// Builds two texts side by side: sql is the one to run, with a ? for each bound value, and shown
// is a readable form with the period's values written in. The parameters must stay in the order of
// their question marks: those of the criteria first, then the start and the end of the range.
reports::SqlStatement costHistoryStatement(const reports::SqlCriteria& criteria, bool periods,
                                           data::Dialect dialect) {
  const data::TableDef& hcc = dict::hccTable();
  reports::SqlStatement s;
  // The left join keeps rows whose cost centre has no CCO row. Just HCC's columns are selected;
  // CCO is joined so that criteria and order can use its columns, and takeRecord() reads its row
  // separately.
  s.sql = "SELECT " + data::columnList(hcc, true) +
          " FROM HCC LEFT JOIN CCO ON CCO.CCOSTO = HCC.CCOSTO";
  s.shown = "SELECT * FROM HCC LEFT JOIN CCO ON CCO.CCOSTO = HCC.CCOSTO";
  std::vector<std::string> where, shown;
  if (!criteria.empty()) {
    reports::SqlCondition c = criteria.condition(dialect);
    where.push_back(c.sql);
    s.params = c.params;
    shown.push_back(criteria.filterText(dialect));
  }
  if (periods) {
    const ModuleGlobals& g = glo();
    // Joining a null part would make the whole text null, and the row would drop out of the range
    // unnoticed, so each part becomes an empty text first.
    const std::string joined = collated(
        "(COALESCE(HCC.ANO, '') || COALESCE(HCC.MES, '') || COALESCE(HCC.PERIODO, ''))", dialect);
    const std::string from = periodKeyOf(g.ano_d, g.mes_d, g.prd_d);
    const std::string to = periodKeyOf(g.ano_h, g.mes_h, g.prd_h);
    where.push_back(joined + " >= ? AND " + joined + " <= ?");
    s.params.push_back(from);
    s.params.push_back(to);
    shown.push_back("HCC.ANO||HCC.MES||HCC.PERIODO >= " + liquidation::sqlLiteral(from, dialect) +
                    " AND HCC.ANO||HCC.MES||HCC.PERIODO <= " + liquidation::sqlLiteral(to, dialect));
  }
  for (std::size_t i = 0; i < where.size(); ++i) {
    // The brackets keep each condition whole: an OR inside the criteria would otherwise let rows
    // through outside the period range.
    s.sql += (i == 0 ? "  WHERE " : " AND ") + ("(" + where[i] + ")");
    s.shown += (i == 0 ? "  WHERE " : " AND ") + shown[i];
  }
  std::string order, shownOrder;
  for (const std::string& c : criteria.order) {
    order += (order.empty() ? "" : ", ") + orderTerm(c, dialect);
    shownOrder += (shownOrder.empty() ? "" : ",") + c;
  }
  // Then the period, and the rest of the row's key: one order on both databases.
  for (const char* c : {"HCC.ANO", "HCC.MES", "HCC.PERIODO", "HCC.CCOSTO", "HCC.CONCEPTO"})
    order += (order.empty() ? "" : ", ") + orderTerm(c, dialect);
  shownOrder += std::string(shownOrder.empty() ? "" : ",") + "HCC.ANO,HCC.MES,HCC.PERIODO";
  s.sql += " ORDER BY " + order;
  s.shown += " ORDER BY " + shownOrder;
  return s;
}

CostHistoryReport::CostHistoryReport(CostHistoryOwn own) : own_(own) {}

reports::ReportDef CostHistoryReport::setup() const {
  reports::ReportDef s;
  s.procedureName = own_.procedureName;
  // The function keeps a pointer to this report, as the joins below do not, so the report must
  // outlive the definition it returns.
  s.layout = [this] { return own_.layout(line_); };
  s.relations = dict::definedTables({"CCO", "CPT", "HCC", "VSV"});
  s.geometry = own_.geometry;
  // A report has one source of rows. The view joins cost centre and concept by key; the own
  // statement fills just the HCC buffer, and takeRecord() fetches the other two.
  if (own_.ownStatement) {
    s.own.table = &dict::hccTable();
    s.own.buffer = &dict::hcc();
  } else {
    s.view.primary = &dict::hccTable();
    s.view.primaryBuffer = &dict::hcc();
    s.view.joins = [] {
      return std::vector<data::ViewJoin>{
          data::throughKey(dict::ccoTable(), &dict::cco(), "CCO:CCOLLAVE", {"HCC:CCOSTO"}),
          data::throughKey(dict::cptTable(), &dict::cpt(), "CPT:CPTLLAVE", {"HCC:CONCEPTO"})};
    };
    s.view.sortKey = "HCC:HCCLLAVE";
  }
  return s;
}

void CostHistoryReport::bind(expr::Binder& binder) {
  // The loop goes through the names bindModuleNames() returns and binds those that belong to this
  // report. The getters read the members at each evaluation, so names bound before the run still
  // give the current row's values.
  for (const std::string& name : bindModuleNames(
           binder, {"qcls", "qcli", "qcll", "glo:tipo_inf", "GLO:CAMRPMTO", "GLO:RPMTO",
                    "GLO:DESCPMTO", "glo:salto", "glo:retirados", "loc:filter", "glo:ano_d",
                    "glo:mes_d", "glo:prd_d", "glo:ano_h", "glo:mes_h", "glo:Prd_h",
                    "GLO:TIPO_NOM", "GLO:CLASE_NOM", "qcon", "loc:desde", "loc:hasta",
                    "loc:fecha", "loc:rmpto"})) {
    const std::string n = lower(name);
    if (n == "loc:filter")
      binder.bind(name, expr::Getter([this] { return Value(filter_); }));
    else if (n == "loc:desde")
      binder.bind(name, expr::Getter([this] { return Value(desde_); }));
    else if (n == "loc:hasta")
      binder.bind(name, expr::Getter([this] { return Value(hasta_); }));
    else if (n == "loc:fecha")
      binder.bind(name, expr::Getter([this] { return Value(line_.fecha); }));
    else if (n == "loc:rmpto")
      binder.bind(name, expr::Getter([this] { return Value(line_.rmpto); }));
  }
}

// Before the rows: the concept list, the criteria the statement binds and
// the period range, which GLO:FILTRADO and GLO:ORDEN keep after the run.
Level CostHistoryReport::prepare() {
  // Clears what an earlier run of the same object left, so that nothing shows its last line or
  // cost centre.
  line_ = {};
  dict::cco() = {};
  periods_ = own_.periodsAlways || glo().todos == 1;
  if (own_.summary) conceptList();
  if (own_.ownStatement) {
    // Translated here but used later, when ownStatement() builds the SQL. A choice that cannot be
    // translated is told to the user and ends the run before a row is read.
    reports::SqlCriteriaBuild chosen = reports::sqlCriteriaFromQueue(criteria::costHistoryCatalog());
    if (!chosen) {
      message(chosen.message, procedureName(), MessageIcon::Hand, buttons::kOk);
      return Level::Fatal;
    }
    criteria_ = std::move(chosen.criteria);
  }
  // Comes last because it changes GLO:FILTRADO and GLO:ORDEN: a run stopped by a bad criterion
  // leaves both as they were.
  if (!appendPeriodCriteria()) return Level::Fatal;
  return Level::Benign;
}

bool CostHistoryReport::appendPeriodCriteria() {
  dict::Globals& d = dict::glo();
  // Without a chosen criterion the range (and the order's own columns)
  // stand alone: a leading joiner would make them no expression.
  auto append = [](const std::string& held, std::string_view more, std::size_t joiner) {
    return held.empty() ? std::string(more.substr(joiner)) : held + std::string(more);
  };
  std::string filter = d.filtrado.clipped();
  // The number is the length of the joiner to drop. With an empty filter the text starts at
  // "hcc:ano"; with a filter F it becomes "F and hcc:ano" and so on.
  if (periods_) filter = append(filter, kPeriodFilter, 5);  // " and "
  std::string order =
      append(d.orden.clipped(), own_.orderSuffix ? own_.orderSuffix : kPeriodOrder, 1);  // ","
  // Both lengths are checked before either global is written, so a refused text leaves filter and
  // order unchanged and no expression is stored cut. When both are too long, the filter's message
  // is the one shown.
  if (charCount(filter) > criteria::kCriteriaTextWidth ||
      charCount(order) > criteria::kCriteriaTextWidth) {
    message(charCount(filter) > criteria::kCriteriaTextWidth ? criteria::kFilterTooLong
                                                            : criteria::kOrderTooLong,
            procedureName(), MessageIcon::Hand, buttons::kOk);
    return false;
  }
  d.filtrado = filter;
  d.orden = order;
  filter_ = filter;
  return true;
}

// The concepts the summary lists: every concept of CPT in the table's own
// order, or those within the chosen "Concepto" criterion.
void CostHistoryReport::conceptList() {
  Queue<QconRecord>& q = moduleQueues().qcon;
  // Emptying the queue also drops the totals of an earlier run, which are kept in the same rows.
  q.free();
  desde_.clear();
  hasta_.clear();
  bool limited = false;
  Queue<QclRecord>& qcl = dict::glo().qcl;
  for (std::size_t i = 1; i <= qcl.records(); ++i) {
    const QclRecord& r = qcl.row(i);
    // The first "Concepto" row with cns above 0 sets the limits; later ones are not looked at.
    if (r.cns > 0 && upper(r.clasifica.clipped()) == "CONCEPTO") {
      desde_ = r.desde.clipped();
      hasta_ = r.hasta.clipped();
      limited = true;
      break;
    }
  }
  data::FileManager& cpt = dict::fileOf(dict::cptTable());
  cpt.setRecordOrder();
  while (cpt.next()) {
    const std::string code = dict::cpt().conceptCode.clipped();
    // Codes compare as text and both limits are included: from "10" to "20", the code "100" is in
    // the list and "9" is not.
    if (limited && (code < desde_ || code > hasta_)) continue;
    QconRecord& b = q.buffer();
    // The buffer still holds the concept added before, so it is reset to give the new line
    // counters and sums of its own.
    b = {};
    b.concepto = code;
    b.descripcion = leftChars(dict::cpt().descripcion.clipped(), 30);
    q.add();
  }
  // The loop leaves a concept in the shared buffer, which must not pass for the concept of the
  // first row.
  dict::cpt() = {};
}

// Needs prepare() to have run, since that sets the criteria and the period switch.
reports::SqlStatement CostHistoryReport::ownStatement() {
  return costHistoryStatement(criteria_, periods_, dict::database().dialect());
}

report::TakeResult CostHistoryReport::takeRecord() {
  dict::Hcc& h = dict::hcc();
  line_.nro = 1;
  if (own_.ownStatement) {
    // Each buffer is emptied before its key is set and again when the fetch finds nothing. A
    // missing cost centre or concept thus shows as blank, not as the previous row's data or a bare
    // code.
    dict::cco() = {};
    dict::cco().ccosto = h.ccosto.str();
    if (!dict::fileOf(dict::ccoTable()).fetch("CCOLLAVE")) dict::cco() = {};
    dict::cpt() = {};
    dict::cpt().conceptCode = h.concepto.str();
    if (!dict::fileOf(dict::cptTable()).fetch("CPTLLAVE")) dict::cpt() = {};
  }
  line_.fecha = h.ano.clipped() + "-" + h.mes.clipped() + "-" + h.periodo.clipped();
  criteria::zeboDisRmpto();
  const dict::Globals& d = dict::glo();
  line_.rmpto = leftChars(d.rpmto.str() + "  " + d.camrpmto.str() + "   " + d.descpmto.str(), 130);
  if (own_.summary) addToConceptTotals();
  print(layouts::kCostHistoryDetail);
  return report::TakeResult::Ok;
}

// Every concept line of the code gets the row; a concept outside the list
// is printed but summed into none.
void CostHistoryReport::addToConceptTotals() {
  Queue<QconRecord>& q = moduleQueues().qcon;
  const std::string code = dict::hcc().concepto.clipped();
  for (std::size_t i = 1; i <= q.records(); ++i) {
    // get() copies the row into the buffer and put() writes it back; without put() the sums would
    // be lost at the next get().
    q.get(i);
    QconRecord& b = q.buffer();
    // code has lost its trailing blanks, so the queue's value must lose them too before the two
    // are compared.
    if (clip(b.concepto.str()) != code) continue;
    b.contador += 1;
    b.horas += dict::hcc().horas;
    b.valor += dict::hcc().valor;
    q.put();
  }
}

std::optional<report::FileLine> CostHistoryReport::fileLine() const {
  // No value means that the row adds no line to the file output, while it is still printed.
  if (!own_.linePerRow) return std::nullopt;
  const dict::Hcc& h = dict::hcc();
  report::FileLine l;
  l.text(line_.fecha)
      .text(h.concepto.str())
      .text(dict::cpt().descripcion.str())
      .text(textFromNumber(h.horas))
      .text(textFromNumber(h.valor))
      .plain(line_.nro);
  return l;
}

void CostHistoryReport::afterOwnRows() {
  if (!own_.summary) return;
  // The last group ends (its footer prints) before the summary.
  manager().printAfterGroups(layouts::kCostHistorySummaryHeading);
  report::FileLine heading;
  heading.text("RESUMEN").text("Concepto").text("Descripcion").text("Horas").text("Valor");
  addFileLine(heading);
  Queue<QconRecord>& q = moduleQueues().qcon;
  for (std::size_t i = 1; i <= q.records(); ++i) {
    // get() comes before the print and the file line because b is the queue's own buffer. Each
    // listed concept gets its line, also one without rows, whose hours and value are 0.
    q.get(i);
    manager().printAfterGroups(layouts::kCostHistorySummaryLine);
    const QconRecord& b = q.buffer();
    report::FileLine l;
    l.text(b.concepto.str())
        .text(b.descripcion.str())
        .text(textFromNumber(b.horas))
        .text(textFromNumber(b.valor));
    addFileLine(l);
  }
}

void CostHistoryReport::openReport(report::ReportLayout& layout) {
  // The break is tied to the group's footer, so a group's closing line stays on the page of that
  // group.
  pageBreakAfterWhenSalto(layout, layouts::kCostHistoryGroupFooter);
}

}  // namespace qaru::accumulations
