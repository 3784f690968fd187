/*
 * Takes a columnar report from its definition to the values it prints, for two kinds that differ
 * in base value and layout. bind() makes the names known, prepare() loads the columns and compiles
 * their conditions against the same binder, and takeRecord() then counts one employee at a time.
 * The locals and the column vector are the shared state: conditions read them through the binder,
 * the column loop updates the vector, and the layout's getters and the file line read the results.
 */
#include "reports/columnar/columnar_report.hpp"

#include "criteria/grouping_break.hpp"
#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/report/report_mail_bundle.hpp"
#include "framework/runtime/date.hpp"
#include "layouts/columnar_report_layout.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/columnar/column_definitions.hpp"
#include "reports/common/monthly_salary.hpp"

namespace qaru::columnar {

// The loop keeps a reference to columns_ and a callback on this object, so a copied or moved
// report would still work on the old one's vector.
ColumnarReport::ColumnarReport(ColumnarKind kind, ReportMessage showMessage)
    : kind_(kind),
      showMessage_(std::move(showMessage)),
      loop_(columns_, [this](const std::string& text) { showLoopMessage(text); }) {}

const char* ColumnarReport::procedureName() const {
  return kind_ == ColumnarKind::ChosenBase ? "Zebo:RptInfColAnt" : "Zebo:RptInfColSal";
}

void ColumnarReport::showLoopMessage(const std::string& text) {
  if (showMessage_) showMessage_(text, "", MessageIcon::None);
}

void ColumnarReport::showTooManyColumns(const std::string& text) {
  if (showMessage_) showMessage_(text, "Atencion", MessageIcon::Exclamation);
}

void ColumnarReport::bind(expr::Binder& binder) {
  const std::vector<std::string> own = bindModuleNames(
      binder, {"glo:apenmb",   "glo:camrpmto", "glo:descpmto",  "glo:f_d",        "glo:f_h",
               "glo:fec_d",    "glo:fec_h",    "glo:retirados", "glo:rpmto",      "glo:salto",
               "glo:string99", "glo:qcl",      "qcli",          "qcll",           "qcls",
               "glo:e_d",      "glo:e_h",      "glo:tip_dat",   "loc:string1",    "loc:string",
               "glo:informe",  "Glo:filtrado", "glo:regla",     "glo:orden",      "crg:informe",
               "loc:filter",   "loc:salario",  "loc:edad",      "loc:t_servicio", "loc:nro",
               "Vct_clo"});
  // The names handed back are tied to addresses inside this object, so the report has to live as
  // long as the binder is used.
  for (const std::string& name : own) {
    const std::string n = lower(name);
    if (n == "loc:string1")
      binder.bind(name, &locals_.string1);
    else if (n == "loc:string")
      binder.bind(name, &locals_.string);
    else if (n == "loc:filter")
      binder.bind(name, &locals_.filter);
    else if (n == "loc:salario")
      binder.bind(name, &locals_.salario);
    else if (n == "loc:edad")
      binder.bind(name, &locals_.edad);
    else if (n == "loc:t_servicio")
      binder.bind(name, &locals_.t_servicio);
    else if (n == "loc:nro")
      binder.bind(name, &locals_.nro);
    else if (n == "crg:informe")
      binder.bind(name, expr::Getter([] { return Value(dict::crg().informe.str()); }));
    // "Vct_clo" is the column in hand, bound as a record by the column loop.
  }
  // The view's tables, so the conditions compiled in prepare() may name their fields.
  binder.bindRecord(dict::empRef());
  if (kind_ == ColumnarKind::ChosenBase) binder.bindRecord(dict::hslRef());
}

Level ColumnarReport::prepare(expr::Binder& binder) {
  ModuleGlobals& g = glo();
  salary_.reset();
  groupBreak_.reset();
  if (kind_ == ColumnarKind::ChosenBase) {
    // An unknown kind gives blank captions and BaseValue::None: employees are still counted, but
    // sums and averages stay 0.
    const AverageCaptions captions = averageCaptions(g.tip_dat.str());
    locals_.string = captions.title;
    locals_.string1 = captions.label;
    base_ = captions.base;
  } else {
    base_ = BaseValue::Salary;
  }
  // The loader fills entries 1 to n only; without this, the conditions of a longer definition run
  // before would stay in the later entries and be compiled again.
  columns_.clear();
  columnCount_ = loadColumnDefinitions(
      columns_, g.informe.str(), [this](const std::string& text) { showTooManyColumns(text); });
  if (columnCount_ <= 0) {
    if (showMessage_) {
      if (kind_ == ColumnarKind::ChosenBase) {
        showMessage_("Columnas del Informe " + g.informe.clipped() + " no definidas", "Atencion",
                     MessageIcon::Question);
      } else {
        showMessage_("Columnas del Informe no definidas", "", MessageIcon::Question);
      }
    }
    return Level::Fatal;
  }
  // Must follow the load, since it takes each condition from the entry's REGLA.
  loop_.compile(binder);
  return Level::Benign;
}

bool ColumnarReport::takeRecord() {
  const dict::Emp& e = dict::emp();
  // The Salary kind leaves age and service at 0; its sums use the salary alone.
  if (kind_ == ColumnarKind::ChosenBase) {
    const Date now = today();
    locals_.t_servicio = wholeYears(e.f_antiguedad, now, glo().dias_ano);
    locals_.edad = ageInYears(e.f_nace, now);
  }
  // Set before the loop runs, like age and service above, because a condition may name
  // loc:salario.
  locals_.salario = salary_();
  const EmployeeValues values{locals_.salario, locals_.edad, locals_.t_servicio};
  const int met = loop_.run(base_, values);
  if (met <= 0) return false;
  groupBreak_.apply();
  return true;
}

report::FileLine columnarFileLine(const ColumnVector& columns) {
  report::FileLine line;
  for (int n = 1; n <= kColumns; ++n) {
    const std::int32_t mark = columns.at(n).ahora;
    if (n <= 2)
      line.plain(mark);
    else
      line.number(mark);
  }
  return line;
}

// columnarFileLine(columns_), made once for each combination of marks.
report::FileLine ColumnarReport::fileLine() const {
  std::array<std::int32_t, kColumns> marks{};
  for (int n = 1; n <= kColumns; ++n) marks[static_cast<std::size_t>(n - 1)] = columns_.at(n).ahora;
  if (auto it = lines_.find(marks); it != lines_.end()) return it->second;
  // Marks are 0 or 1, so eight columns give at most 2^8 = 256 combinations, the value of kLines.
  // Lines are returned by value, so emptying the map leaves no caller with a dangling one.
  if (lines_.size() >= kLines) lines_.clear();
  return lines_.emplace(marks, columnarFileLine(columns_)).first->second;
}

// The getters hold pointers into this object and read when called, so one layout shows counts and
// averages as they grow, and the report must outlive it.
report::ReportLayout ColumnarReport::layout() const {
  layouts::ColumnarValues v;
  const ColumnVector* cols = &columns_;
  const ColumnarLocals* locals = &locals_;
  v.heading1 = [cols](int n) { return Value(cols->at(n).prmcol.str()); };
  v.heading2 = [cols](int n) { return Value(cols->at(n).sgdcol.str()); };
  v.mark = [cols](int n) { return Value(cols->at(n).ahora); };
  v.count = [cols](int n) { return Value(cols->at(n).contador); };
  v.average = [cols](int n) { return Value(static_cast<double>(cols->at(n).promedio)); };
  v.title = [locals] { return Value(locals->string.str()); };
  v.label = [locals] { return Value(locals->string1.str()); };
  return kind_ == ColumnarKind::ChosenBase ? layouts::qaru007(v) : layouts::qaru087(v);
}

std::string ColumnarReport::geometry() const {
  return report::geometryLine(layout(), layouts::kColumnarDetail);
}

}  // namespace qaru::columnar
