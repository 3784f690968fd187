/*
 * Supplies the lists of classifications that the choosers offer, each a label with its field, and
 * maintains the queue in which a chooser keeps its rows and their chosen ranges. The employee
 * lists derive from one shared table; the cost history and social security lists stand alone. The
 * queue functions work through the queue's single buffer, so filling or checking a queue
 * overwrites what the buffer held. The row's `cns` marks a choice when above zero, and its copy in
 * `criteriaSavedPriority` is the key for adding, replacing and sorting.
 */
#include "criteria/classification_catalog.hpp"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/runtime/text.hpp"

namespace qaru::criteria {
namespace {

// The employee's classifications both employee choosers offer, in the order
// they offer them.
constexpr std::array<CatalogRow, 22> kEmployeeRows{{
    {"Nomina", "Emp:tipo_nom,Emp:clase_nom"},
    {"Area", "Emp:Area"},
    {"Depto", "Emp:Dpto"},
    {"CCosto", "Emp:Ccosto"},
    {"Oficio", "Emp:Oficio"},
    {"Ubicacion", "Emp:Ubicacion"},
    {"Grupo", "Emp:Grupo"},
    {"Subgrupo", "Emp:SubGrupo"},
    {"Relacion Sindical", "emp:rel_sindical"},
    {"Relacion Laboral", "emp:rel_laboral"},
    {"Clase de Documento", "emp:clase_docto"},
    {"Tipo de Contrato", "emp:tp_contr"},
    {"Ciudad", "emp:ciudad"},
    {"Banco", "emp:banco"},
    {"Fecha de Antiguedad", "emp:f_antiguedad"},
    {"Fecha de Ingreso", "emp:f_ingreso"},
    {"Fecha de Nacimiento", "emp:f_nace"},
    {"Fecha de Retiro", "emp:f_retiro"},
    {"Fecha de Jubilacion", "emp:f_jubilado"},
    {"Apellido", "emp:apellido"},
    {"Estado Civil", "emp:est_civil"},
    {"Sexo", "emp:sexo"},
}};

// A chooser's own row, placed after the shared row of that label (at the end
// when `after` is null).
struct OwnRow {
  // Compared exactly, case included. A label that no shared row has leaves the own row out of the
  // list without any error.
  const char* after;
  CatalogRow row;
};

// ZEBO:WINCLA adds the salary raise's date and motive.
constexpr std::array<OwnRow, 2> kClassificationOwn{{
    {"Fecha de Nacimiento", {"Fecha del Aumento", "hsl:f_aumento"}},
    {"Fecha de Jubilacion", {"Motivo de Aumento", "Hsl:cod_motivo"}},
}};

// ZEB:WINCLA adds the grouping and its datum at the end.
constexpr std::array<OwnRow, 2> kGroupingOwn{{
    {nullptr, {"Agrupacion", "ogr:agrupacion"}},
    {nullptr, {"Dato", "ogr:dato"}},
}};

// Merges in one pass, keeping the shared order. For the classification list, "Fecha del Aumento"
// lands in position 18, right after "Fecha de Nacimiento" in 17, and the 22 shared rows become 24.
// Rows with a null `after` follow in their own order.
std::vector<CatalogRow> withOwnRows(std::span<const CatalogRow> shared,
                                    std::span<const OwnRow> own) {
  std::vector<CatalogRow> rows;
  auto placeAfter = [&](const char* label) {
    for (const OwnRow& o : own)
      if (o.after && label && std::string_view(o.after) == label) rows.push_back(o.row);
  };
  for (const CatalogRow& r : shared) {
    rows.push_back(r);
    placeAfter(r.label);
  }
  for (const OwnRow& o : own)
    if (!o.after) rows.push_back(o.row);
  return rows;
}

// The bank chooser's labels where they differ from ZEBO:WINCLA's.
constexpr std::array<std::pair<std::string_view, const char*>, 2> kBankLabels{{
    {"Depto", "Departamento"},
    {"CCosto", "Centro Costo"},
}};

// Relabels a copy, leaving the source catalog as it was. Only the label changes: "Depto" becomes
// "Departamento" but keeps the field "Emp:Dpto".
std::vector<CatalogRow> withLabels(std::span<const CatalogRow> rows) {
  std::vector<CatalogRow> out(rows.begin(), rows.end());
  for (CatalogRow& r : out)
    for (const auto& [from, to] : kBankLabels)
      if (from == r.label) r.label = to;
  return out;
}

constexpr std::array<CatalogRow, 4> kCostHistory{{
    {"Ccosto", "HCC:CCOSTO"},
    {"Concepto", "HCC:CONCEPTO"},
    {"Grupo", "CCO:GRUPO"},
    {"Subgrupo", "CCO:SUBGRUPO"},
}};

// These fields are written with a dot where the other catalogs use a colon, which lets
// dropSqlFormRows recognise such a row by its field alone.
constexpr std::array<CatalogRow, 21> kSocialSecurity{{
    {"Nomina", "EMP.TIPO_NOM,EMP.CLASE_NOM"},
    {"Area", "EMP.AREA"},
    {"Departamento", "EMP.DPTO"},
    {"Centro Costo", "EMP.CCOSTO"},
    {"Oficio", "EMP.OFICIO"},
    {"Ubicacion", "EMP.UBICACION"},
    {"Grupo", "EMP.GRUPO"},
    {"Subgrupo", "EMP.SUBGRUPO"},
    {"Sucursal", "EMP.SUC_CIA"},
    {"Nivel", "EMP.NIVEL"},
    {"ClaseEmpleado", "EMP.CLASE_EMP"},
    {"Division", "EMP.DIVISION"},
    {"SubDivision", "EMP.SUBDIVISION"},
    {"Proyecto", "EMP.PROYECTO"},
    {"Seccion", "EMP.SECCION"},
    {"Relacion Sindical", "EMP.REL_SINDICAL"},
    {"Relacion Laboral", "EMP.REL_LABORAL"},
    {"Ciudad", "EMP.CIUDAD"},
    {"Apellido", "EMP.APELLIDO"},
    {"Estado Civil", "EMP.EST_CIVIL"},
    {"Sexo", "EMP.SEXO"},
}};

}  // namespace

std::span<const CatalogRow> classificationCatalog() {
  // Built on the first call and kept until the program ends, so the returned span stays valid.
  static const std::vector<CatalogRow> rows = withOwnRows(kEmployeeRows, kClassificationOwn);
  return rows;
}
std::span<const CatalogRow> groupingCatalog() {
  static const std::vector<CatalogRow> rows = withOwnRows(kEmployeeRows, kGroupingOwn);
  return rows;
}
std::span<const CatalogRow> bankCatalog() {
  // Starts from the finished classification list, so the bank chooser also gets the salary raise's
  // date and motive.
  static const std::vector<CatalogRow> rows = withLabels(classificationCatalog());
  return rows;
}
std::span<const CatalogRow> costHistoryCatalog() {
  return kCostHistory;
}
std::span<const CatalogRow> socialSecurityCatalog() {
  return kSocialSecurity;
}

const QclQueue::Order& qclKeyOrder() {
  static const QclQueue::Order order =
      QclQueue::Order().ascending<&QclRecord::criteriaSavedPriority>();
  return order;
}

void addCatalog(QclQueue& queue, std::span<const CatalogRow> rows) {
  for (const CatalogRow& r : rows) {
    // The buffer may still hold an earlier row, so the range and both priorities are cleared for
    // each new row; otherwise an old choice would be added with it.
    QclRecord& b = queue.buffer();
    b.clasifica = r.label;
    b.campo = r.campo;
    b.cns = 0;
    b.desde = "";
    b.hasta = "";
    b.criteriaSavedPriority = 0;
    b.criteriaSortLabel = r.label;
    queue.add(qclKeyOrder());
  }
}

// Leaves a queue that has rows untouched, so choices already made survive. The result tells
// whether the catalog was added.
bool addCatalogIfEmpty(QclQueue& queue, std::span<const CatalogRow> rows) {
  if (!queue.empty()) return false;
  addCatalog(queue, rows);
  return true;
}

// One social security row is enough to empty the whole queue, after which addCatalogIfEmpty can
// fill it again. The match is case-sensitive: "EMP.AREA" counts, "Emp:Area" does not.
bool dropSqlFormRows(QclQueue& queue) {
  for (std::size_t i = 1; i <= queue.records(); ++i) {
    // Queue positions count from 1. Each read replaces the buffer, even when nothing is dropped in
    // the end.
    queue.get(i);
    const std::string campo = clip(queue.buffer().campo.str());
    for (const CatalogRow& row : socialSecurityCatalog())
      if (campo == row.campo) {
        queue.free();
        return true;
      }
  }
  return false;
}

// Keeps the queue only if every row matches the given catalog in both label and field, ignoring
// case. A bank row "Departamento" with "Emp:Dpto" fails against the classification list, which
// says "Depto", and the whole queue is emptied, chosen ranges included.
void dropOtherChoosersRows(QclQueue& queue, std::span<const CatalogRow> rows) {
  for (std::size_t i = 1; i <= queue.records(); ++i) {
    queue.get(i);
    bool known = false;
    for (const CatalogRow& row : rows)
      known = known || (equalTextNoCase(queue.buffer().clasifica.clipped(), row.label) &&
                        upper(queue.buffer().campo.clipped()) == upper(row.campo));
    if (!known) {
      queue.free();
      return;
    }
  }
}

void acceptBufferedRow(QclQueue& queue) {
  QclRecord& b = queue.buffer();
  // The key must take the new `cns` before the row is stored, because the add or put below orders
  // by it.
  b.criteriaSavedPriority = b.cns;
  b.criteriaSortLabel = leftChars(b.clasifica.str(), 20);
  // A form opened on a buffer no chooser read from the queue has no row to
  // replace: the row is added instead of failing the form.
  if (queue.pointer() == 0)
    queue.add(qclKeyOrder());
  else
    queue.put(qclKeyOrder());
}

// With priorities 0, 0, 1 and 2 the rows not chosen come first; sortDescending starts with 2
// instead.
void sortAscending(QclQueue& queue) {
  queue.sort(qclKeyOrder());
}

void sortDescending(QclQueue& queue) {
  queue.sortDescending(qclKeyOrder());
}

// Walks the rows directly instead of loading them, so the buffer keeps its contents.
bool anyChosen(const QclQueue& queue) {
  for (const QclRecord& r : queue.rows())
    if (r.cns > 0) return true;
  return false;
}

}  // namespace qaru::criteria
