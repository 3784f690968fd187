/*
 * Loads a source's rows into memory, sorts them and serves them to a list control by row and
 * column. Init comes before the calls that turn field and control names into numbers. The first
 * OpenWindow event or a Reset runs Fetch; accepted events then either move the highlight through
 * Locate or copy the highlighted row into the source's record buffer through TakeSelect. The
 * caller shares that buffer, so Fetch restores its values after reading.
 */
#include "framework/window/browse.hpp"

#include <algorithm>

#include "framework/runtime/text.hpp"
#include "framework/window/window_error.hpp"

namespace qaru {

void Browse::Init(const ControlId& list, BrowseSource& source, WindowManager& manager) {
  manager_ = &manager;
  source_ = &source;
  if (!manager.window())
    throw WindowError("La lista de " + manager.procedureName() + " necesita la ventana abierta");
  list_ = manager.window()->number(list);
  manager.window()->setRows(list_, this);
}

int Browse::fieldIndex(const std::string& name) const {
  int i = source_->record().def().find(name);
  if (i < 0)
    throw WindowError("La lista de " + manager_->procedureName() + " nombra el campo " + name +
                      ", que el registro " + source_->record().def().prefix + " no tiene");
  return i;
}

void Browse::AddSortOrder(std::vector<std::string> keyFields) {
  // Replaces an earlier order instead of extending it; with no key fields the rows stay in the
  // order the source gave them.
  sortKey_.clear();
  for (const std::string& f : keyFields) sortKey_.push_back(fieldIndex(f));
}

void Browse::AddLocator(const ControlId& entry, std::string freeElement, bool noCase) {
  locator_ = manager_->window()->number(entry);
  freeElement_ = fieldIndex(freeElement);
  noCase_ = noCase;
}

void Browse::AddField(std::string recordField) {
  int i = fieldIndex(recordField);
  BrowseSource* src = source_;
  // Asks for the buffer at each call, so it yields whichever row is loaded then; the source must
  // outlive this browse.
  fields_.push_back([src, i] { return src->record().get(i); });
}

void Browse::AddField(std::function<Value()> get) {
  fields_.push_back(std::move(get));
}

void Browse::SetSelectControl(const ControlId& button, bool hideWhenNotSelecting) {
  select_ = manager_->window()->number(button);
  // TakeEvent checks the button's visibility, so hiding it also stops an accepted list row from
  // being selected.
  if (hideWhenNotSelecting && manager_->originalRequest != Request::Select)
    manager_->window()->hide(select_);
}

void Browse::SetQueueRecord() {
  current_.columns.clear();
  for (auto& f : fields_) current_.columns.push_back(f());
}

void Browse::Fetch() {
  rows_.clear();
  RecordRef rec = source_->record();
  // The caller may have primed the buffer: start the list around that value.
  std::string primed = freeElement_ >= 0 ? clip(rec.get(freeElement_).toText()) : std::string();
  std::vector<Value> saved;
  for (std::size_t i = 0; i < rec.def().fields.size(); ++i)
    saved.push_back(rec.get(static_cast<int>(i)));
  if (source_->start()) {
    while (source_->next()) {
      current_ = Row{};
      for (std::size_t i = 0; i < rec.def().fields.size(); ++i)
        current_.record.push_back(rec.get(static_cast<int>(i)));
      // Must run while the buffer still holds this row, because the field getters read from it.
      SetQueueRecord();
      rows_.push_back(std::move(current_));
    }
  }
  // Reading moved the buffer; what the caller left there stays until a row is selected.
  for (std::size_t i = 0; i < saved.size(); ++i) rec.set(static_cast<int>(i), saved[i]);
  // The first differing key decides, and a pair with a text on either side is compared as text.
  // Rows equal on every key stay in source order through the stable sort.
  auto less = [this](const Row& a, const Row& b) {
    for (int k : sortKey_) {
      const Value& x = a.record[static_cast<std::size_t>(k)];
      const Value& y = b.record[static_cast<std::size_t>(k)];
      int c = 0;
      if (x.isText() || y.isText())
        c = noCase_ ? compareTextNoCase(x.toText(), y.toText())
                    : compareText(x.toText(), y.toText());
      else
        c = x.toNumber() < y.toNumber() ? -1 : (x.toNumber() > y.toNumber() ? 1 : 0);
      if (c != 0) return c < 0;
    }
    return false;
  };
  std::stable_sort(rows_.begin(), rows_.end(), less);
  // Set even when start() returned false, so after a failed read only a forced Reset, or a direct
  // Fetch, reads again.
  loaded_ = true;
  Window* w = manager_->window();
  w->setRows(list_, this);
  // The search box starts with what the caller looked for, not a number's 0.
  if (locator_) w->setContents(locator_, Value(primed));
  if (!rows_.empty()) {
    if (!primed.empty())
      Locate(primed);
    else
      w->selectRow(list_, 1);
  }
}

// Needs AddLocator first, and rows sorted on the same field for the first match to be meaningful.
// With GARCIA, LOPEZ, PEREZ, the text M stops at index 2 and selects row 3, as window rows count
// from 1; Z passes them all and falls back to that same last row.
bool Browse::Locate(std::string_view text) {
  if (rows_.empty()) return false;
  std::size_t hit = rows_.size();
  for (std::size_t i = 0; i < rows_.size() && hit == rows_.size(); ++i) {
    std::string v = rows_[i].record[static_cast<std::size_t>(freeElement_)].toText();
    int c = noCase_ ? compareTextNoCase(v, text) : compareText(v, text);
    if (c >= 0) hit = i;
  }
  if (hit == rows_.size()) hit = rows_.size() - 1;
  manager_->window()->selectRow(list_, static_cast<int>(hit) + 1);
  return true;
}

int Browse::highlighted() const {
  return manager_ && manager_->window() ? manager_->window()->selectedRow(list_) : 0;
}

bool Browse::TakeSelect() {
  int row = highlighted();
  if (row < 1 || static_cast<std::size_t>(row) > rows_.size()) return false;
  RecordRef rec = source_->record();
  const Row& r = rows_[static_cast<std::size_t>(row - 1)];
  for (std::size_t i = 0; i < r.record.size(); ++i) rec.set(static_cast<int>(i), r.record[i]);
  manager_->SetResponse(Response::Completed);
  return true;
}

Level Browse::TakeEvent(WindowManager&, const Event& e) {
  if (e.kind == EventKind::OpenWindow && !loaded_) {
    Fetch();
    return Level::Benign;
  }
  if (e.kind != EventKind::Accepted) return Level::Benign;
  if (locator_ && e.control == locator_) {
    Locate(manager_->window()->control(locator_).contents.toText());
    return Level::Benign;
  }
  bool selecting =
      select_ && manager_->window()->visible(select_) && manager_->window()->enabled(select_);
  // Accepting the list selects only while the button is visible and enabled. Notify reports that
  // no highlighted row could be taken.
  if ((select_ && e.control == select_) || (e.control == list_ && selecting))
    return TakeSelect() ? Level::Benign : Level::Notify;
  return Level::Benign;
}

void Browse::Reset(bool force) {
  if (force || !loaded_) Fetch();
}

Value Browse::cell(std::size_t row, std::size_t column) const {
  if (row >= rows_.size() || column >= rows_[row].columns.size()) return Value(std::string());
  return rows_[row].columns[column];
}

}  // namespace qaru
