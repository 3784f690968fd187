#pragma once
// A queue seen by a list (QueueRows: the columns are fields of the queue's
// record, by name) or by a browse (QueueSource: the rows read one by one
// into the queue's buffer). Neither touches the queue's rows.
#include <string>
#include <vector>

#include "framework/runtime/queue.hpp"
#include "framework/window/browse.hpp"
#include "framework/window/row_source.hpp"
#include "framework/window/window_error.hpp"

namespace qaru {

template <class T>
class QueueRows : public RowSource {
 public:
  // columns: field names of the queue's record ("QCL:CNS", "clasifica"), in
  // the list's column order. Throws WindowError for a field it lacks.
  QueueRows(const Queue<T>& queue, const std::vector<std::string>& columns) : queue_(queue) {
    if (!queue.def())
      throw WindowError("Una lista sobre una cola necesita la descripción de sus campos");
    for (const std::string& c : columns) {
      int i = queue.def()->find(c);
      if (i < 0) throw WindowError("La cola " + queue.def()->prefix + " no tiene el campo " + c);
      fields_.push_back(i);
    }
  }
  std::size_t rowCount() const override { return queue_.records(); }
  Value cell(std::size_t row, std::size_t column) const override {
    if (row >= queue_.records() || column >= fields_.size()) return Value(std::string());
    return queue_.def()->fields[static_cast<std::size_t>(fields_[column])].get(
        &queue_.row(row + 1));
  }

 private:
  const Queue<T>& queue_;
  std::vector<int> fields_;
};

template <class T>
class QueueSource : public BrowseSource {
 public:
  explicit QueueSource(Queue<T>& queue) : queue_(queue) {}
  RecordRef record() override { return queue_.bufferRef(); }
  bool start() override {
    next_ = 1;
    return true;
  }
  bool next() override {
    if (next_ > queue_.records()) return false;
    queue_.get(next_++);
    return true;
  }

 private:
  Queue<T>& queue_;
  std::size_t next_ = 1;
};

}  // namespace qaru
