#pragma once
// Rows a list shows: a queue, a view's page of rows or a browse. Lists ask
// for cells by position; row and column numbers start at 0 here, while the
// window's own API counts list rows from 1 as users do.
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/runtime/value.hpp"

namespace qaru {

class RowSource {
 public:
  virtual ~RowSource() = default;
  virtual std::size_t rowCount() const = 0;
  virtual Value cell(std::size_t row, std::size_t column) const = 0;
};

// Rows held in memory: pick lists and tests.
class TableRows : public RowSource {
 public:
  TableRows() = default;
  explicit TableRows(std::vector<std::vector<Value>> rows) : rows_(std::move(rows)) {}
  std::size_t rowCount() const override { return rows_.size(); }
  Value cell(std::size_t row, std::size_t column) const override {
    return row < rows_.size() && column < rows_[row].size() ? rows_[row][column]
                                                            : Value(std::string());
  }
  std::vector<std::vector<Value>>& rows() { return rows_; }

 private:
  std::vector<std::vector<Value>> rows_;
};

}  // namespace qaru
