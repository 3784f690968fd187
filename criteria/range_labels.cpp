/*
 * Sorts a row's label into organisation level, date or code row, and finds, primes and reads back
 * the limit typed for it. The label tests and codeRow use constant lists only. The others work
 * through the global table buffers, which ties them to an order: when codeFound or levelFound
 * misses, primeCode or primeLevel puts the limit into the buffer, the lookup runs, and the choice
 * is read from that same buffer by chosenCode or inside runLevelLookup. Nothing may clear or read
 * that table between the lookup and the reading of the choice.
 */
#include "criteria/range_labels.hpp"

#include <array>

#include "frame/globals.hpp"
#include "frame/procedure_call.hpp"
#include "frame/sibling_lookup.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::criteria {
namespace {

template <std::size_t N>
bool among(const std::array<std::string_view, N>& labels, std::string_view label) {
  for (std::string_view l : labels)
    if (l == label) return true;
  return false;
}

// No "Seccion" here, so isLevelLabel answers false for it on the Employee form and true on the
// other three.
constexpr std::array<std::string_view, 12> kEmployeeLevels = {
    "Area",          "Ubicacion", "Grupo",       "Subgrupo", "Depto",    "CCosto",
    "ClaseEmpleado", "Division",  "SubDivision", "Proyecto", "Sucursal", "Nivel"};
// "CCosto" and "Ccosto" are one level to amongNoCase, so these fourteen entries name thirteen
// levels.
constexpr std::array<std::string_view, 14> kGroupingLevels = {
    "Area",  "Depto",         "CCosto",   "Ccosto",      "Ubicacion", "Grupo",    "Subgrupo",
    "Nivel", "ClaseEmpleado", "Division", "SubDivision", "Proyecto",  "Sucursal", "Seccion"};
constexpr std::array<std::string_view, 13> kCostHistoryLevels = {
    "Area",          "Depto",    "Ccosto",      "Ubicacion", "Grupo",    "Subgrupo", "Nivel",
    "ClaseEmpleado", "Division", "SubDivision", "Proyecto",  "Sucursal", "Seccion"};
constexpr std::array<std::string_view, 6> kDates = {"Fecha de Antiguedad", "Fecha de Ingreso",
                                                    "Fecha de Nacimiento", "Fecha del Aumento",
                                                    "Fecha de Retiro",     "Fecha de Jubilacion"};

// Labels are matched exactly and must stay distinct, since codeRow returns the first match. A row
// without a kind is CodeKind::Single.
const std::array<CodeRow, 10> kCodeRows{{
    {"Oficio", "OFI", "OFI:OFILLAVE", "PELIS:BRWOFI"},
    {"Nomina", "NOM", "NOM:NOMLLAVE", "VIN:SLCNOM", CodeKind::Payroll},
    {"Relacion Sindical", "RSI", "RSI:RSILLAVE", "PELIS:BRWRSI"},
    {"Relacion Laboral", "REL", "REL:RELLLAVE", "PELIS:BRWREL"},
    {"Clase de Documento", "DCT", "DCT:DCTLLAVE", "PELIS:BRWDCT"},
    {"Tipo de Contrato", "CTB", "CTB:CTBLLAVE", "YUND:BRWCTB"},
    {"Ciudad", "CIU", "CIU:CIULLAVE", "PELIS:BRWCIU"},
    {"Apellido", "EMP", "EMP:EMPLLAVE5", "ZEBO:BRWEMPNOM", CodeKind::Surname},
    {"Motivo de Aumento", "TMT", "TMT:TMTLLAVE", "RB5:BRWTMT"},
    {"Banco", "BCO", "BCO:BCOLLAVE", "HOSK2:BRWBCO"},
}};

template <std::size_t N>
bool amongNoCase(const std::array<std::string_view, N>& labels, std::string_view label) {
  for (std::string_view l : labels)
    if (equalTextNoCase(l, label)) return true;
  return false;
}

}  // namespace

// Level names compare as the structure's own do, without regard to letter
// case: a form that takes the name the structure gives a level ("CCosto" for
// its "Ccosto" row) still knows the row for a level.
bool isLevelLabel(FormKind form, std::string_view label) {
  switch (form) {
    case FormKind::Employee:
      return amongNoCase(kEmployeeLevels, label);
    case FormKind::Grouping:
      return amongNoCase(kGroupingLevels, label);
    case FormKind::CostHistory:
    case FormKind::Bank:  // the same thirteen levels
      return amongNoCase(kCostHistoryLevels, label);
  }
  // Reached only by a value outside the enumeration: a new FormKind needs its own case, or none of
  // its rows count as levels.
  return false;
}

bool isDateLabel(std::string_view label) {
  return among(kDates, label);
}

// The pointer leads into the constant table, so callers may keep it but must test it for nullptr.
const CodeRow* codeRow(std::string_view label) {
  for (const CodeRow& r : kCodeRows)
    if (label == r.label) return &r;
  return nullptr;
}

bool codeFound(const CodeRow& row, const std::string& limit) {
  data::FileManager& file = dict::fileOf(row.table);
  switch (row.kind) {
    case CodeKind::Single:
      return file.lookup(row.key, {Value(limit)});
    case CodeKind::Payroll:
      // The class starts at offset 2, counted from zero: "0102" is looked up as type "01" and
      // class "02".
      return file.lookup(row.key, {Value(leftChars(limit, 2)), Value(midChars(limit, 2, 2))});
    case CodeKind::Surname: {
      // Surname order leads with the surname: the limit stands when the
      // first employee at or after it carries exactly that surname.
      dict::Emp& emp = dict::emp();
      // The other fields are reset first, so that what an earlier read left in them cannot shift
      // the starting position.
      file.clearLowest();
      emp.apellido = limit;
      emp.empleado = limit;
      file.set(row.key);
      // At the end of the file next() fails and the limit counts as not found. Both sides are
      // clipped, so trailing blanks do not matter.
      return file.next() && clip(emp.apellido.str()) == clip(limit);
    }
  }
  return false;
}

void primeCode(const CodeRow& row, const std::string& limit) {
  switch (row.kind) {
    case CodeKind::Single:
      primeKeyField(row.table, row.key, Value(limit));
      return;
    case CodeKind::Payroll:
      // Clearing comes before the key fields are set; the other way round it would wipe the limit
      // just placed there.
      dict::fileOf(row.table).clear();
      dict::nom().payrollTypeKey = leftChars(limit, 2);
      dict::nom().payrollClassKey = midChars(limit, 2, 2);
      return;
    case CodeKind::Surname:
      dict::fileOf(row.table).clear();
      dict::emp().apellido = limit;
      dict::emp().empleado = limit;
      return;
  }
}

std::string chosenCode(const CodeRow& row) {
  switch (row.kind) {
    case CodeKind::Single:
      return clip(keyFieldValue(row.table, row.key).toText());
    case CodeKind::Payroll:
      // The halves are joined without a separator, "03" and "01" giving "0301". codeFound cuts by
      // position again, so the type has to fill its two characters.
      return clip(dict::nom().payrollTypeKey.str()) + clip(dict::nom().payrollClassKey.str());
    case CodeKind::Surname:
      return leftChars(clip(dict::emp().apellido.str()), 20);
  }
  return {};
}

bool levelFound(const std::string& label, const std::string& limit, bool perCompany) {
  dict::glo().indice = label;
  // Read back from the global so that the key is searched with the same cut text that primeLevel
  // places in the buffer.
  const std::string level = dict::glo().indice.str();  // the label cut to 20 characters
  if (perCompany)
    return dict::fileOf("DTX").lookup("DTX:DTXLLAVE",
                                      {Value(level), Value(limit), Value(dict::glo().ciausr.str())});
  return dict::fileOf("DTS").lookup("DTS:DTSLLAVE", {Value(level), Value(limit)});
}

void primeLevel(const std::string& label, const std::string& limit, bool perCompany) {
  dict::glo().indice = label;
  if (perCompany) {
    dict::fileOf("DTX").clear();
    dict::dtx().companyLevelLabel = dict::glo().indice.str();
    dict::dtx().companyLevelValue = limit;
    dict::dtx().companyLevelCompany = dict::glo().ciausr.str();
  } else {
    dict::fileOf("DTS").clear();
    dict::dts().levelLabel = dict::glo().indice.str();
    dict::dts().levelValue = limit;
  }
}

// The flag must be the one given to primeLevel, because it picks both the lookup and the buffer
// the value is read from. Unless the lookup completes, the buffer is not read, so a primed limit
// is never mistaken for a choice.
std::optional<std::string> runLevelLookup(bool perCompany) {
  if (callLookup(perCompany ? "HOSK0:BRWDTX" : "HOSK0:BRWDTS") != Response::Completed) return std::nullopt;
  return clip(perCompany ? dict::dtx().companyLevelValue.str() : dict::dts().levelValue.str());
}

}  // namespace qaru::criteria
