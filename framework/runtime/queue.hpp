#pragma once
// In-memory queues of records with one record buffer, the way the suite's
// code works with them: a row is read into the buffer by position, the
// buffer is changed, then appended or written back. Keyed operations place
// a row by an order (a list of fields, each ascending or descending) and
// keep rows of equal key in the order they came: sorting is stable, a keyed
// add goes after the rows of equal key.
//
// No lock: a queue shared between threads is used by one feature at a time.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/runtime/error.hpp"
#include "framework/runtime/record.hpp"
#include "framework/runtime/text.hpp"
#include "framework/runtime/value.hpp"

namespace qaru {

namespace detail {
template <class M>
int compareMember(const M& a, const M& b) {
  if constexpr (IsCString<M>::value || IsString<M>::value) {
    return compareText(a.str(), b.str());
  } else if constexpr (std::is_convertible_v<const M&, std::string_view>) {
    return compareText(a, b);
  } else {
    return a < b ? -1 : (b < a ? 1 : 0);
  }
}

// Numbers compare as numbers, texts as texts ignoring trailing blanks.
int compareValues(const Value& a, const Value& b);
// Splits "QCL:CNS, -QCL:CLASIFICA" into names with their direction.
std::vector<std::pair<std::string, bool>> parseOrderList(std::string_view list);
// A stamp no queue has had before, from any thread.
inline std::uint64_t freshQueueStamp() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace detail

// The order of a keyed operation or a sort: fields compared one after the
// other, each ascending or descending.
template <class T>
class QueueOrder {
 public:
  using Compare = std::function<int(const T&, const T&)>;

  QueueOrder() = default;

  template <auto Member>
  QueueOrder& ascending() {
    return then([](const T& a, const T& b) { return detail::compareMember(a.*Member, b.*Member); });
  }
  template <auto Member>
  QueueOrder& descending() {
    return then([](const T& a, const T& b) { return detail::compareMember(b.*Member, a.*Member); });
  }
  QueueOrder& then(Compare c) {
    terms_.push_back(std::move(c));
    return *this;
  }

  // "QCL:CNS" or "+QCL:CNS,-QCL:CLASIFICA": fields of the queue's record by
  // name in any letter case, "-" for descending. Throws RuntimeError for a
  // field the record does not have.
  static QueueOrder fields(const RecordDef& def, std::string_view list) {
    QueueOrder order;
    auto names = detail::parseOrderList(list);
    if (names.empty()) throw RuntimeError("Orden de cola vacío");
    for (const auto& [name, descending] : names) {
      int i = def.find(name);
      if (i < 0) throw RuntimeError("Campo desconocido en la cola " + def.prefix + ": " + name);
      const RecordDef* d = &def;
      bool desc = descending;
      order.then([d, i, desc](const T& a, const T& b) {
        int c = detail::compareValues(d->fields[i].get(&a), d->fields[i].get(&b));
        return desc ? -c : c;
      });
    }
    return order;
  }

  // The same fields with every direction turned round.
  QueueOrder reversed() const {
    QueueOrder r;
    for (const Compare& c : terms_) {
      r.then([c](const T& a, const T& b) { return c(b, a); });
    }
    return r;
  }

  int compare(const T& a, const T& b) const {
    for (const Compare& c : terms_) {
      int r = c(a, b);
      if (r != 0) return r;
    }
    return 0;
  }
  bool empty() const { return terms_.empty(); }

 private:
  std::vector<Compare> terms_;
};

template <class T>
class Queue {
 public:
  using Order = QueueOrder<T>;

  // def describes T's fields so that expressions can name them ("QCL:CNS");
  // its prefix also names the queue in error messages.
  explicit Queue(const RecordDef* def = nullptr) : def_(def) {}

  T& buffer() { return buffer_; }
  const T& buffer() const { return buffer_; }
  // The buffer seen through the record's field descriptors, for binding.
  RecordRef bufferRef() { return def_ ? RecordRef(def_, &buffer_) : RecordRef(); }
  const RecordDef* def() const { return def_; }

  // Blank texts and zero numbers in the buffer.
  void clearBuffer() { buffer_ = T{}; }

  // Changes whenever the rows change (added, written back, removed, sorted,
  // emptied) and never comes back, so what was worked out from the rows can
  // tell cheaply that it still holds. Changes to the buffer alone keep it.
  std::uint64_t stamp() const { return stamp_; }

  // Appends a copy of the buffer; it becomes the current row.
  void add() {
    rows_.push_back(buffer_);
    current_ = rows_.size();
    touch();
  }
  // Inserts a copy of the buffer after the last row whose key is not above
  // the buffer's (after the rows of equal key) in a queue standing in that
  // order; it becomes the current row.
  void add(const Order& order) {
    auto at = insertionPoint(order, buffer_, rows_.begin(), rows_.end());
    auto placed = rows_.insert(at, buffer_);
    current_ = static_cast<std::size_t>(placed - rows_.begin()) + 1;
    touch();
  }

  // Reads row i (1 = first) into the buffer and makes it the current row.
  void get(std::size_t i) {
    if (i < 1 || i > rows_.size()) {
      throw RuntimeError("Posición " + std::to_string(i) + " fuera de rango en la cola " + name() +
                         " (" + std::to_string(rows_.size()) + " registros)");
    }
    buffer_ = rows_[i - 1];
    current_ = i;
  }

  // Writes the buffer back over the current row.
  void put() {
    rows_[checkedCurrent("escribir") - 1] = buffer_;
    touch();
  }
  // Writes the buffer back over the current row and moves the row to its
  // place in the order when it no longer stands there: after the rows of
  // equal key. A row still in order between its neighbours stays where it is,
  // so writing back an unchanged key never reshuffles equal rows.
  void put(const Order& order) {
    std::size_t i = checkedCurrent("escribir") - 1;
    rows_[i] = buffer_;
    touch();
    bool afterPrevious = i == 0 || order.compare(rows_[i - 1], buffer_) <= 0;
    bool beforeNext = i + 1 == rows_.size() || order.compare(buffer_, rows_[i + 1]) <= 0;
    if (afterPrevious && beforeNext) return;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i));
    auto at = insertionPoint(order, buffer_, rows_.begin(), rows_.end());
    auto placed = rows_.insert(at, buffer_);
    current_ = static_cast<std::size_t>(placed - rows_.begin()) + 1;
  }

  // Deletes the current row; no row is current afterwards.
  void remove() {
    std::size_t i = checkedCurrent("borrar");
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i - 1));
    current_ = 0;
    touch();
  }

  // Stable sort: rows of equal key keep their relative order. No row is
  // current afterwards.
  void sort(const Order& order) {
    std::stable_sort(rows_.begin(), rows_.end(),
                     [&](const T& a, const T& b) { return order.compare(a, b) < 0; });
    current_ = 0;
    touch();
  }
  void sortDescending(const Order& order) { sort(order.reversed()); }

  std::size_t records() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  // Empties the queue; the buffer keeps what it holds.
  void free() {
    rows_.clear();
    current_ = 0;
    touch();
  }
  // Position of the current row, 0 when there is none.
  std::size_t pointer() const { return current_; }

  // Rows without touching the buffer, for lists that show the queue.
  const T& row(std::size_t i) const {
    if (i < 1 || i > rows_.size()) {
      throw RuntimeError("Posición " + std::to_string(i) + " fuera de rango en la cola " + name() +
                         " (" + std::to_string(rows_.size()) + " registros)");
    }
    return rows_[i - 1];
  }
  const std::vector<T>& rows() const { return rows_; }

 private:
  using Iter = typename std::vector<T>::iterator;
  static Iter insertionPoint(const Order& order, const T& value, Iter first, Iter last) {
    return std::upper_bound(first, last, value,
                            [&](const T& v, const T& r) { return order.compare(v, r) < 0; });
  }
  std::string name() const { return def_ && !def_->prefix.empty() ? def_->prefix : "sin nombre"; }
  std::size_t checkedCurrent(const char* what) const {
    if (current_ < 1 || current_ > rows_.size()) {
      throw RuntimeError(std::string("No hay registro actual para ") + what + " en la cola " +
                         name());
    }
    return current_;
  }

  void touch() { stamp_ = detail::freshQueueStamp(); }

  const RecordDef* def_ = nullptr;
  T buffer_{};
  std::vector<T> rows_;
  std::size_t current_ = 0;
  std::uint64_t stamp_ = detail::freshQueueStamp();
};

}  // namespace qaru
