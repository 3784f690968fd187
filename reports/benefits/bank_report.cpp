/*
 * Prints bank listings in two forms chosen by kind_: one starts from the employees, the other from
 * the cheques, and both join the bank and the last raise. The setup picks view, layout and export;
 * prepare then puts the report's own order after the chooser's and clears the shared rows. For
 * each record takeRecord applies the retired rule, fills line_, the bank row and the group break,
 * and prints. fileLine and the preview export read that same shared state, so they give the values
 * of the record taken last.
 */
#include "reports/benefits/bank_report.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/employee_view.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::benefits {

namespace {

constexpr const char* kAccountsName = "Zebo:RptCuentas";
constexpr const char* kChequesName = "Zebo:RptCheques";

// The line's bank: the cheque's or the employee's; blank when BCO has none.
void readBank(const std::string& code) {
  dict::Bco& b = dict::bco();
  // Cleared before the key goes in and again when the fetch fails: the code just assigned would
  // otherwise stay in the row beside an empty description.
  b = {};
  b.banco = code;
  if (!dict::fileOf(dict::bcoTable()).fetch("BCOLLAVE")) b = {};
}

// The bank chooser offers the raise's date and motive: each employee meets
// the salary-history row of the last salary change (or none), so those rows
// filter, order and group by that one row.
data::ViewJoin lastRaiseJoin() {
  return data::throughKey(dict::hslTable(), &dict::hsl(), "HSL:HSLLLAVE",
                          {"EMP:EMPLEADO", "EMP:F_ULT_SALAR"});
}

}  // namespace

// The kind is compared exactly, accent and capitals included, and a text that does not match falls
// to the order by name. The chooser's fields lead, so its groups stay together: for the accounts,
// "emp:banco" with the kind "Cuentas" gives "emp:banco,emp:cta_bco". An empty order gives the
// report's own fields with no comma before them.
std::string bankOrder(BankKind report, const std::string& order, const std::string& kind) {
  const bool accounts = report == BankKind::Accounts;
  std::string own;
  if (kind == (accounts ? "Cuentas" : "Relación Cheques"))
    own = accounts ? "emp:cta_bco" : "chq:valor";
  else
    own = accounts ? "emp:apellido,emp:nombre" : "chq:empleado,emp:apellido,emp:nombre";
  const std::string base = clip(order);
  return base.empty() ? own : base + "," + own;
}

BankReport::BankReport(BankKind kind) : kind_(kind) {}
BankReport::~BankReport() = default;

reports::ReportDef BankReport::setup() const {
  reports::ReportDef s;
  const bool accounts = kind_ == BankKind::Accounts;
  s.procedureName = accounts ? kAccountsName : kChequesName;
  // This lambda and the export's hold the report itself, so the definition must not be used after
  // the report is gone.
  s.layout = [this, accounts] {
    return accounts ? layouts::qaru051(line_) : layouts::qaru050(line_);
  };
  if (accounts) {
    s.view = reports::employeesView(false);
    // Replaces the joins of the ready-made employees view as a whole; its other settings stay.
    s.view.joins = [] {
      return std::vector<data::ViewJoin>{
          data::throughKey(dict::bcoTable(), &dict::bco(), "BCO:BCOLLAVE", {"EMP:BANCO"}),
          lastRaiseJoin()};
    };
    s.geometry = layouts::kAccountsGeometry;
    s.recordSteps = {reports::employeeVisibility()};
    s.previewExport = [this] { return std::make_unique<reports::PreviewExport>(exportDef()); };
  } else {
    // The order text alone orders the cheques.
    s.view.primary = &dict::chqTable();
    s.view.primaryBuffer = &dict::chq();
    // The employee comes first because the last raise takes both parts of its key from that row.
    // The bank is the one on the cheque, not the employee's.
    s.view.joins = [] {
      return std::vector<data::ViewJoin>{
          data::throughKey(dict::empTable(), &dict::emp(), "EMP:EMPLLAVE", {"CHQ:EMPLEADO"}),
          data::throughKey(dict::bcoTable(), &dict::bco(), "BCO:BCOLLAVE", {"CHQ:BANCO"}),
          lastRaiseJoin()};
    };
    s.geometry = layouts::kChequesGeometry;
    // The cheque's own employee code: a cheque whose employee row is
    // missing is checked all the same.
    s.recordSteps = {reports::employeeVisibility([] { return dict::chq().empleado.str(); })};
  }
  // The tables the group descriptions read.
  s.relations = dict::definedTables({"ARE", "CCO", "CHQ", "CIU", "CTB", "DPT", "HOR", "REL", "TMT",
                                     "TUR", "NOM", "DEP", "OFI", "RSI", "DCT", "TNM", "HSL", "AGC"});
  return s;
}

void BankReport::bind(expr::Binder& binder) {
  for (const std::string& name : bindModuleNames(
           binder, {"GLO:QCL", "qcls", "qcli", "glo:f_d", "glo:f_h", "glo:tipo_inf", "glo:apenmb",
                    "glo:salto", "glo:retirados", "GLO:CAMRPMTO", "GLO:RPMTO", "GLO:DESCPMTO",
                    "GLO:TIPO_NOM", "GLO:CLASE_NOM", "glo:ano_d", "glo:ano_h", "glo:mes_d",
                    "glo:mes_h", "glo:prd_d", "glo:Prd_h", "loc:csc", "loc:nro"})) {
    // The names are compared in lower case but bound in the spelling they came in.
    const std::string n = lower(name);
    if (n == "loc:csc")
      binder.bind(name, &line_.csc);
    else if (n == "loc:nro")
      binder.bind(name, &line_.nro);
  }
}

Level BankReport::prepare() {
  // line_ is reset in place and never replaced by another object, because the binder holds the
  // addresses of its fields.
  line_ = {};
  groupBreak_.reset();
  dict::emp() = {};
  dict::bco() = {};
  dict::chq() = {};
  dict::hsl() = {};
  dict::Globals& d = dict::glo();
  d.orden = bankOrder(kind_, d.orden.str(), glo().tipo_inf.clipped());
  return Level::Benign;
}

void BankReport::openReport(report::ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, layouts::kBankGroupFooter);
}

report::TakeResult BankReport::takeRecord() {
  // Lowered before the rule can reject the record, so that a filtered record leaves no line in the
  // file.
  printed_ = false;
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  line_.nro = 1;
  const bool accounts = kind_ == BankKind::Accounts;
  // Counted after the rule, so rejected employees leave no gap: of three records with the second
  // rejected, the others get 1 and 2. nro is 1 on each line instead, so that adding it up counts
  // lines.
  if (accounts) ++line_.csc;
  reports::employeeNameLine();
  readBank(accounts ? dict::emp().banco.str() : dict::chq().banco.str());
  groupBreak_.apply();
  print(layouts::kBankDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> BankReport::fileLine() const {
  if (!printed_) return std::nullopt;
  const dict::Emp& e = dict::emp();
  const dict::Bco& b = dict::bco();
  report::FileLine l;
  if (kind_ == BankKind::Accounts) {
    l.text(e.tipo_cta.str())
        .text(e.cta_bco.str())
        .text(e.docto_ident.str())
        .text(glo().apenmb.str())
        .text(e.banco.str())
        .text(b.descripcion.str());
  } else {
    // The bank code comes from the row readBank filled, so it is blank for a code BCO lacks; the
    // accounts' line writes the employee's own code even then.
    const dict::Chq& c = dict::chq();
    l.number(line_.nro)
        .text(glo().apenmb.str())
        .text(c.empleado.str())
        .text(c.n_cheque.str())
        .text(b.descripcion.str())
        .text(b.banco.str())
        .number(c.valor);
  }
  return l;
}

reports::PreviewExportDef BankReport::exportDef() const {
  // The columns are read when their lambdas are called, from line_ and the shared rows, not when
  // this definition is built.
  const layouts::BankLine* l = &line_;
  return {.procedureName = kAccountsName,
          .title = "Reporte Cuenta del Empleado",
          .columns = {{"CONSECUTIVO", "@n-5", [l] { return Value(l->csc); }},
                      {"TIPO DE LA CUENTA", "@s1", [] { return Value(dict::emp().tipo_cta.str()); }},
                      {"CUENTA BANCO", "@s15", [] { return Value(dict::emp().cta_bco.str()); }},
                      {"DOCUMENTO DE IDENTIDAD", "@s20",
                       [] { return Value(dict::emp().docto_ident.str()); }},
                      {"NOMBRE", "@S20", [] { return Value(glo().apenmb.str()); }},
                      {"BANCO", "@s2", [] { return Value(dict::emp().banco.str()); }},
                      {"DESCRIPCION", "@s30", [] { return Value(dict::bco().descripcion.str()); }}},
          .bands = {layouts::kBankDetail}};
}

}  // namespace qaru::benefits
