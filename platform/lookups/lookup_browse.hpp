#pragma once
// The lookup windows of the sibling libraries: one browse over one table of
// the dictionary, in the order of one of its keys, with a locator on the
// key's first text field that is not fixed, a "Seleccionar" button and a
// "Cancelar" button.
//
// How a caller uses a lookup: it may prime the table's record buffer (this
// thread's) with the key to start at, sets GLOBALREQUEST to 4 (select a
// record) and calls the lookup. The lookup answers in GLOBALRESPONSE: 1 when
// a row was chosen, which is then in the record buffer; 2 otherwise, with the
// buffer as the caller left it. Any other request (6, view only) shows the
// rows without a select button, and the answer is 2.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/table_def.hpp"
#include "framework/runtime/value.hpp"
#include "framework/window/status.hpp"

namespace qaru::lookups {

// One column of the list: a field of the table's record, its heading, the
// picture it is shown with and its width in dialog units.
struct LookupColumn {
  std::string field;
  std::string heading;
  std::string picture;
  int width = 60;
};

// A key field the lookup holds at a value of the caller's (a global): only
// the rows with that value are listed.
struct LookupFixedField {
  std::string field;
  std::function<std::string()> value;
};

struct LookupDef {
  std::string procedure;  // the exported name, "PELIS:BRWOFI"; also the window's name
  std::string library;    // the sibling library, "QAPELIS": its managers are used
  const data::TableDef& (*table)() = nullptr;
  std::string key;      // the key whose order the rows come in, "OFI:OFILLAVE"
  std::string subject;  // "Oficio": the caption is "Seleccionar Oficio"
  std::vector<LookupColumn> columns;
  std::vector<LookupFixedField> fixed;
  // Fixed fields whose value is blank restrict nothing (all rows are listed).
  bool fixedOnlyWhenGiven = false;
};

// Runs the lookup on the calling thread with the request in GLOBALREQUEST
// (which it consumes) and leaves its answer in GLOBALRESPONSE; also returns it.
Response runLookup(const LookupDef& lookup);

// The fields of the lookup's key that the starting position uses: the key's
// fields, major first, without those fixed now (a fixed field whose global
// is blank is free when fixedOnlyWhenGiven); indexes into the table's
// record. Throws RuntimeError naming the lookup for a key or field the
// table lacks.
std::vector<int> freeKeyFields(const LookupDef& lookup);
// The field the locator compares with: the first text field among them.
int locatorField(const LookupDef& lookup);

// The window caption for a request: "Seleccionar Oficio", or "Consultar
// Oficio" when the rows are only shown.
std::string lookupCaption(const LookupDef& lookup, Request request);

}  // namespace qaru::lookups
