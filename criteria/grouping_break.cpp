#include "criteria/grouping_break.hpp"

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "frame/global_bindings.hpp"
#include "frame/globals.hpp"
#include "frame/module_queues.hpp"
#include "frame/procedure_table.hpp"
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
  BreakText& d = glo().descpmto;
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
  QclRecord& row = glo().qcl.buffer();
  row.criteriaCompanyLevelFlag = dict::dtr().levelCompanyFlag;
  if (row.criteriaCompanyLevelFlag) {
    dict::Dtx& x = dict::dtx();
    x = {};
    x.companyLevelCompany = glo().ciausr.str();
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

// A label of the employee reports' table that reads a code table.
Describe code(const data::TableDef& (*table)(), std::vector<std::function<std::string()>> values,
              const char* field) {
  return [=] {
    std::vector<std::string> codes;
    for (const auto& v : values) codes.push_back(v());
    appendDescription(codeDescription(table(), codes, field));
  };
}

// A list lookup: every row of the pick list whose code equals the value appends its description.
// Marital-status codes are matched without regard to letter case: the pick
// list holds "Ca" while employees may be stored with "CA".
template <class Q, class Code, class Text, class ValueOf>
Describe listLabel(Q& queue, Code code, Text text, ValueOf value, bool anyCase = false) {
  return [&queue, code, text, value, anyCase] {
    for (const auto& row : queue.rows()) {
      const bool equal =
          anyCase ? equalTextNoCase(code(row), value()) : equalText(code(row), value());
      if (equal) appendDescription(text(row));
    }
  };
}

// The labels described from code tables, pick lists and dates, by upper-cased label.
const std::map<std::string, Describe>& employeeLabels() {
  static const std::map<std::string, Describe> labels = [] {
    auto e = [](auto member) { return [member] { return (emp().*member).str(); }; };
    auto date = [](auto member) {
      return [member] { appendDescription(dateText(emp().*member)); };
    };
    using dict::Emp;
    ModuleQueues& q = moduleQueues();
    return std::map<std::string, Describe>{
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
        {"MOTIVO DE AUMENTO", describeRaiseMotive},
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
        {"FECHA DEL AUMENTO", [] { appendDescription(dateText(dict::hsl().f_aumento)); }},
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

void startGroupTexts() {
  ModuleGlobals& g = glo();
  g.rpmto.clear();
  g.descpmto.clear();
  g.camrpmto.clear();
  g.string99 = "Definida";
  g.regla.clear();
}

// Steps shared by both procedures: walk the chosen rows, describe each and
// leave the fields and the key in the globals.
void walkChosenRows(bool rewriteColumns,
                    const std::function<void(const std::string& label)>& describe) {
  ModuleGlobals& g = glo();
  std::string working;
  for (std::size_t i = 1; i <= g.qcl.records(); ++i) {
    g.qcl.get(i);
    QclRecord& row = g.qcl.buffer();
    if (row.cns <= 0) continue;
    if (rewriteColumns) row.campo = liquidation::oChgCampo(row.campo.str(), ".", ":");
    working = working.empty() ? row.campo.clipped() : clip(working) + "," + row.campo.clipped();
    working = leftChars(working, 255);
    describe(upper(row.clasifica.clipped()));
  }
  if (clip(working).empty()) return;
  g.camrpmto = clip(working);
  g.rpmto = breakKey(splitFields(working));
}

}  // namespace

std::string breakKey(const std::vector<std::string>& fieldNames) {
  std::string key;
  for (std::size_t i = 0; i < fieldNames.size(); ++i) {
    const expr::Expression* e = compiledField(fieldNames[i]);
    if (!e) return {};
    const std::string value = e->evaluateText();
    key += fieldNames.size() == 1 ? value : (i ? "," : "") + escaped(value);
  }
  return key;
}

void zebxDisRmpto() {
  startGroupTexts();
  const std::string structure =
      liquidation::leerVsv("NomEstruAdm", 0, "Estructura Administrativa", "Alfanumerica", "N");
  const bool levelsDescribed = upper(clip(structure)) == "S";
  walkChosenRows(true, [&](const std::string& label) {
    if (auto level = employeeLevels().find(label); level != employeeLevels().end()) {
      const std::string rowLabel = glo().qcl.buffer().clasifica.clipped();
      if (!levelsDescribed || clip(liquidation::verDtr(rowLabel, 0)).empty()) return;
      describeLevel(rowLabel, (emp().*(level->second)).str());
    } else if (auto it = employeeLabels().find(label); it != employeeLabels().end()) {
      it->second();
    }
  });
}

void zeboDisRmpto() {
  startGroupTexts();
  auto level = [](const std::string& value) {
    QclRecord& row = glo().qcl.buffer();
    row.clasifica = clip(liquidation::verDtr(row.clasifica.clipped(), 0));
    if (row.clasifica.empty()) return;
    describeLevel(row.clasifica.clipped(), value);
  };
  walkChosenRows(false, [&](const std::string& label) {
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
