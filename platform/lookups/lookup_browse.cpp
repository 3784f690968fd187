/*
 * Shows the rows of one table, as a LookupDef describes them, and lets the user choose one.
 * runLookup takes the pending request and runs a LookupWindow, whose LookupList draws its rows
 * from a TableSource. One record buffer per thread carries the caller's primed key in, each row
 * while the list fills, and the chosen row out, so the order of saving, reading and restoring
 * matters. A definition that names a missing table, field or key raises RuntimeError, whereas a
 * failed read goes to the error manager.
 */
#include "platform/lookups/lookup_browse.hpp"

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/dictionary/dictionary_globals.hpp"
#include "framework/data/connection.hpp"
#include "framework/data/view_manager.hpp"
#include "framework/runtime/error.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/browse.hpp"
#include "framework/window/error_manager.hpp"
#include "framework/window/ini_manager.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/lookups/lookup_libraries.hpp"

namespace qaru::lookups {
namespace {

// The layout creates the controls under these names and LookupWindow::Init wires them by the same
// ones, so both must go on using the constants.
constexpr const char* kList = "?Browse:1";
constexpr const char* kLocator = "?Locator";
constexpr const char* kSelect = "?Select";
constexpr const char* kClose = "?Close";

const data::TableDef& tableOf(const LookupDef& lookup) {
  if (!lookup.table) throw RuntimeError("La consulta " + lookup.procedure + " no nombra su tabla");
  return lookup.table();
}

int fieldOf(const LookupDef& lookup, std::string_view name) {
  const data::TableDef& t = tableOf(lookup);
  int i = t.record->find(name);
  if (i < 0)
    throw RuntimeError("La consulta " + lookup.procedure + " nombra el campo " + std::string(name) +
                       ", que la tabla " + t.name + " no tiene");
  return i;
}

// The fixed fields that restrict the rows this time, with their values.
std::vector<std::pair<int, std::string>> activeRestrictions(const LookupDef& lookup) {
  std::vector<std::pair<int, std::string>> out;
  for (const LookupFixedField& f : lookup.fixed) {
    std::string v = clip(f.value ? f.value() : std::string());
    // A blank value drops the restriction only when the definition says so; otherwise it stays and
    // limits the rows to those with a blank field. The values are asked for again at each call, so
    // the key fields fixed at construction and the filter of a later start() agree only while they
    // stay the same.
    if (v.empty() && lookup.fixedOnlyWhenGiven) continue;
    out.emplace_back(fieldOf(lookup, f.field), v);
  }
  return out;
}

// The table's rows in the key's order, read through a view into this
// thread's buffer. A failed read is told to the user and leaves the list empty.
class TableSource : public BrowseSource {
 public:
  TableSource(const LookupDef& lookup, ErrorManager& errors)
      : lookup_(lookup), table_(tableOf(lookup)), errors_(errors) {}
  RecordRef record() override { return dict::recordOf(table_); }
  bool start() override {
    try {
      // The old view goes before anything that can throw, so a failed start leaves no earlier rows
      // for next() to deliver.
      view_.reset();
      view_.emplace(dict::database(), table_, record().data());
      view_->setSortKey(lookup_.key);
      std::string condition;
      data::Params params;
      for (const auto& [field, value] : activeRestrictions(lookup_)) {
        if (!condition.empty()) condition += " AND ";
        // The record's field index also picks the column, so a table's columns must stand in the
        // order of its fields. The value travels as a parameter and never enters the SQL text.
        condition += table_.name + "." + table_.columns[static_cast<std::size_t>(field)] + " = ?";
        params.push_back(value);
      }
      if (!condition.empty()) view_->setSqlFilter(condition, params);
      view_->open();
      return true;
    } catch (const std::exception& e) {
      fail(e);
      return false;
    }
  }
  bool next() override {
    if (!view_) return false;
    try {
      return view_->next();
    } catch (const std::exception& e) {
      fail(e);
      return false;
    }
  }

 private:
  void fail(const std::exception& e) {
    // Without a view, next() answers false at once, so the failure is told once and not again for
    // each further read.
    view_.reset();
    errors_.ThrowView(table_.name, data::messageFor(e));
  }
  const LookupDef& lookup_;
  const data::TableDef& table_;
  ErrorManager& errors_;
  std::optional<data::ViewManager> view_;
};

int compareValues(const Value& a, const Value& b) {
  // One text value is enough to compare both as text; numbers are compared by size only when
  // neither is text.
  if (a.isText() || b.isText()) return compareText(a.toText(), b.toText());
  return a.toNumber() < b.toNumber() ? -1 : (a.toNumber() > b.toNumber() ? 1 : 0);
}

// The browse, which also opens at the whole key the caller primed, not only
// at its first field.
class LookupList : public Browse {
 public:
  explicit LookupList(std::vector<int> keyFields) : keyFields_(std::move(keyFields)) {}
  void SetQueueRecord() override {
    // One key is kept per queued row, in the same order, so that keys_[i] belongs to list row i +
    // 1.
    keys_.push_back(keyOf(record()));
    Browse::SetQueueRecord();
  }
  void Fetch() override {
    // Taken before Browse::Fetch, which reads rows into this same buffer and would overwrite the
    // key the caller primed.
    std::vector<Value> primed = keyOf(record());
    bool anyPrimed = false;
    for (const Value& v : primed) anyPrimed = anyPrimed || !clip(v.toText()).empty();
    keys_.clear();
    Browse::Fetch();
    if (!anyPrimed || keys_.empty() || !lookupWindow_) return;
    // The first row not before the primed key is selected, or the last row if all are before it.
    // With rows A, C and F, a primed B selects row 2 and a primed Z row 3.
    std::size_t hit = keys_.size() - 1;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
      if (!before(keys_[i], primed)) {
        hit = i;
        break;
      }
    }
    lookupWindow_->selectRow(kList, static_cast<int>(hit) + 1);
  }
  // Must be called before the first Fetch, which reads the primed key through the source. The list
  // does not own either object.
  void attach(BrowseSource& source, Window& window) {
    lookupSource_ = &source;
    lookupWindow_ = &window;
  }

 private:
  RecordRef record() const { return lookupSource_->record(); }
  std::vector<Value> keyOf(RecordRef rec) const {
    std::vector<Value> key;
    for (int f : keyFields_) key.push_back(rec.get(f));
    return key;
  }
  // The first field that differs decides. Equal keys are not before each other, so an exact match
  // is the row that Fetch selects.
  static bool before(const std::vector<Value>& a, const std::vector<Value>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
      int c = compareValues(a[i], b[i]);
      if (c != 0) return c < 0;
    }
    return false;
  }
  std::vector<int> keyFields_;
  std::vector<std::vector<Value>> keys_;
  BrowseSource* lookupSource_ = nullptr;
  Window* lookupWindow_ = nullptr;
};

std::string listFormat(const LookupDef& lookup) {
  std::string format;
  for (const LookupColumn& c : lookup.columns) {
    // A picture such as @n10 is aligned to the right: width 40 and heading Valor give
    // 40R(2)|M~Valor~@n10@.
    bool number = c.picture.size() > 1 && (c.picture[1] == 'n' || c.picture[1] == 'N');
    format += std::to_string(c.width) + (number ? "R(2)" : "L(2)") + "|M~" + c.heading + "~" +
              c.picture + "@";
  }
  return format;
}

// The locator's prompt: the heading of the column that shows its field.
std::string locatorPrompt(const LookupDef& lookup, int field) {
  const data::TableDef& t = tableOf(lookup);
  for (const LookupColumn& c : lookup.columns) {
    if (t.record->find(c.field) == field) return c.heading + " :";
  }
  return "Buscar :";
}

WindowLayout lookupLayout(const LookupDef& lookup, Request request, int locatorField) {
  int listWidth = 0;
  for (const LookupColumn& c : lookup.columns) listWidth += c.width;
  // Columns adding up to 150 get the minimum of 220, and 300 gives 310. The Cancel button starts
  // at listWidth - 47 and is 55 wide, so it ends at the list's right edge, listWidth + 8.
  listWidth = std::max(listWidth + 10, 220);
  WindowLayout layout;
  layout.caption = lookupCaption(lookup, request);
  layout.at = {0, 0, listWidth + 16, 170};
  layout.controls = {
      ctl::list(kList, listFormat(lookup), {8, 8, listWidth, 120}).msg("Seleccione un registro"),
      ctl::prompt("?Locator:Prompt", locatorPrompt(lookup, locatorField), {8, 134}),
      ctl::entry(kLocator, "@s20", {70, 134, 90, 10}).msg("Escriba el comienzo del código"),
      ctl::button(kSelect, "&Seleccionar", {8, 150, 55, 14}).withIcon("select.ico").defaultButton(),
      ctl::button(kClose, "Cancelar", {listWidth - 47, 150, 55, 14}).withIcon("cancelar.ico"),
  };
  return layout;
}

class LookupWindow : public WindowManager {
 public:
  LookupWindow(const LookupDef& lookup, Request request, ErrorManager& errors, IniManager* settings)
      : WindowManager(lookup.procedure),
        lookup_(lookup),
        locator_(locatorField(lookup)),
        layout_(lookupLayout(lookup, request, locator_)),
        window_(layout_),
        source_(lookup, errors),
        list_(freeKeyFields(lookup)),
        settings_(settings) {
    originalRequest = request;
    this->errors = &errors;
  }

  Level Init() override {
    if (Level l = WindowManager::Init(); l != Level::Benign) return l;
    AddItem(kClose, Response::Cancelled);
    // The settings are applied to the window before it opens; Kill stores them again under the
    // same procedure name.
    if (settings_) settings_->Fetch(procedureName(), window_);
    Open(window_);
    list_.Init(kList, source_, *this);
    list_.attach(source_, window_);
    list_.SetSelectControl(kSelect, true);
    list_.AddLocator(kLocator,
                     tableOf(lookup_).record->fields[static_cast<std::size_t>(locator_)].name);
    for (const LookupColumn& c : lookup_.columns) list_.AddField(c.field);
    AddItem(list_);
    window_.select(kList);
    return Level::Benign;
  }

  Level Kill() override {
    // Stored before the base class closes down, and only for a window that was opened, so a failed
    // Init does not overwrite the settings.
    if (settings_ && opened()) settings_->Update(procedureName(), window_);
    return WindowManager::Kill();
  }

 private:
  const LookupDef& lookup_;
  // Members are built in the order declared here: locator_ feeds layout_, and layout_ feeds
  // window_. Moving one would make the constructor read a member not yet built.
  int locator_;
  WindowLayout layout_;
  Window window_;
  TableSource source_;
  LookupList list_;
  IniManager* settings_;
};

// The record as the caller left it, to put back when nothing is chosen.
std::vector<Value> snapshot(RecordRef rec) {
  std::vector<Value> values;
  for (std::size_t i = 0; i < rec.def().fields.size(); ++i)
    values.push_back(rec.get(static_cast<int>(i)));
  return values;
}

// The values must come from snapshot() of a record with the same definition, since they are
// matched by position alone.
void restore(RecordRef rec, const std::vector<Value>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) rec.set(static_cast<int>(i), values[i]);
}

}  // namespace

// The key's fields, in key order, less those a restriction holds to one value: a key of company
// and code with the company fixed leaves the code. The list opens at these fields and the locator
// is chosen from them, so at least one must remain.
std::vector<int> freeKeyFields(const LookupDef& lookup) {
  const data::TableDef& t = tableOf(lookup);
  int k = t.keyIndex(lookup.key);
  if (k < 0)
    throw RuntimeError("La consulta " + lookup.procedure + " nombra la llave " + lookup.key +
                       ", que la tabla " + t.name + " no tiene");
  std::vector<int> fixed;
  for (const auto& [field, value] : activeRestrictions(lookup)) fixed.push_back(field);
  std::vector<int> out;
  for (int f : t.keys[static_cast<std::size_t>(k)].fields) {
    if (std::find(fixed.begin(), fixed.end(), f) == fixed.end()) out.push_back(f);
  }
  if (out.empty())
    throw RuntimeError("La consulta " + lookup.procedure +
                       " no deja libre ningún campo de su llave");
  return out;
}

int locatorField(const LookupDef& lookup) {
  std::vector<int> free = freeKeyFields(lookup);
  RecordRef rec = dict::recordOf(tableOf(lookup));
  for (int f : free) {
    // The locator is a text entry, so the first free text field is preferred; a key with numbers
    // only falls back to its first free field.
    if (rec.get(f).isText()) return f;
  }
  return free.front();
}

std::string lookupCaption(const LookupDef& lookup, Request request) {
  return (request == Request::Select ? "Seleccionar " : "Consultar ") + lookup.subject;
}

Response runLookup(const LookupDef& lookup) {
  RequestVariables& req = requests();
  Request request = req.globalRequest;
  req.globalRequest = Request::None;  // taken: a lookup called from this one starts afresh
  // Set before anything can throw, so a caller that catches an exception finds Cancelled and not
  // the answer of an earlier window.
  req.globalResponse = Response::Cancelled;
  const LibraryManagers* managers = lookupLibrary(lookup.library);
  // Declared outside the try block because the window keeps a reference to it when the library
  // brings no error manager of its own.
  ErrorManager fallback;
  ErrorManager& errors = managers && managers->errors ? *managers->errors : fallback;
  IniManager* settings = managers ? managers->settings : nullptr;
  RecordRef rec = dict::recordOf(tableOf(lookup));
  // Copied before the window exists, as filling the list overwrites the buffer.
  std::vector<Value> before = snapshot(rec);
  Response answer = Response::Cancelled;
  try {
    LookupWindow window(lookup, request, errors, settings);
    answer = window.Run();
  } catch (...) {
    restore(rec, before);
    throw;
  }
  // Only a completed Select may change the caller's record. When the request was just to consult,
  // even a Completed window answers Cancelled and the record is put back.
  if (answer != Response::Completed || request != Request::Select) {
    answer = Response::Cancelled;
    restore(rec, before);
  }
  req.globalResponse = answer;
  return answer;
}

}  // namespace qaru::lookups
