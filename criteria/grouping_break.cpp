#include "criteria/grouping_break.hpp"

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "frame/global_bindings.hpp"
#include "frame/globals.hpp"
#include "frame/module_queues.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/data/key_read_memory.hpp"
#include "framework/expr/expression.hpp"
#include "framework/runtime/picture.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/salary_services.hpp"
#include "platform/liquidation/sql_text.hpp"
#include "platform/liquidation/structure_levels.hpp"
#include "platform/liquidation/system_variables.hpp"

namespace qaru::criteria {
namespace {

using dict::emp;

// What the break procedures may name: every table of the dictionary through
// this thread's buffers, the queues' buffers and the globals.
expr::Binder& threadBinder() {
  thread_local expr::Binder binder = [] {
    expr::Binder b;
    for (const data::TableDef* t : dict::allTables()) b.bindRecord(dict::recordOf(*t));
    for (const BoundRecord& r : boundRecords()) b.bindRecord(r.record);
    for (const GlobalVariable& v : globalVariables()) {
      const GlobalVariable* var = &v;
      b.bind(v.name, expr::Getter([var] { return var->get(); }));
    }
    return b;
  }();
  return binder;
}

// A field name compiled once per thread; nullptr when it names nothing.
const expr::Expression* compiledField(const std::string& name) {
  thread_local std::map<std::string, std::optional<expr::Expression>> cache;
  auto [it, added] = cache.try_emplace(upper(name));
  if (added) {
    try {
      it->second = expr::Expression::compile(name, threadBinder());
    } catch (const std::exception&) {
      it->second.reset();
    }
  }
  return it->second ? &*it->second : nullptr;
}

std::string escaped(const std::string& value) {
  std::string out;
  for (char c : value) {
    if (c == ',' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::vector<std::string> splitFields(std::string_view list) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    std::string name =
        clip(list.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (!name.empty()) out.push_back(name);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

// The description appended by the rule of the group texts: the first alone,
// each further one after ','; an empty one still gets its ','.
void appendDescription(const std::string& description) {
  BreakText& d = dict::glo().descpmto;
  d = d.empty() ? clip(description) : d.clipped() + "," + clip(description);
}

// The key read of a code table on its first key, and the named field afterwards.
std::string codeDescription(const data::TableDef& table, const std::vector<std::string>& codes,
                            const char* descriptionField) {
  std::vector<Value> keyValues(codes.begin(), codes.end());
  dict::lookup(table, keyValues);
  RecordRef r = dict::recordOf(table);
  return r.get(r.def().find(descriptionField)).toText();
}

std::string dateText(std::int32_t day) {
  return formatPicture("@d6.", Value(day));
}

// An organisation level's value description from DTS, or DTX when the
// level keeps its values per company.
void describeLevel(const std::string& levelLabel, const std::string& value) {
  QclRecord& row = dict::glo().qcl.buffer();
  row.criteriaCompanyLevelFlag = dict::dtr().levelCompanyFlag;
  if (row.criteriaCompanyLevelFlag) {
    dict::Dtx& x = dict::dtx();
    x = {};
    x.companyLevelCompany = dict::glo().ciausr.str();
    x.companyLevelLabel = levelLabel;
    x.companyLevelValue = value;
    dict::fileOf(dict::dtxTable()).fetch("DTXLLAVE");
    appendDescription(x.companyLevelValueDescription.str());
  } else {
    dict::Dts& s = dict::dts();
    s = {};
    s.levelLabel = levelLabel;
    s.levelValue = value;
    dict::fileOf(dict::dtsTable()).fetch("DTSLLAVE");
    appendDescription(s.levelValueDescription.str());
  }
}

void describeRaiseMotive() {
  dict::hsl() = {};
  if (liquidation::oCnsHsl() != 0) dict::hsl() = {};
  dict::Tmt& t = dict::tmt();
  t = {};
  t.raiseMotiveCode = dict::hsl().cod_motivo.str();
  if (!dict::fileOf(dict::tmtTable()).fetch("TMTLLAVE")) dict::hsl() = {};
  appendDescription(t.motivo.str());
}

using Describe = std::function<void()>;

// A label of the employee reports' table that reads a code table by the
// record's codes and appends the named field.
struct CodeLabel {
  const data::TableDef& (*table)();
  std::vector<std::function<std::string()>> values;
  const char* field;

  std::vector<std::string> codes() const {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (const auto& v : values) out.push_back(v());
    return out;
  }
};

// How a label is described: from a code table, or by a routine of its own.
struct LabelDescriber {
  std::optional<CodeLabel> code;
  Describe other;

  void operator()() const {
    if (code)
      appendDescription(codeDescription(code->table(), code->codes(), code->field));
    else
      other();
  }
};

LabelDescriber code(const data::TableDef& (*table)(),
                    std::vector<std::function<std::string()>> values, const char* field) {
  return {CodeLabel{table, std::move(values), field}, {}};
}

// A list lookup: every row of the pick list whose code equals the value appends its description.
// Marital-status codes are matched without regard to letter case: the pick
// list holds "Ca" while employees may be stored with "CA".
template <class Q, class Code, class Text, class ValueOf>
LabelDescriber listLabel(Q& queue, Code code, Text text, ValueOf value, bool anyCase = false) {
  return {std::nullopt, [&queue, code, text, value, anyCase] {
            for (const auto& row : queue.rows()) {
              const bool equal =
                  anyCase ? equalTextNoCase(code(row), value()) : equalText(code(row), value());
              if (equal) appendDescription(text(row));
            }
          }};
}

LabelDescriber routine(Describe d) {
  return {std::nullopt, std::move(d)};
}

// The labels described from code tables, pick lists and dates, by upper-cased label.
const std::map<std::string, LabelDescriber>& employeeLabels() {
  static const std::map<std::string, LabelDescriber> labels = [] {
    auto e = [](auto member) { return [member] { return (emp().*member).str(); }; };
    auto date = [](auto member) {
      return routine([member] { appendDescription(dateText(emp().*member)); });
    };
    using dict::Emp;
    ModuleQueues& q = moduleQueues();
    return std::map<std::string, LabelDescriber>{
        {"AREA", code(dict::areTable, {e(&Emp::area)}, "AreaDescription")},
        {"DEPTO", code(dict::dptTable, {e(&Emp::dpto)}, "DepartmentDescription")},
        {"DEPARTAMENTO", code(dict::dptTable, {e(&Emp::dpto)}, "DepartmentDescription")},
        {"CENTRO COSTO", code(dict::ccoTable, {e(&Emp::ccosto)}, "DESCRIPCION")},
        {"CCOSTO", code(dict::ccoTable, {e(&Emp::ccosto)}, "DESCRIPCION")},
        {"OFICIO", code(dict::ofiTable, {e(&Emp::oficio)}, "DESCRIPCION")},
        {"RELACION LABORAL", code(dict::relTable, {e(&Emp::rel_laboral)}, "DESCRIPCION")},
        {"RELACION SINDICAL",
         code(dict::rsiTable, {e(&Emp::rel_sindical)}, "UnionRelationDescription")},
        {"TURNO", code(dict::turTable, {e(&Emp::turno)}, "ShiftDescription")},
        {"HORARIO", code(dict::horTable, {e(&Emp::horario)}, "ScheduleDescription")},
        {"CLASE DE DOCUMENTO",
         code(dict::dctTable, {e(&Emp::clase_docto)}, "DocumentClassDescription")},
        {"CIUDAD", code(dict::ciuTable, {e(&Emp::ciudad)}, "NOMBRE")},
        {"TIPO DE CONTRATO", code(dict::ctbTable, {e(&Emp::tp_contr)}, "DESCRIPCION")},
        {"NOMINA", code(dict::nomTable, {e(&Emp::tipo_nom), e(&Emp::clase_nom)}, "DESCRIPCION")},
        {"BANCO", code(dict::bcoTable, {e(&Emp::banco)}, "DESCRIPCION")},
        {"AGRUPACION", code(dict::agrTable, {[] { return dict::ogr().agrupacion.str(); }},
                            "GroupingDescription")},
        {"MOTIVO DE AUMENTO", routine(describeRaiseMotive)},
        {"ESTADO CIVIL",
         listLabel(
             q.qcli, [](const QcliRecord& r) { return r.est_civil.str(); },
             [](const QcliRecord& r) { return r.descripcion.str(); }, e(&Emp::est_civil),
             true)},
        {"SEXO", listLabel(
                     q.qcls, [](const QclsRecord& r) { return r.sexo.str(); },
                     [](const QclsRecord& r) { return r.descripcion.str(); }, e(&Emp::sexo))},
        {"DATO", listLabel(
                     q.qag, [](const QagRecord& r) { return r.campo.str(); },
                     [](const QagRecord& r) { return r.descripcion.str(); },
                     [] { return dict::ogr().dato.str(); })},
        {"FECHA DE INGRESO", date(&Emp::f_ingreso)},
        {"FECHA DE ANTIGUEDAD", date(&Emp::f_antiguedad)},
        {"FECHA DE NACIMIENTO", date(&Emp::f_nace)},
        {"FECHA DEL AUMENTO",
         routine([] { appendDescription(dateText(dict::hsl().f_aumento)); })},
        {"FECHA DE RETIRO", date(&Emp::f_retiro)},
        {"FECHA DE JUBILACION", date(&Emp::f_jubilado)},
    };
  }();
  return labels;
}

// The organisation-level labels of the employee reports and the field each one classifies.
const std::map<std::string, CString<21> dict::Emp::*>& employeeLevels() {
  using dict::Emp;
  static const std::map<std::string, CString<21> Emp::*> levels = {
      {"UBICACION", &Emp::ubicacion},     {"GRUPO", &Emp::grupo},
      {"SUBGRUPO", &Emp::subgrupo},       {"NIVEL", &Emp::nivel},
      {"CLASEEMPLEADO", &Emp::clase_emp}, {"DIVISION", &Emp::division},
      {"SUBDIVISION", &Emp::subdivision}, {"PROYECTO", &Emp::proyecto},
      {"SUCURSAL", &Emp::suc_cia},        {"SECCION", &Emp::seccion}};
  return levels;
}

}  // namespace

void startGroupTexts() {
  ModuleGlobals& g = glo();
  dict::Globals& dg = dict::glo();
  dg.rpmto.clear();
  dg.descpmto.clear();
  dg.camrpmto.clear();
  dg.string99 = "Definida";
  g.regla.clear();
}

namespace {

// ZEBO:DISRMPTO's walk of the chosen rows: each is read into the buffer and
// described; the fields and the key are left in the globals. Rows not chosen
// are only looked at, and the buffer is left holding the last row, as a walk
// that read every row would leave it.
void walkChosenRows(const std::function<void(const std::string& label)>& describe) {
  dict::Globals& g = dict::glo();
  std::string working;
  const std::size_t records = g.qcl.records();
  bool lastRead = false;
  for (std::size_t i = 1; i <= records; ++i) {
    lastRead = g.qcl.row(i).cns > 0;
    if (!lastRead) continue;
    g.qcl.get(i);
    const QclRecord& row = g.qcl.buffer();
    working = working.empty() ? row.campo.clipped() : clip(working) + "," + row.campo.clipped();
    working = leftChars(working, 255);
    describe(upper(row.clasifica.clipped()));
  }
  if (records > 0 && !lastRead) g.qcl.get(records);
  if (clip(working).empty()) return;
  g.camrpmto = clip(working);
  g.rpmto = breakKey(splitFields(working));
}

std::vector<const expr::Expression*> compiledFields(const std::vector<std::string>& names) {
  std::vector<const expr::Expression*> out;
  for (const std::string& name : names) {
    out.push_back(compiledField(name));
    if (!out.back()) break;  // the key is empty: the names after it are not needed
  }
  return out;
}

std::string keyOf(const std::vector<const expr::Expression*>& fields, std::size_t names) {
  std::string key;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!fields[i]) return {};
    const std::string value = fields[i]->evaluateText();
    // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
    if (names == 1) {
      key += value;
    } else {
      if (i) key += ',';
      key += escaped(value);
    }
  }
  return key;
}

}  // namespace

std::string breakKey(const std::vector<std::string>& fieldNames) {
  return keyOf(compiledFields(fieldNames), fieldNames.size());
}

// What the break of a run works out from the chosen rows once.
struct EmployeeGroupBreak::Plan {
  struct Row {
    std::size_t position = 0;  // in GLO:QCL, from 1
    std::string campo;         // QCL:CAMPO as the expressions name it ("EMP:AREA")
    CString<21> dict::Emp::*level = nullptr;  // an organisation level's field, or
    const LabelDescriber* describe = nullptr;  // how the label is described
    // The code table's reads for this row by their codes: the whole buffer
    // each left and the description it gave. A run meets a handful of
    // codes; past kCodes the reads kept are dropped and kept again.
    struct Read {
      std::vector<Value> buffer;
      std::string description;
    };
    static constexpr std::size_t kCodes = 64;
    std::map<std::vector<std::string>, Read> reads;
  };

  // Kept only while the same key-read memory is open, nothing has been
  // written under it (its serial says both, on whatever thread) and the
  // queue's rows stand.
  const data::KeyReadMemory* memory = nullptr;
  std::uint64_t serial = 0;
  std::uint64_t stamp = 0;
  dict::Vsv vsv;  // the buffer as the structure variable's read left it
  bool levelsDescribed = false;
  std::vector<Row> rows;
  std::size_t records = 0;
  bool lastChosen = false;
  std::string fields;  // GLO:CAMRPMTO; empty: the texts stay empty
  std::size_t keyNames = 0;
  std::vector<const expr::Expression*> keyFields;

  bool holds(const data::KeyReadMemory* open) const {
    return memory && open == memory && open->serial() == serial && stamp == dict::glo().qcl.stamp();
  }
  void describeCode(Row& row);
};

EmployeeGroupBreak::EmployeeGroupBreak() = default;
EmployeeGroupBreak::~EmployeeGroupBreak() = default;

void EmployeeGroupBreak::reset() {
  plan_.reset();
}

EmployeeGroupBreak::Plan& EmployeeGroupBreak::plan(bool& fresh) {
  const data::KeyReadMemory* memory = data::KeyReadMemory::active();
  fresh = !plan_ || !plan_->holds(memory);
  if (!fresh) return *plan_;
  const dict::Globals& g = dict::glo();
  auto p = std::make_unique<Plan>();
  p->memory = memory;
  p->serial = memory ? memory->serial() : 0;
  p->stamp = g.qcl.stamp();
  const std::string structure =
      liquidation::leerVsv("NomEstruAdm", 0, "Estructura Administrativa", "Alfanumerica", "N");
  p->vsv = dict::vsv();
  p->levelsDescribed = upper(clip(structure)) == "S";
  std::string working;
  p->records = g.qcl.records();
  for (std::size_t i = 1; i <= p->records; ++i) {
    const QclRecord& row = g.qcl.row(i);
    p->lastChosen = row.cns > 0;
    if (!p->lastChosen) continue;
    Plan::Row r;
    r.position = i;
    decltype(QclRecord::campo) campo;
    campo = liquidation::oChgCampo(row.campo.str(), ".", ":");
    r.campo = campo.str();
    working = working.empty() ? campo.clipped() : clip(working) + "," + campo.clipped();
    working = leftChars(working, 255);
    const std::string label = upper(row.clasifica.clipped());
    if (auto level = employeeLevels().find(label); level != employeeLevels().end())
      r.level = level->second;
    else if (auto it = employeeLabels().find(label); it != employeeLabels().end())
      r.describe = &it->second;
    p->rows.push_back(std::move(r));
  }
  p->fields = clip(working);
  const std::vector<std::string> names = splitFields(working);
  p->keyNames = names.size();
  p->keyFields = compiledFields(names);
  plan_ = std::move(p);
  return *plan_;
}

// A code label under the run's memory: the table is read only for codes it
// has not been read for; otherwise its buffer gets back what that read left,
// so it holds what a new read would give.
void EmployeeGroupBreak::Plan::describeCode(Row& row) {
  const CodeLabel& label = *row.describe->code;
  std::vector<std::string> codes = label.codes();
  const RecordRef buffer = dict::recordOf(label.table());
  const int fields = static_cast<int>(buffer.def().fields.size());
  if (auto kept = row.reads.find(codes); kept != row.reads.end()) {
    for (int i = 0; i < fields; ++i)
      buffer.set(i, kept->second.buffer[static_cast<std::size_t>(i)]);
    appendDescription(kept->second.description);
    return;
  }
  Row::Read read;
  read.description = codeDescription(label.table(), codes, label.field);
  for (int i = 0; i < fields; ++i) read.buffer.push_back(buffer.get(i));
  appendDescription(read.description);
  if (row.reads.size() >= Row::kCodes) row.reads.clear();
  row.reads.emplace(std::move(codes), std::move(read));
}

void EmployeeGroupBreak::apply() {
  startGroupTexts();
  bool fresh = false;
  Plan& p = plan(fresh);
  if (!fresh) dict::vsv() = p.vsv;
  dict::Globals& g = dict::glo();
  for (Plan::Row& row : p.rows) {
    g.qcl.get(row.position);
    g.qcl.buffer().campo = row.campo;
    if (row.level) {
      const std::string rowLabel = g.qcl.buffer().clasifica.clipped();
      if (!p.levelsDescribed || clip(liquidation::verDtr(rowLabel, 0)).empty()) continue;
      describeLevel(rowLabel, (emp().*(row.level)).str());
    } else if (row.describe && row.describe->code && p.memory) {
      p.describeCode(row);
    } else if (row.describe) {
      (*row.describe)();
    }
  }
  if (p.records > 0 && !p.lastChosen) g.qcl.get(p.records);
  if (p.fields.empty()) return;
  g.camrpmto = p.fields;
  g.rpmto = keyOf(p.keyFields, p.keyNames);
}

void zebxDisRmpto() {
  EmployeeGroupBreak().apply();
}

void zeboDisRmpto() {
  startGroupTexts();
  auto level = [](const std::string& value) {
    QclRecord& row = dict::glo().qcl.buffer();
    row.clasifica = clip(liquidation::verDtr(row.clasifica.clipped(), 0));
    if (row.clasifica.empty()) return;
    describeLevel(row.clasifica.clipped(), value);
  };
  walkChosenRows([&](const std::string& label) {
    if (label == "CCOSTO")
      level(dict::hcc().ccosto.str());
    else if (label == "SECCION")
      level(emp().seccion.str());
    else if (label == "CONCEPTO")
      appendDescription(
          codeDescription(dict::cptTable(), {dict::hcc().concepto.str()}, "DESCRIPCION"));
  });
}

QARU_EXPORT_PROCEDURE("ZEBX:DISRMPTO", zebxDisRmpto);
QARU_EXPORT_PROCEDURE("ZEBO:DISRMPTO", zeboDisRmpto);

}  // namespace qaru::criteria
