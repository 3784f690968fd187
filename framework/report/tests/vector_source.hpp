#pragma once
// A record source over rows held in memory, loading each into a buffer.
#include <optional>
#include <vector>

#include "framework/report/process.hpp"

namespace qaru::report::fixture {

template <typename Row>
class VectorSource : public RecordSource {
 public:
  VectorSource(const std::vector<Row>& rows, Row& buffer) : rows_(rows), buffer_(buffer) {}
  bool next() override {
    if (at_ >= rows_.size()) return false;
    buffer_ = rows_[at_++];
    return true;
  }
  std::optional<long> estimatedCount() const override { return static_cast<long>(rows_.size()); }

 private:
  const std::vector<Row>& rows_;
  Row& buffer_;
  std::size_t at_ = 0;
};

}  // namespace qaru::report::fixture
