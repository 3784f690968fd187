// report-pipeline-bench: the columnar report's pipeline over a database, timed.
//
//   report-pipeline-bench --db URL --out BASE [--informe COL01] [--tip-dat Edades]
//                         [--area-from ADM --area-to TEC] [--employee-from E --employee-to E]
//   report-pipeline-bench --db URL --export-sql [...]
//
// It does what the columnar report does for every employee, with the module's
// own pieces: the filter and order that the criteria chain builds for one
// classification on "Area" and the employee range, compiled once and handed to
// the database as SQL; a view of EMP joined with its HSL rows; the column
// conditions of the CRG definition; the monthly salary; the grouping break;
// the detail printed through the report engine into page files as each page
// ends; the .kwt line of every record; the numbered .wmf pages and the .wkw
// bundle at the end. With --export-sql it prints the view's statement with its
// values written in, so that the database's own client can export the same
// rows in the same order. With --demo-rights it gives a generated database the
// host's demo user, so that `qaru run` can run the real report on it.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "bench/columnar_layout.hpp"
#include "criteria/criteria_filter_builder.hpp"
#include "criteria/grouping_break.hpp"
#include "frame/global_bindings.hpp"
#include "frame/globals.hpp"
#include "framework/data/key_read_memory.hpp"
#include "framework/data/view_manager.hpp"
#include "framework/expr/expression.hpp"
#include "framework/expr/table_columns.hpp"
#include "framework/report/report_file_output.hpp"
#include "framework/report/report_mail_bundle.hpp"
#include "framework/report/report_manager.hpp"
#include "framework/runtime/date.hpp"
#include "host/host_session.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/services/rights_store.hpp"
#include "reports/common/monthly_salary.hpp"

namespace qaru::bench {
namespace {

struct Options {
  std::string url;
  std::string out;
  std::string informe = "COL01";
  std::string tipDat = "Edades";
  std::string areaFrom = "ADM";
  std::string areaTo = "TEC";
  std::string employeeFrom = "0";
  std::string employeeTo = "999999";
  bool exportSql = false;
  bool noBundle = false;
  bool noMemory = false;
  bool demoRights = false;
};

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

// The peak resident memory of this process, in kB (VmHWM).
long peakKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// What the columnar window and its criteria chain leave for the report.
void prepareCriteria(const Options& o) {
  ModuleGlobals& g = glo();
  dict::Globals& dg = dict::glo();
  g.informe = o.informe;
  g.tip_dat = o.tipDat;
  g.dias_ano = 365;
  dg.e_d = o.employeeFrom;
  dg.e_h = o.employeeTo;
  dg.empresa = "Empresa de demostracion";
  dg.usuario = "BENCH";
  dg.fecha = today();
  dg.hora = clockTime();
  // The definition's own filter and order come first, as the window reads them.
  dict::Lgj& lgj = dict::lgj();
  lgj = {};
  lgj.columnarReportCode = o.informe;
  if (!dict::fileOf(dict::lgjTable()).fetch("LGJLLAVE")) lgj = {};
  dg.filtrado = clip(lgj.columnarReportFilter.str());
  dg.orden = clip(lgj.columnarReportOrder.str());
  dg.qcl.free();
  dg.qcl.clearBuffer();
  dg.qcl.buffer().cns = 1;
  dg.qcl.buffer().criteriaSavedPriority = 1;
  dg.qcl.buffer().clasifica = "Area";
  dg.qcl.buffer().campo = "Emp:Area";
  dg.qcl.buffer().desde = o.areaFrom;
  dg.qcl.buffer().hasta = o.areaTo;
  dg.qcl.add();
  for (auto build : {criteria::employeeRangeCondition, criteria::criteriaFilterBuilder,
                     criteria::currentSalaryJoin}) {
    criteria::BuildResult r = build();
    if (!r) throw std::runtime_error(r.message);
  }
}

// LoadColumnDefinitions: the CRG rows of the definition, in key order.
int loadColumns(ColumnVector& columns) {
  dict::Crg& crg = dict::crg();
  data::FileManager& file = dict::fileOf(dict::crgTable());
  file.clearLowest();
  crg.informe = glo().informe.str();
  file.set("CRGLLAVE");
  int n = 0;
  while (file.next() && equalTextNoCase(clip(crg.informe.str()), clip(glo().informe.str()))) {
    if (n == static_cast<int>(kColumns)) break;
    ColumnEntry& e = columns[static_cast<std::size_t>(n++)];
    e = {};
    e.heading1 = crg.columnDefHeading1.str();
    e.heading2 = crg.columnDefHeading2.str();
    e.rule = crg.columnDefCondition.str();
  }
  return n;
}

struct Locals {
  double salario = 0;
  std::int32_t edad = 0;
  std::int32_t tServicio = 0;
  std::int32_t nro = 0;
};

expr::Binder reportBinder(const data::ViewManager& view, Locals& loc) {
  expr::Binder b;
  for (const RecordRef& r : view.records()) b.bindRecord(r);
  for (const GlobalVariable& v : globalVariables()) {
    const GlobalVariable* var = &v;
    b.bind(v.name, expr::Getter([var] { return var->get(); }));
  }
  b.bind("loc:salario", &loc.salario);
  b.bind("loc:edad", &loc.edad);
  b.bind("loc:t_servicio", &loc.tServicio);
  b.bind("loc:nro", &loc.nro);
  return b;
}

// "?" replaced by each value as a literal of the statement, for a client.
std::string withLiterals(const std::string& sql, const data::Params& params) {
  std::string out;
  std::size_t next = 0;
  bool quoted = false;
  for (char c : sql) {
    if (c == '\'') quoted = !quoted;
    if (c != '?' || quoted || next >= params.size()) {
      out += c;
      continue;
    }
    const data::Param& p = params[next++];
    if (std::holds_alternative<std::monostate>(p)) {
      out += "NULL";
    } else if (const auto* i = std::get_if<std::int64_t>(&p)) {
      out += std::to_string(*i);
    } else if (const auto* d = std::get_if<double>(&p)) {
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.17g", *d);
      out += buf;
    } else {
      out += '\'';
      for (char s : std::get<std::string>(p)) out += s == '\'' ? std::string("''") : std::string(1, s);
      out += '\'';
    }
  }
  return out;
}

// The databases made by the dictionary's generator have no users: the host's
// demo user and its rights, as `qaru demo-db` leaves them.
int addDemoRights(const std::string& url) {
  auto db = data::openConnection(url);
  data::Transaction tx(*db);
  if (!services::hasRightsTables(*db)) services::createRightsTables(*db);
  services::seedDemoRights(*db, host::kApplication);
  tx.commit();
  return 0;
}

class ColumnarRun {
 public:
  explicit ColumnarRun(const Options& o) : options_(o) {}
  int run();

 private:
  void prepareView(data::Connection& db);
  void takeRecord();
  void columnLoop();
  double baseValue() const;

  const Options& options_;
  ColumnVector columns_;
  std::vector<expr::Expression> conditions_;
  Locals loc_;
  std::optional<data::ViewManager> view_;
  // What the report keeps from record to record, as the columnar report does.
  criteria::EmployeeGroupBreak groupBreak_;
  reports::RunMonthlySalary monthlySalary_;
  std::optional<expr::Binder> binder_;
  expr::Expression filter_;
  bool filterInSql_ = false;
  int met_ = 0;
  long printed_ = 0;
};

void ColumnarRun::prepareView(data::Connection& db) {
  view_.emplace(db, dict::empTable(), &dict::emp());
  view_->join(data::throughKey(dict::hslTable(), &dict::hsl(), "HSL:HSLLLAVE", {"EMP:EMPLEADO"}));
  view_->setSortKey("EMP:EMPLLAVE");
  view_->setOrder(dict::glo().orden.str());
  binder_.emplace(reportBinder(*view_, loc_));
  filter_ = expr::Expression::compile(dict::glo().filtrado.str(), *binder_);
  auto sql = filter_.toSql(db.dialect(), expr::tableColumns({&dict::empTable(), &dict::hslTable()}));
  filterInSql_ = sql.has_value();
  if (sql) {
    view_->setSqlFilter(sql->where, sql->params);
  } else {
    view_->setFilter([this] { return filter_.matches(); });
  }
  if (options_.exportSql) {
    std::printf("%s\n", withLiterals(view_->selectSql(), sql ? sql->params : data::Params{}).c_str());
  }
}

double ColumnarRun::baseValue() const {
  const std::string kind = clip(glo().tip_dat.str());
  if (kind == "Edades") return loc_.edad;
  if (kind == "Salario") return loc_.salario;
  if (kind == "Antiguedad") return loc_.tServicio;
  return 0;
}

void ColumnarRun::columnLoop() {
  for (std::size_t n = 0; n < kColumns; ++n) {
    ColumnEntry& e = columns_[n];
    glo().regla = e.rule;
    if (clip(e.rule).empty()) continue;
    const std::string result = clip(conditions_[n].evaluateText());
    if (result == "0") {
      e.now = 0;
    } else if (result == "1") {
      ++e.counter;
      const double base = baseValue();
      e.accumulated = static_cast<std::int32_t>(static_cast<double>(e.accumulated) + base);
      e.average = e.accumulated / e.counter;
      e.now = 1;
      ++met_;
    }
  }
}

void ColumnarRun::takeRecord() {
  met_ = 0;
  const dict::Emp& emp = dict::emp();
  const Date now = dict::glo().fecha;
  loc_.tServicio = static_cast<std::int32_t>((now - emp.f_antiguedad) / glo().dias_ano);
  loc_.edad = (now - emp.f_nace) / 365;
  loc_.salario = monthlySalary_();
  columnLoop();
}

int ColumnarRun::run() {
  auto db = data::openConnection(options_.url);
  dict::useDatabase(db.get());
  prepareCriteria(options_);
  prepareView(*db);
  if (options_.exportSql) return 0;
  if (loadColumns(columns_) == 0) {
    std::fprintf(stderr, "Columnas del Informe %s no definidas\n", glo().informe.clipped().c_str());
    return 1;
  }
  for (const ColumnEntry& e : columns_)
    conditions_.push_back(clip(e.rule).empty() ? expr::Expression() : expr::Expression::compile(e.rule, *binder_));

  const auto start = Clock::now();
  report::ReportLayout layout = columnarLayout(columns_);
  const std::string geometry = report::geometryLine(layout);
  report::PageFileSink sink(options_.out + ".pages");
  report::ReportManager rm(std::move(layout), sink);
  rm.open();
  report::ReportFileOutput file;
  file.open(options_.out + ".kwt");
  // The report writes nothing to the database: its lookups may be remembered.
  std::optional<data::KeyReadMemory> memory;
  if (!options_.noMemory) memory.emplace();
  groupBreak_.reset();
  monthlySalary_.reset();
  view_->setReadAhead(true);
  view_->open();
  const double openSeconds = secondsSince(start);
  long records = 0;
  while (view_->next()) {
    ++records;
    takeRecord();
    if (met_ > 0) {
      groupBreak_.apply();
      rm.print("detail");
      ++printed_;
    }
    report::FileLine line;
    line.plain(columns_[0].now).plain(columns_[1].now);
    for (std::size_t n = 2; n < kColumns; ++n) line.number(columns_[n].now);
    file.add(line);
  }
  rm.endReport();
  file.close();
  const long recalled = memory ? memory->recalled() : 0;
  memory.reset();
  const double loopSeconds = secondsSince(start);
  std::size_t bundlePages = 0;
  if (!options_.noBundle) bundlePages = report::writeMailBundle(sink.pageFiles(), options_.out, geometry).pageFiles.size();
  const double totalSeconds = secondsSince(start);
  std::printf(
      "records=%ld printed=%ld pages=%d wmf=%zu filter_in_sql=%s recalled=%ld open_s=%.3f loop_s=%.3f "
      "total_s=%.3f peak_kb=%ld\n",
      records, printed_, rm.pagesEnded(), bundlePages, filterInSql_ ? "yes" : "no", recalled, openSeconds,
      loopSeconds, totalSeconds, peakKb());
  dict::useDatabase(nullptr);
  return 0;
}

}  // namespace
}  // namespace qaru::bench

int main(int argc, char** argv) {
  qaru::bench::Options o;
  CLI::App app{"Mide el informe columnario sobre una base de datos"};
  app.add_option("--db", o.url, "sqlite:ARCHIVO o postgresql://...")->required();
  app.add_option("--out", o.out, "Nombre base de las salidas (.kwt, .wmf, .wkw)");
  app.add_option("--informe", o.informe, "Definicion columnaria (GLO:INFORME)");
  app.add_option("--tip-dat", o.tipDat, "Tipo de promedio (GLO:TIP_DAT)");
  app.add_option("--area-from", o.areaFrom, "Area desde");
  app.add_option("--area-to", o.areaTo, "Area hasta");
  app.add_option("--employee-from", o.employeeFrom, "Empleado desde (GLO:E_D)");
  app.add_option("--employee-to", o.employeeTo, "Empleado hasta (GLO:E_H)");
  app.add_flag("--export-sql", o.exportSql, "Escribe la sentencia de la vista y termina");
  app.add_flag("--no-bundle", o.noBundle, "Sin las paginas .wmf ni el .wkw");
  app.add_flag("--no-memory", o.noMemory, "Sin la memoria de lecturas por llave");
  app.add_flag("--demo-rights", o.demoRights,
               "Da al usuario de demostracion todos los derechos, para correr el informe con qaru run");
  CLI11_PARSE(app, argc, argv);
  if (!o.exportSql && !o.demoRights && o.out.empty()) {
    std::cerr << "Falta --out: el nombre base de las salidas\n";
    return 2;
  }
  try {
    if (o.demoRights) return qaru::bench::addDemoRights(o.url);
    return qaru::bench::ColumnarRun(o).run();
  } catch (const std::exception& e) {
    std::cerr << "El informe no pudo terminar: " << e.what() << "\n";
    return 1;
  }
}
