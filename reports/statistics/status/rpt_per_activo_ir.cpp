/*
 * Lists either retired or active staff, one detail line for each employee read by the statement of
 * the base class. prepareOwn clears the run state and settles the kind; status() then gives the
 * same choice to the employee statement and to the query of exit records. takeRecord fills line_
 * from the EMP buffer and the lookups, and the layout, the comma line and the export read it from
 * there. The lookups leave their rows in shared dictionary buffers, so fileLine and the export
 * columns describe the employee taken last.
 */
#include "reports/statistics/status/rpt_per_activo_ir.hpp"

#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/runtime/value.hpp"
#include "platform/dictionary/benefit_tables.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/own_sql_loop.hpp"
#include "reports/common/progress_window.hpp"
#include "reports/common/record_sources.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::statistics {

namespace {
constexpr const char* kProcedure = "Zebo:RptPerActivoIR";
}  // namespace

// The layout and export lambdas hold this and run later, so the definition must not be used after
// the report object is gone.
reports::ReportDef RptPerActivoIR::setup() const {
  reports::ReportDef s = statusDef(
      kProcedure, [this] { return layouts::qaru071(line_); }, layouts::kRetiredJoinedGeometry,
      dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "MTR", "REL", "TMT", "TUR", "VSV",
                           "NOM", "DEP", "OFI", "RSI", "DCT", "TNM", "EMP", "HSL", "LQE"}));
  s.previewExport = [this] { return std::make_unique<reports::PreviewExport>(exportDef()); };
  return s;
}

void RptPerActivoIR::bind(expr::Binder& binder) {
  // The getters read through this pointer at each evaluation and so see the current employee;
  // prepareOwn assigns to line_ in place, which keeps the address valid. Names arrive in lower
  // case from bindNames, and an empty getter leaves a name unbound here.
  const layouts::RetiredJoinedLine* l = &line_;
  bindNames(binder,
            {"GLO:QCL", "GLO:CAMRPMTO", "GLO:RPMTO", "GLO:DESCPMTO", "loc:string", "loc:string1",
             "loc:d_string1", "loc:d_anos", "loc:t_anos", "loc:t_fecha", "loc:d_fecha", "loc:nro",
             "loc:csc", "loc:filter", "loc:salario", "loc:campo"},
            [l](const std::string& n) -> report::Getter {
              if (n == "loc:string") return [l] { return Value(l->string); };
              if (n == "loc:t_anos") return [l] { return Value(l->t_anos); };
              if (n == "loc:t_fecha") return [l] { return Value(l->t_fecha); };
              if (n == "loc:nro") return [l] { return Value(l->nro); };
              if (n == "loc:salario") return [l] { return Value(l->salario); };
              if (n == "loc:campo") return [l] { return Value(l->campo); };
              return {};
            });
}

// The kind decides the listing; the window sends only these two.
Level RptPerActivoIR::prepareOwn() {
  line_ = {};
  printed_ = false;
  // The reasons were read under one run's criteria and status, so a later run must read them
  // again.
  reasons_.reset();
  salary_.reset();
  // Taken once, so that every age of a run is counted to the same day.
  today_ = today();
  const std::string kind = glo().tipo_inf.clipped();
  retired_ = equalTextNoCase(kind, kKindRetired);
  if (!retired_ && !equalTextNoCase(kind, kKindJoined))
    return refuse("El Tipo de informe " + kind + " no corresponde a Retirados ni a Ingresados");
  return Level::Benign;
}

// Valid only after prepareOwn has set retired_. Somebody who joined within the period but has
// since retired is absent from the joined listing, because that kind reads active staff.
EmployeeStatus RptPerActivoIR::status() const {
  return retired_ ? EmployeeStatus::Retired : EmployeeStatus::Active;
}

void RptPerActivoIR::progressOpened(Window& progress) {
  reports::applyProgressCancelRight(progress, kProcedure);
}

// Reads the exit records under the same status and criteria as the employee statement, with one
// query for the run instead of one for each employee.
void RptPerActivoIR::readExitRecords() {
  const data::Dialect d = dict::database().dialect();
  const ShownCondition where = ofTheseEmployees("LQE.EMPLEADO", status(), criteria(), d);
  dict::Lqe& q = dict::lqe();
  reports::OwnSqlLoop rows(dict::database(), dict::lqeTable(), &q);
  // Of the exit records of one date, the one of the least reason code.
  if (!rows.open(reports::selectStatement(dict::lqeTable(), where.condition, where.shown,
                                          {"LQE.EMPLEADO", "LQE.F_RETIRO", "LQE.MOTIVO"}, d)))
    throw reports::RunFailure(rows.failure());
  // Set before the loop, so that a result without rows also counts as read and is not queried
  // again for the next employee.
  reasons_.emplace();
  // try_emplace keeps the first row of each employee and date: if E03 has codes 01 and 02 on
  // 15.03.2024, 01 stays. This relies on the rows coming in order of reason code.
  while (rows.next())
    reasons_->try_emplace({q.empleado.clipped(), q.exitRecordDate}, q.exitRecordReasonCode.clipped());
  // next() also ends the loop on a failure, which would otherwise pass for a complete list.
  if (rows.failed()) throw reports::RunFailure(rows.failure());
  q = {};
}

// Only an exit record dated exactly on EMP's retirement date counts. An employee retired on
// 30.06.2023 whose sole exit record is of 01.01.2022 gets a blank reason.
void RptPerActivoIR::retirementReason() {
  if (!reasons_) readExitRecords();
  const dict::Emp& e = dict::emp();
  dict::Mtr& m = dict::mtr();
  m = {};
  if (auto at = reasons_->find(std::pair{e.empleado.clipped(), e.f_retiro}); at != reasons_->end())
    m.retirementReasonCode = at->second;
  // The code in the buffer is the key of the fetch. When MTR lacks it, the code is cleared too,
  // and the line shows neither code nor text.
  if (!dict::fileOf(dict::mtrTable()).fetch("MTRLLAVE")) m = {};
  line_.descripcion1 =
      cutText(m.retirementReasonCode.clipped() + " " + m.retirementReasonText.clipped(), 30);
}

// The employee's contract type into CTB (cleared when there is none); the
// comma line shows its description in both kinds.
void RptPerActivoIR::contractType() {
  // Clearing first keeps the previous employee's contract type out of this one's line.
  dict::Ctb& c = dict::ctb();
  c = {};
  c.contractTypeCode = dict::emp().tp_contr.str();
  if (!dict::fileOf(dict::ctbTable()).fetch("CTBLLAVE")) c = {};
}

// contractType must come before the branch, since the joined kind builds its description from CTB.
// printed_ turns true only after print returns, so an employee whose line was not printed yields
// no comma line.
report::TakeResult RptPerActivoIR::takeRecord() {
  printed_ = false;
  const dict::Emp& e = dict::emp();
  // A constant one on each line, not a running number.
  line_.nro = 1;
  reports::employeeNameLine();
  contractType();
  if (retired_) {
    line_.string = "RETIRADOS";
    line_.t_fecha = e.f_retiro;
    line_.campo = "F. Retirado";
    line_.titulo = "Motivo de Retiro";
    retirementReason();
  } else {
    line_.string = "INGRESADOS";
    line_.t_fecha = e.f_antiguedad;
    line_.campo = "F. Antig.";
    line_.titulo = "Contrato de trabajo";
    const dict::Ctb& c = dict::ctb();
    line_.descripcion1 = cutText(c.contractTypeCode.clipped() + " " + c.descripcion.clipped(), 30);
  }
  // Years have 365 days: a birth 21900 days ago gives 60, one 21899 days ago gives 59.
  line_.t_anos = ageInYears(today_, e.f_nace);
  readCostCentre();
  groupBreak().apply();
  line_.salario = salary_();
  print(layouts::kStatusDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

// Must run before the next employee is taken, as it rereads the EMP, CTB and CCO buffers. The
// fourth value is the retirement date or the seniority date, according to the kind.
std::optional<report::FileLine> RptPerActivoIR::fileLine() const {
  if (!printed_) return std::nullopt;
  const dict::Emp& e = dict::emp();
  report::FileLine l;
  l.text(e.docto_ident.str())
      .text(glo().apenmb.str())
      .date(e.f_ingreso)
      .date(line_.t_fecha)
      .number(line_.t_anos)
      .text(clip(textFromNumber(line_.salario)))
      .text(dict::ctb().descripcion.str())
      .text(dict::cco().descripcion.str())
      .number(line_.nro);
  return l;
}

// The seven columns of "Exportacion", from the values the line printed.
reports::PreviewExportDef RptPerActivoIR::exportDef() const {
  // The columns are evaluated when a line is exported, not when they are defined here, so they too
  // depend on the buffers still holding that employee.
  const layouts::RetiredJoinedLine* l = &line_;
  return {.procedureName = kProcedure,
          .title = "Reporte Personal Activo de Ingresados y Retirados ",
          .columns = {{"DOCUMENTO IDENTIDAD", "@s20", [] { return Value(dict::emp().docto_ident.str()); }},
                      {"NOMBRE", "@S20", [] { return Value(glo().apenmb.str()); }},
                      {"F_ANTIGUEDAD", "@d6.",
                       [] { return Value(static_cast<double>(dict::emp().f_antiguedad)); }},
                      {"FECHA RETIRO", "@d6.", [l] { return Value(static_cast<double>(l->t_fecha)); }},
                      {"SALARIO MENSUAL", "@n12.2", [l] { return Value(l->salario); }},
                      {"descripcion1", "@s30", [l] { return Value(l->descripcion1); }},
                      {"DESCRIPCION", "@s60", [] { return Value(dict::cco().descripcion.str()); }}},
          .bands = {}};
}

void zeboRptPerActivoIR() {
  RptPerActivoIR r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTPERACTIVOIR", zeboRptPerActivoIR);

}  // namespace qaru::statistics
