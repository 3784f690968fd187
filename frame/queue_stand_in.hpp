#pragma once
// A minimal queue until the runtime's own lands: rows plus one record buffer.
#include <cstddef>
#include <vector>

namespace qaru {

template <class Record>
class Queue {
 public:
  Record& buffer() { return buffer_; }
  const Record& buffer() const { return buffer_; }
  void clearBuffer() { buffer_ = Record{}; }
  void add() { rows_.push_back(buffer_); }
  // 1 = first row; false past the end.
  bool get(std::size_t position) {
    if (position < 1 || position > rows_.size()) return false;
    buffer_ = rows_[position - 1];
    return true;
  }
  std::size_t count() const { return rows_.size(); }
  void free() { std::vector<Record>().swap(rows_); }

 private:
  std::vector<Record> rows_;
  Record buffer_{};
};

}  // namespace qaru
