/*
 * Keeps one ordered list that pairs each table definition with the accessor of its record buffer,
 * and answers the lookups by scanning it. Searches by text share findEntry, and findField builds
 * on findTable. The lists are built on first use and not changed afterwards, so pointers to
 * definitions can be kept.
 */
#include "platform/dictionary/tables.hpp"

#include "framework/runtime/text.hpp"

namespace qaru::dict {

namespace {
struct Entry {
  const data::TableDef& (*def)();
  // Held as a function and called at each lookup, so that the calling thread gets its own buffer.
  RecordRef (*ref)();
};

// allTables hands out this order, so a new table goes after those whose codes it names.
const std::vector<Entry>& entries() {
  static const std::vector<Entry> list = {
      {areTable, areRef}, {dptTable, dptRef},   {ccoTable, ccoRef}, {ofiTable, ofiRef},
      {relTable, relRef}, {rsiTable, rsiRef},   {turTable, turRef}, {horTable, horRef},
      {dctTable, dctRef}, {ciuTable, ciuRef},   {ctbTable, ctbRef}, {tmtTable, tmtRef},
      {bcoTable, bcoRef}, {agrTable, agrRef},   {depTable, depRef}, {tagTable, tagRef},
      {mtrTable, mtrRef}, {asoTable, asoRef},   {agcTable, agcRef}, {tnmTable, tnmRef},   {jorTable, jorRef},
      {nomTable, nomRef}, {cprTable, cprRef},   {cptTable, cptRef}, {cadTable, cadRef},
      {empTable, empRef}, {hslTable, hslRef},   {acuTable, acuRef}, {hccTable, hccRef},
      {chqTable, chqRef}, {ogrTable, ogrRef},   {agdTable, agdRef}, {dtrTable, dtrRef},
      {dtsTable, dtsRef}, {dtxTable, dtxRef},   {vsvTable, vsvRef}, {lgjTable, lgjRef},
      {crgTable, crgRef}, {eseTable, eseRef},   {essTable, essRef}, {serTable, serRef},
      {aseTable, aseRef}, {ascpTable, ascpRef}, {cesTable, cesRef}, {lqeTable, lqeRef},
      {vacTable, vacRef},   {rvsTable, rvsRef},
  };
  return list;
}

const Entry* findEntry(std::string_view nameOrPrefix) {
  for (const Entry& e : entries()) {
    const data::TableDef& t = e.def();
    // The first match in list order wins; a definition must have a record, as it is read without a
    // check.
    if (equalTextNoCase(t.name, nameOrPrefix) || equalTextNoCase(t.record->prefix, nameOrPrefix))
      return &e;
  }
  return nullptr;
}
}  // namespace

const std::vector<const data::TableDef*>& allTables() {
  static const std::vector<const data::TableDef*> list = [] {
    std::vector<const data::TableDef*> out;
    for (const Entry& e : entries()) out.push_back(&e.def());
    return out;
  }();
  return list;
}

const data::TableDef* findTable(std::string_view nameOrPrefix) {
  const Entry* e = findEntry(nameOrPrefix);
  return e ? &e->def() : nullptr;
}

std::vector<std::string> definedTables(std::initializer_list<std::string_view> names) {
  std::vector<std::string> out;
  // The caller's spelling is kept, and a name given twice comes out twice.
  for (std::string_view name : names)
    if (findTable(name)) out.emplace_back(name);
  return out;
}

RecordRef recordOf(const data::TableDef& table) {
  for (const Entry& e : entries()) {
    // Compared by address: a copy of a definition finds no buffer.
    if (&e.def() == &table) return e.ref();
  }
  return {};
}

RecordRef recordOf(std::string_view nameOrPrefix) {
  const Entry* e = findEntry(nameOrPrefix);
  return e ? e->ref() : RecordRef();
}

FieldLocation findField(std::string_view qualifiedName) {
  auto colon = qualifiedName.find(':');
  if (colon == std::string_view::npos) return {};
  const data::TableDef* t = findTable(qualifiedName.substr(0, colon));
  if (!t) return {};
  // The record is searched with the whole name, prefix included: "Emp:Area" gives "Emp" to
  // findTable and "Emp:Area" to find.
  int i = t->record->find(qualifiedName);
  if (i < 0) return {};
  return {t, i};
}

}  // namespace qaru::dict
