/*
 * Selects employees by years of service or age, counts them by ranges of years and, for the
 * indemnity kind, works out an amount for them. prepare() has to succeed first: it sets the kind,
 * the criteria, the days per year and the zeroed counts that ownStatement() and takeRecord() rely
 * on. takeRecord() then passes an employee through the filters, measure(), indemnity() and
 * placeInRange(), with line_ carrying the results to the layout, the bound expressions and
 * fileLine(). The range queue is shared with the parameter window and keeps the counts until
 * afterOwnRows() prints the summary and reports the employees left out for lack of a date.
 */
#include "reports/statistics/year_ranges/year_range_report.hpp"

#include <cmath>

#include "criteria/classification_catalog.hpp"
#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "frame/module_queues.hpp"
#include "framework/data/record_io.hpp"
#include "framework/runtime/text.hpp"
#include "framework/runtime/value.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/window_manager.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/salary_services.hpp"
#include "platform/liquidation/sql_text.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::statistics {

namespace {

// The first flag marks the age kind, the second the indemnity kind; the column is the date the
// years count from. These constants live as long as the program, so the report can keep a plain
// pointer to one of them.
constexpr YearRangeKind kService{false, false, "EMP.F_ANTIGUEDAD", "T. Servicio", "F. Antiguedad",
                                 "",    "TIEMPO DE SERVICIO", ""};
constexpr YearRangeKind kAgeKind{true, false, "EMP.F_NACE", "Edad", "F. Nacimiento", "", "EDAD", ""};
constexpr YearRangeKind kIndemnityKind{false,         true,          "EMP.F_ANTIGUEDAD",
                                       "T. Servicio", "F. Antiguedad", "Indemnización",
                                       "INDEMNIZACION", "Indem. Promedio"};

// The current salary-history row of the employee of the outer row.
constexpr const char* kCurrentRow = "HSL.EMPLEADO = EMP.EMPLEADO AND HSL.F_AUMENTO = EMP.F_ULT_SALAR";

// Gives back false so that a check can show its message and fail in a single return statement.
bool refuse(const std::string& text) {
  message(text, "Revise", MessageIcon::Exclamation, buttons::kOk);
  return false;
}

bool knownCap(const std::string& rule) {
  return rule == "T" || rule == "M" || rule == "A" || rule == "N";
}

std::string plainDecimal(double value) {
  return textFromNumber(value);
}

}  // namespace

// Any text that is neither service nor age gives the indemnity kind, so a caller has to test
// isYearRangeKind() first, as prepare() does. Case and trailing blanks make no difference.
const YearRangeKind& yearRangeKind(std::string_view tipoInf) {
  const std::string kind = upper(clip(tipoInf));
  if (kind == upper(kYearsOfService)) return kService;
  if (kind == upper(kAge)) return kAgeKind;
  return kIndemnityKind;
}

bool isYearRangeKind(std::string_view tipoInf) {
  const std::string kind = upper(clip(tipoInf));
  return kind == upper(kYearsOfService) || kind == upper(kAge) || kind == upper(kIndemnity);
}

// Both limits belong to their range, and the first range is one year wider than the rest: start 0
// and step 5 give 0-5, 6-10, 11-15, numbered from 1. A range whose upper limit would pass
// kLastYear is not added. The old ranges are dropped even when the step is below 1, which leaves
// the queue empty; a step of 0 would otherwise loop without end.
void buildYearRanges(std::int32_t start, std::int32_t step) {
  Queue<QcllRecord>& q = moduleQueues().qcll;
  q.free();
  if (step < 1) return;
  std::int32_t lower = start;
  std::int32_t upperBound = start + step;
  for (std::int32_t number = 1; upperBound <= kLastYear; ++number) {
    q.buffer() = {lower, upperBound, 0, number};
    q.add();
    lower = upperBound + 1;
    upperBound += step;
  }
}

// The label has to match exactly. It decides, both here and for the window's text, whether a
// salary row other than the current one may satisfy the criteria.
bool raiseDateChosen(const reports::SqlCriteria& criteria) {
  for (const reports::SqlCriterion& c : criteria.rows)
    if (c.label == kRaiseDateLabel) return true;
  return false;
}

// Rows whose cns is 0 or less are skipped. Each column goes in front of those already taken, so
// queue rows A, B and C give "C,B,A". An empty result means that no classification column was
// chosen.
std::string yearRangeClassificationOrder() {
  std::string order;
  criteria::QclQueue& q = dict::glo().qcl;
  for (std::size_t i = 1; i <= q.records(); ++i) {
    q.get(i);
    if (q.buffer().cns <= 0) continue;
    const std::string column = liquidation::oChgCampo(q.buffer().campo.clipped(), ":", ".");
    order = order.empty() ? column : column + "," + order;
  }
  return order;
}

// Builds two texts side by side: sql, whose criteria values travel in params, and shown, with the
// criteria as readable text. A condition added to one has to be added to the other, or the text
// shown no longer describes the rows read.
reports::SqlStatement yearRangeStatement(const reports::SqlCriteria& criteria,
                                         const YearRangeKind& kind, data::Dialect dialect) {
  const data::TableDef& emp = dict::empTable();
  const reports::SqlCondition where = criteria.condition(dialect);
  // Without a chosen raise date only the current salary row counts; with
  // one, any of the employee's rows of those dates, and the employee still
  // once.
  std::string inner = raiseDateChosen(criteria) ? "HSL.EMPLEADO = EMP.EMPLEADO" : kCurrentRow;
  std::string shownInner = inner;
  if (!where.empty()) {
    inner += " AND " + where.sql;
    shownInner += " AND " + criteria.filterText(dialect);
  }
  reports::SqlStatement s;
  s.sql = "SELECT " + data::columnList(emp, true) + " FROM EMP WHERE EXISTS (SELECT 1 FROM HSL WHERE " +
          inner + ")";
  s.params = where.params;
  s.shown = "SELECT * FROM EMP WHERE EXISTS (SELECT * FROM HSL WHERE " + shownInner + ")";
  std::vector<std::string> columns = criteria.order;
  columns.emplace_back(kind.startColumn);
  columns.emplace_back("EMP.APELLIDO");
  std::string order, shownOrder;
  for (const std::string& c : columns) {
    std::string term;
    // HSL exists only inside the EXISTS, so the outer ORDER BY cannot name its columns; a subquery
    // fetches the value instead. It has no parameters of its own, so the list taken from the
    // criteria still fits the statement.
    if (c.rfind("HSL.", 0) == 0)  // the group reads the current row's value
      term = reports::orderTerm(dict::hslTable(), c, dialect,
                                "(SELECT " + c + " FROM HSL WHERE " + kCurrentRow + ")");
    else
      term = reports::orderTerm(emp, c, dialect);
    order += (order.empty() ? "" : ", ") + term;
    shownOrder += (shownOrder.empty() ? "" : ",") + c;
  }
  // The primary key settles ties between employees with equal classification, date and surname, so
  // their order is the same on every run. It is left out of the text shown.
  for (int k : emp.primaryKey) order += ", " + reports::orderTerm(emp, data::qualifiedColumn(emp, k), dialect);
  s.sql += " ORDER BY " + order;
  s.shown += " ORDER BY " + shownOrder;
  return s;
}

YearRangeReport::YearRangeReport(YearRangeVariant variant) : variant_(std::move(variant)) {}
YearRangeReport::~YearRangeReport() = default;

reports::ReportDef YearRangeReport::setup() const {
  reports::ReportDef s;
  s.procedureName = variant_.procedureName;
  // The function holds this object's address and reads line_ when it is called, so the definition
  // must not be used after the report is gone.
  s.layout = [this] { return variant_.layout(line_); };
  s.geometry = variant_.geometry;
  s.relations = variant_.readsSeniorityTable
                    ? dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "REL", "TAG", "TMT",
                                           "TUR", "VSV", "TNM", "NOM", "DEP", "OFI", "RSI", "DCT",
                                           "EMP", "HSL"})
                    : dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "REL", "TMT", "TUR",
                                           "VSV", "TNM", "NOM", "DEP", "OFI", "RSI", "DCT", "EMP",
                                           "HSL"});
  s.own.table = &dict::empTable();
  s.own.buffer = &dict::emp();
  s.recordSteps = {reports::employeeVisibility()};
  return s;
}

// Handles the names that bindModuleNames() hands back. The bindings hold addresses inside line_
// and the queue buffer, not copies, so an expression sees the values of the employee being
// processed. That is why prepare() resets line_ by assignment: the object has to stay where it is.
void YearRangeReport::bind(expr::Binder& binder) {
  QclsRecord& sexes = moduleQueues().qcls.buffer();
  for (const std::string& name : bindModuleNames(
           binder, {"Glo:anos1", "glo:anos_desc", "qcls", "qcls:Sexo", "qcls:descripcion", "glo:f_d",
                    "glo:f_h", "glo:apenmb", "glo:tipo_infor", "glo:salto", "GLO:QCL", "qcli",
                    "glo:inicio", "glo:incremento", "glo:pos", "GLO:STRING99", "GLO:CAMRPMTO",
                    "GLO:RPMTO", "GLO:DESCPMTO", "glo:Tope_minimo", "glo:tope_maximo", "glo:dias_ano",
                    "qcll", "glo:tope", "glo:retirados", "GLO:CLASE_ANTG", "loc:salario", "loc:filter",
                    "loc:nro", "loc:t_anos", "loc:d_anos", "loc:lim_inf", "loc:lim_sup",
                    "loc:sal_por_dia", "loc:dias", "loc:var_ant", "loc:indem", "loc:desc_indem",
                    "loc:tip_fecha", "loc:desc_fecha", "loc:string"})) {
    const std::string n = lower(name);
    layouts::YearRangeLine& l = line_;
    // The getter copies the pointer, so it remains valid after the loop; the name is used only
    // during this call.
    auto text = [&binder, &name](const std::string* t) {
      binder.bind(name, expr::Getter([t] { return Value(*t); }));
    };
    if (n == "qcls:sexo")
      binder.bind(name, expr::Getter([&sexes] { return Value(sexes.sexo.str()); }));
    else if (n == "qcls:descripcion")
      binder.bind(name, expr::Getter([&sexes] { return Value(sexes.descripcion.str()); }));
    else if (n == "loc:salario")
      binder.bind(name, &l.salario);
    else if (n == "loc:nro")
      binder.bind(name, &l.nro);
    else if (n == "loc:t_anos")
      binder.bind(name, &l.t_anos);
    else if (n == "loc:lim_inf")
      binder.bind(name, &l.lim_inf);
    else if (n == "loc:lim_sup")
      binder.bind(name, &l.lim_sup);
    else if (n == "loc:sal_por_dia")
      binder.bind(name, &l.sal_por_dia);
    else if (n == "loc:dias")
      binder.bind(name, &l.dias);
    else if (n == "loc:indem")
      binder.bind(name, &l.indem);
    else if (n == "loc:tip_fecha")
      binder.bind(name, expr::Getter([&l] { return Value(l.tip_fecha); }));
    else if (n == "loc:d_anos")
      text(&l.d_anos);
    else if (n == "loc:desc_indem")
      text(&l.desc_indem);
    else if (n == "loc:desc_fecha")
      text(&l.desc_fecha);
    else if (n == "loc:string")
      text(&l.string);
    else  // loc:filter and loc:var_ant: bound for expressions, never set
      binder.bind(name, expr::Getter([] { return Value(0); }));
  }
}

// The criteria the run needs, each told when missing: a report the host
// calls without its window has none of them set.
Level YearRangeReport::prepare() {
  line_ = {};
  counted_ = withoutDate_ = 0;
  salary_.reset();
  groupBreak_.reset();
  ModuleGlobals& g = glo();
  // Run on the spot so that the first failed check returns at once and the user gets one message,
  // not several.
  const bool known = [&] {
    if (!isYearRangeKind(g.tipo_inf.str()))
      return refuse("No esta definido el Tipo o la Presentacion del informe");
    // A step is asked for only when there are no ranges; a queue already filled is enough to go
    // on.
    if (moduleQueues().qcll.empty() && g.incremento < 1)
      return refuse("No esta definido el Incremento");
    if (!knownCap(upper(g.tope.clipped()))) return refuse("No esta definido el Tope Salarial");
    return true;
  }();
  if (!known) return Level::Fatal;
  kind_ = &yearRangeKind(g.tipo_inf.str());
  if (kind_->indemnity && variant_.indemnity) {
    const std::string cls = dict::glo().clase_antg.clipped();
    if (cls.empty()) {
      refuse("No esta definida la Clase de Antiguedad");
      return Level::Fatal;
    }
    // The class the window chose, read here: never a row another procedure
    // left in the buffer.
    dict::Tag& t = dict::tag();
    t = {};
    t.seniorityClassCode = cls;
    if (!dict::fileOf(dict::tagTable()).fetch("TAGLLAVE")) {
      t = {};
      refuse("No existe la Clase de Antiguedad " + cls);
      return Level::Fatal;
    }
    extraYearDays_ = t.seniorityExtraYearDays;
  }
  reports::SqlCriteriaBuild chosen = reports::sqlCriteriaFromQueue(criteria::classificationCatalog());
  if (!chosen) {
    message(chosen.message, procedureName(), MessageIcon::Hand, buttons::kOk);
    return Level::Fatal;
  }
  criteria_ = std::move(chosen.criteria);
  // The order handed on is made afresh from the criteria on every run: a
  // second run never finds the start-date column already in it.
  const std::string order = yearRangeClassificationOrder();
  // For the age kind this gives "EMP.F_NACE,EMP.APELLIDO" without a classification, and the
  // classification followed by "EMP.F_NACE" with one; the surname is added only in the first case.
  dict::glo().orden =
      order.empty() ? std::string(kind_->startColumn) + ",EMP.APELLIDO" : order + "," + kind_->startColumn;
  // The counts start from 0 on every run: a report called again without
  // the window counts its employees once, not on top of the last run's.
  Queue<QcllRecord>& ranges = moduleQueues().qcll;
  // put() writes the changed buffer back; without it the zero would be lost at the next get().
  for (std::size_t i = 1; i <= ranges.records(); ++i) {
    ranges.get(i);
    ranges.buffer().contador = 0;
    ranges.put();
  }
  // Days per year other than the two the window offers would give years
  // of no calendar (or none at all, dividing by zero).
  daysPerYear_ = g.dias_ano == 360.0 ? 360.0 : 365.0;
  // Read once, so that all employees are measured against the same day even if the run passes
  // midnight.
  today_ = today();
  return Level::Benign;
}

reports::SqlStatement YearRangeReport::ownStatement() {
  return yearRangeStatement(criteria_, *kind_, dict::database().dialect());
}

void YearRangeReport::openReport(report::ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, layouts::kYearRangeGroupFooter);
}

// The years, the headings of the kind and the monthly salary. An employee
// without the date the years count from has no years: left out, and told.
bool YearRangeReport::measure() {
  const dict::Emp& e = dict::emp();
  const YearRangeKind& k = *kind_;
  line_.tip_fecha = k.age ? e.f_nace : e.f_antiguedad;
  line_.d_anos = k.dAnos;
  line_.desc_fecha = k.descFecha;
  line_.desc_indem = k.descIndem;
  line_.string99 = k.string99;
  line_.string = k.string;
  // The headings above are set even for an employee who is then left out. The check comes before
  // the division because a missing date is 0 and would count as a very long service or age.
  if (line_.tip_fecha == 0) {
    ++withoutDate_;
    return false;
  }
  // 3650 days give 10.0 years at 365 days per year and about 10.14 at 360. A date after today
  // gives negative years, which a start of 0 or more rejects below.
  line_.t_anos = static_cast<double>(today_ - line_.tip_fecha) / daysPerYear_;
  line_.salario = static_cast<std::int32_t>(std::trunc(salary_()));
  return glo().inicio <= line_.t_anos && line_.t_anos <= kLastYear;
}

// The salary per day and the days of the seniority class: the first year's
// from the liquidation, each further year (fractions too) the class's own.
void YearRangeReport::indemnity() {
  const dict::Tnm& t = dict::tnm();
  // A salary of 3000000 with multiplier 30 and divisor 1 gives 100000 per day. If either number is
  // 0 the daily salary is 0, which avoids a division by zero and makes the indemnity 0 too.
  line_.sal_por_dia = t.payrollTypeMultiplier != 0 && t.payrollTypeDivisorA != 0
                          ? line_.salario / (t.payrollTypeMultiplier / t.payrollTypeDivisorA)
                          : 0.0;
  line_.dias = liquidation::oTbTag(dict::glo().clase_antg.str(), "I", 0, 0, 0, 0, 0, "0", 0,
                                   line_.t_anos, 0);
  if (line_.dias > 0) {
    // With 3.5 years, 30 days from the liquidation, 20 extra days per year and 100000 per day: 2.5
    // further years add 50 days, and 80 days give 8000000. The lower bound of 0 keeps less than
    // one year from taking days away.
    const double extra = std::max(line_.t_anos - 1, 0.0);
    line_.indem = (line_.dias + extra * extraYearDays_) * line_.sal_por_dia;
  } else {
    line_.indem = 0;
  }
}

// The one range the whole years fall in takes the employee.
bool YearRangeReport::placeInRange() {
  Queue<QcllRecord>& q = moduleQueues().qcll;
  // Ranges such as 0-5 and 6-10 leave a gap for fractions, so 5.9 years are cut to 5 and fall in
  // 0-5. Years beyond the last range find no place and the employee is left out.
  const auto whole = static_cast<std::int32_t>(std::trunc(line_.t_anos));
  for (std::size_t i = 1; i <= q.records(); ++i) {
    q.get(i);
    QcllRecord& r = q.buffer();
    if (r.lim_inf > whole || whole > r.lim_sup) continue;
    ++r.contador;
    q.put();
    ++counted_;
    glo().pos = r.rango;
    line_.lim_inf = r.lim_inf;
    line_.lim_sup = r.lim_sup;
    return true;
  }
  return false;
}

// The order matters: the cap rule needs the salary that measure() sets, and placeInRange() comes
// last because it changes the counts, so an employee dropped by an earlier rule is never counted.
// printed_ is cleared first, which keeps fileLine() from writing a row for a filtered employee.
report::TakeResult YearRangeReport::takeRecord() {
  printed_ = false;
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  line_.nro = 1;
  reports::employeeNameLine();
  if (!measure()) return report::TakeResult::Filtered;
  groupBreak_.apply();
  if (!reports::salaryCapRule(line_.salario)) return report::TakeResult::Filtered;
  if (kind_->indemnity && variant_.indemnity) indemnity();
  if (!placeInRange()) return report::TakeResult::Filtered;
  if (variant_.namesInProgress)
    if (WindowManager* progress = WindowManager::current(); progress && progress->window())
      progress->window()->setText("?PROGRESS:USERSTRING", glo().apenmb.clipped());
  print(layouts::kYearRangeEmployee);
  printed_ = true;
  return report::TakeResult::Ok;
}

// The chain writes eight fields, with the salary twice: as stored in the history row and as the
// truncated figure the cap and indemnity use. A variant with more than eight adds the person count
// as the ninth, and one with 0 writes no employee rows.
std::optional<report::FileLine> YearRangeReport::fileLine() const {
  if (!printed_ || variant_.employeeFields == 0) return std::nullopt;
  report::FileLine l;
  l.text(dict::emp().empleado.str())
      .text(glo().apenmb.str())
      .date(line_.tip_fecha)
      .date(dict::emp().f_ingreso)
      .text(plainDecimal(line_.t_anos))
      .text(plainDecimal(dict::hsl().salario))
      .plain(line_.salario)
      .text(plainDecimal(line_.indem));
  if (variant_.employeeFields > 8) l.plain(line_.nro);
  return l;
}

void YearRangeReport::afterOwnRows() {
  using Summary = YearRangeVariant::Summary;
  // With WhenCounted, a run that placed nobody in a range prints no summary; Always prints it even
  // then, with zeros.
  if (variant_.summary == Summary::Always || (variant_.summary == Summary::WhenCounted && counted_ > 0))
    summary();
  tellWithoutDate();
}

// The ranges and their counts, those with none too, after the last group.
void YearRangeReport::summary() {
  manager().printAfterGroups(layouts::kYearRangeSummaryHeading);
  addFileLine(report::FileLine().text("RESUMEN").text("DESDE").text("HASTA").text("NRO DE PERSONAS"));
  // Read here only after the employee rows are done, when the counts are final. Each range goes
  // both to the printed report and to the file.
  Queue<QcllRecord>& q = moduleQueues().qcll;
  for (std::size_t i = 1; i <= q.records(); ++i) {
    q.get(i);
    const QcllRecord& r = q.buffer();
    manager().printAfterGroups(layouts::kYearRangeSummaryRow);
    addFileLine(report::FileLine().plain(r.lim_inf).plain(r.lim_sup).plain(r.contador));
  }
}

void YearRangeReport::tellWithoutDate() const {
  // The number includes employees whom the cap or the ranges might also have dropped, since
  // measure() stops at the missing date before those rules run. Those excluded by the retired rule
  // are not in it.
  if (withoutDate_ == 0) return;
  const std::string date = kind_->age ? "Fecha de Nacimiento" : "Fecha de Antiguedad";
  const std::string text =
      withoutDate_ == 1 ? "1 empleado sin " + date + " no se incluyó en el informe"
                        : std::to_string(withoutDate_) + " empleados sin " + date +
                              " no se incluyeron en el informe";
  message(text, procedureName(), MessageIcon::Asterisk, buttons::kOk);
}

}  // namespace qaru::statistics
