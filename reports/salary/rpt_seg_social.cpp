/*
 * Prints one line for each chosen employee with the salary in force and the health, pension and
 * occupational-risks entities. Two statements built from the same criteria run side by side: one
 * reads the employees joined to their salary-history row, the other their affiliations in the same
 * employee order. prepare() must fill criteria_ before ownStatement() builds both. For each
 * employee seekBeside() moves the affiliations along, then takeRecord() applies the retired rule
 * and the caps, gathers the entities into line_ and prints. The text file and the export read
 * line_ and the shared dictionary buffers afterwards, so those must still hold the printed
 * employee.
 */
#include "reports/salary/rpt_seg_social.hpp"

#include "criteria/classification_catalog.hpp"
#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "platform/services/system_services.hpp"
#include "framework/data/record_io.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/social_security_tables.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/preview_export.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::salary {

namespace {

constexpr const char* kProcedure = "Zebo:RptSegSocial";
constexpr const char* kDefaultOrder = "EMP.APELLIDO";

std::vector<std::string> relations() {
  return dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "REL", "TMT", "TUR", "VSV", "NOM",
                              "DEP", "OFI", "RSI", "DCT", "TNM", "ESS", "SER", "ESE", "EMP", "HSL"});
}

// The width counts characters. The second clip is needed because the cut can end on a blank:
// "ABCDEF GH" at width 7 leaves "ABCDEF " and comes back as "ABCDEF".
std::string cut(const std::string& text, std::size_t width) {
  std::string out = clip(text);
  return charCount(out) > width ? clip(leftChars(out, width)) : out;
}

// Both statements take their order from here. If only one of them fell back to the surname, the
// affiliations would no longer follow the employees in step.
std::vector<std::string> orderOf(const reports::SqlCriteria& criteria) {
  std::vector<std::string> order = criteria.order;
  if (order.empty()) order.emplace_back(kDefaultOrder);
  return order;
}

}  // namespace

// The salary-history row the salary lookup finds first, the one dated the
// employee's last salary change, joined to each employee's row: at most one,
// on the history's key.
constexpr const char* kSalaryInForce =
    "HSL.EMPLEADO = EMP.EMPLEADO AND HSL.F_AUMENTO = EMP.F_ULT_SALAR";

reports::SqlStatement socialSecurityStatement(const reports::SqlCriteria& criteria,
                                              data::Dialect dialect,
                                              const reports::JoinedRow& salaryInForce) {
  return reports::selectStatement(dict::empTable(), criteria.condition(dialect),
                                  criteria.filterText(dialect), orderOf(criteria), dialect,
                                  {salaryInForce});
}

reports::SqlStatement socialSecurityStatement(const reports::SqlCriteria& criteria,
                                              data::Dialect dialect) {
  // A null row buffer and no found flag: this form gives the statement without a place to read the
  // joined row into, while a run passes inForceJoin().
  return socialSecurityStatement(criteria, dialect, {&dict::hslTable(), nullptr, kSalaryInForce});
}

// The affiliations of all the chosen employees, by document, in the order
// of the employees and then of the affiliations' key.
reports::SqlStatement affiliationsStatement(const reports::SqlCriteria& criteria,
                                            data::Dialect dialect) {
  // Takes the same condition and order as the employees' statement, so neither can be changed
  // alone.
  return reports::sideStatement(dict::eseTable(), dict::empTable(),
                                "ESE.DOCTO_IDENT = EMP.DOCTO_IDENT", criteria.condition(dialect),
                                orderOf(criteria), dialect);
}

RptSegSocial::RptSegSocial() = default;
RptSegSocial::~RptSegSocial() = default;

reports::ReportDef RptSegSocial::setup() const {
  reports::ReportDef s;
  s.procedureName = kProcedure;
  // The layout is built from line_ as it stands when the function is called, not as it is during
  // setup().
  s.layout = [this] { return layouts::qaru054(line_); };
  s.relations = relations();
  s.own.table = &dict::empTable();
  s.own.buffer = &dict::emp();
  s.own.joined = {inForceJoin()};
  // Dereferences affiliations_, which is null until ownStatement() has created it.
  s.own.accepted = [this] { affiliations_->send(); };
  // The affiliations read beside the employees follow every employee, refused or not.
  s.recordSteps = {[this] {
                     // This step refuses nobody, hence the constant true; a failed read leaves
                     // through the exception seekBeside() throws.
                     seekBeside();
                     return true;
                   },
                   reports::employeeVisibility()};
  s.previewExport = [this] { return std::make_unique<reports::PreviewExport>(exportDef()); };
  return s;
}

void RptSegSocial::bind(expr::Binder& binder) {
  // The names are compared in lower case because the list mixes both. Numbers are bound by address
  // and texts through getters, so an expression sees the current record's values.
  for (const std::string& name :
       bindModuleNames(binder, {"GLO:QCL", "GLO:CAMRPMTO", "GLO:RPMTO", "GLO:DESCPMTO",
                                "loc:filter", "loc:salario", "loc:csc", "loc:nro", "loc:string99"})) {
    const std::string n = lower(name);
    if (n == "loc:filter")
      binder.bind(name, expr::Getter([this] { return Value(filter_); }));
    else if (n == "loc:salario")
      binder.bind(name, &line_.salario);
    else if (n == "loc:csc")
      binder.bind(name, &csc_);
    else if (n == "loc:nro")
      binder.bind(name, &line_.nro);
    else if (n == "loc:string99")
      binder.bind(name, expr::Getter([this] { return Value(line_.string99); }));
  }
}

// ReportAsk's caption, and the criteria the report reads its employees by:
// the chosen rows of GLO:QCL, refused before anything runs when the
// chooser's catalogue does not name them.
Level RptSegSocial::prepare() {
  // The line is cleared before the caption goes in, since clearing it later would wipe the
  // caption. The resets keep an earlier run's salaries, left-out count and group out of this one.
  line_ = {};
  line_.string99 = reports::salaryCapCaption();
  salary_.reset();
  capped_.reset();
  groupBreak_.reset();
  reports::SqlCriteriaBuild chosen =
      reports::sqlCriteriaFromQueue(criteria::socialSecurityCatalog());
  // A refusal returns before criteria_ is replaced, so no statement is built from a half-made
  // selection.
  if (!chosen) {
    message(chosen.message, procedureName(), MessageIcon::Hand, buttons::kOk);
    return Level::Fatal;
  }
  criteria_ = std::move(chosen.criteria);
  // Fills only the shared order setting. The statements sort by criteria_.order, with their own
  // fallback in orderOf().
  if (dict::glo().orden.empty()) dict::glo().orden = kDefaultOrder;
  return Level::Benign;
}

// Used by both setup() and ownStatement(), so the joined columns selected and the buffer they are
// read into stay the same. The row and flag are mutable because const methods hand out their
// addresses.
reports::JoinedRow RptSegSocial::inForceJoin() const {
  return {&dict::hslTable(), &inForceRow_, kSalaryInForce, &inForceFound_};
}

reports::SqlStatement RptSegSocial::ownStatement() {
  data::Connection& db = dict::database();
  // Replaces the reader of any earlier run. It is built from the same criteria_ and dialect as the
  // statement returned below.
  affiliations_ = std::make_unique<reports::RowsInStep>(
      db, dict::eseTable(), &dict::ese(), dict::empTable(), orderOf(criteria_),
      affiliationsStatement(criteria_, db.dialect()));
  return socialSecurityStatement(criteria_, db.dialect(), inForceJoin());
}

void RptSegSocial::seekBeside() const {
  // The null test comes first because seek() needs a row to position on. Having no current row
  // ends the run just as a failed seek does.
  const data::Cursor* employee = ownRow();
  if (!employee || !affiliations_->seek(*employee))
    throw reports::RunFailure(affiliations_->failure());
}

// The salary the caps lists would compare and show for the same employee,
// on the salary-history row read with the employee when there is one; the
// lookup finds an employee's latest row otherwise.
double RptSegSocial::salary() {
  // The shared history buffer is overwritten for each employee, emptied when no row was joined, so
  // the previous employee's raise cannot remain in it. The export takes its "FECHA AUMENTO" from
  // this buffer.
  dict::hsl() = inForceFound_ ? inForceRow_ : dict::Hsl{};
  // An employee whose last salary change is zero goes to the lookup even when a row was joined.
  const bool beside = inForceFound_ && dict::emp().f_ult_salar != 0;
  return beside ? salary_.ofSalaryHistoryRow() : salary_();
}

// The twelve columns of "Exportacion", from the values the employee's lines show.
reports::PreviewExportDef RptSegSocial::exportDef() const {
  // The getters keep the address of line_ and of its date fields, so they give the values of the
  // moment they are called, and this report must outlive the definition.
  const layouts::SocialSecurityLine* l = &line_;
  auto date = [](const Date& d) { return [&d] { return Value(static_cast<double>(d)); }; };
  return {.procedureName = kProcedure,
          .title = "Reporte Seguridad Social",
          .columns = {{"DOCTO_IDENT", "@s20", [] { return Value(dict::ese().docto_ident.str()); }},
                      {"NOMBRE", "@S20", [] { return Value(glo().apenmb.str()); }},
                      {"F_NACE", "@d6.", [] { return Value(static_cast<double>(dict::emp().f_nace)); }},
                      {"SALARIO", "@n12.2", [l] { return Value(l->salario); }},
                      {"FECHA AUMENTO", "@d6.",
                       [] { return Value(static_cast<double>(dict::hsl().f_aumento)); }},
                      {"SALUD", "@s30", [l] { return Value(l->salud); }},
                      {"F_SALUD", "@d6.", date(l->fsal)},
                      {"PENSION", "@s30", [l] { return Value(l->pension); }},
                      {"F_PENSION", "@d6.", date(l->fpen)},
                      {"RIESGOS", "@s30", [l] { return Value(l->arp); }},
                      {"CENTRO", "@s7", [l] { return Value(l->centro); }},
                      {"F_RIESGOS", "@d6.", date(l->farp)}},
          .bands = {layouts::kSocialSecurityDetail}};
}

void RptSegSocial::openReport(report::ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, "RPT:GROUPFOOTER");
}

void RptSegSocial::afterRecords() {
  capped_.tellLeftOut(kProcedure);
}

// The per-control right of the progress window's Cancel.
void RptSegSocial::progressOpened(Window& progress) {
  reports::applyProgressCancelRight(progress, kProcedure);
}

report::TakeResult RptSegSocial::takeRecord() {
  // Cleared before any return, so that a filtered employee does not write the previous line to the
  // file again.
  printed_ = false;
  // Sets the name that the progress text, the file and the export take from glo().apenmb, so it
  // has to run first.
  reports::employeeNameLine();
  reports::showProgressText(glo().apenmb.clipped());
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  line_.nro = 1;
  // this-> is required, as the local variable hides the method of the same name. The value printed
  // is the one admit() gives back, not the one passed in.
  const std::optional<double> salary = capped_.admit(this->salary());
  if (!salary) return report::TakeResult::Filtered;
  line_.salario = *salary;
  // Reads the rows seekBeside() has already positioned on, and only for admitted employees, which
  // spares the others the entity and service lookups.
  affiliations();
  groupBreak_.apply();
  print(layouts::kSocialSecurityDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

// The employee's health, pension and occupational-risks entities: of each
// kind the last affiliation row read.
void RptSegSocial::affiliations() {
  // A kind without an affiliation stays blank with a zero date instead of showing the previous
  // employee's entity.
  line_.salud = line_.pension = line_.arp = line_.centro = "";
  line_.fsal = line_.fpen = line_.farp = 0;
  dict::Ese& a = dict::ese();
  reports::RowsInStep& rows = *affiliations_;
  a = {};
  // Each row read lands in the shared affiliation buffer that a refers to. After the loop it still
  // holds the last row, whose document goes to the file and the export.
  while (rows.next()) {
    dict::Ess& entity = dict::ess();
    entity = {};
    entity.securityEntityCode = a.affiliationEntityCode.str();
    // A code missing from the table empties the buffer, so the name comes out blank.
    if (!dict::fileOf(dict::essTable()).fetch("ESSLLAVE")) entity = {};
    dict::Ser& service = dict::ser();
    service = {};
    service.securityServiceCode = a.affiliationServiceCode.str();
    if (!dict::fileOf(dict::serTable()).fetch("SERLLAVE")) service = {};
    // Upper case lets "p" count as "P". Kinds other than P, R and S change nothing. With two P
    // rows dated 2020 and 2023, read in that order, the line ends with the name and date of the
    // 2023 one.
    const std::string kind = upper(service.securityServiceKind.clipped());
    const std::string name = cut(entity.securityEntityName.str(), 30);
    if (kind == "P") {
      line_.pension = name;
      line_.fpen = a.affiliationDate;
    } else if (kind == "R") {
      line_.arp = name;
      line_.farp = a.affiliationDate;
      line_.centro = cut(a.affiliationWorkCentre.str(), 7);
    } else if (kind == "S") {
      line_.salud = name;
      line_.fsal = a.affiliationDate;
    }
  }
  // next() ends the loop on a failure as well as after the last row, so only this test keeps a
  // broken read from passing as an employee with few affiliations.
  if (rows.failed()) throw reports::RunFailure(rows.failure());
  // An employee without affiliations shows the employee's own code and document.
  if (clip(a.empleado.str()).empty()) {
    a.empleado = dict::emp().empleado.str();
    a.docto_ident = dict::emp().docto_ident.str();
  }
}

std::optional<report::FileLine> RptSegSocial::fileLine() const {
  // The file line has ten fields: the export's columns without the raise date and the work centre.
  if (!printed_) return std::nullopt;
  report::FileLine l;
  l.text(dict::ese().docto_ident.str())
      .text(glo().apenmb.str())
      .date(dict::emp().f_nace)
      .number(line_.salario)
      .text(line_.salud)
      .date(line_.fsal)
      .text(line_.pension)
      .date(line_.fpen)
      .text(line_.arp)
      .date(line_.farp);
  return l;
}

void zeboRptSegSocial() {
  // A fresh object for each run: only the dictionary buffers and the global settings carry over
  // from one run to the next.
  RptSegSocial r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTSEGSOCIAL", zeboRptSegSocial);

}  // namespace qaru::salary
