#pragma once
// Where the renderers take pages from: a finished report may keep its pages in
// memory or in files, so renderers ask for one page at a time.
#include <functional>
#include <utility>
#include <vector>

#include "framework/report/page.hpp"

namespace qaru::qt {

class PageSource {
 public:
  virtual ~PageSource() = default;
  virtual int pageCount() const = 0;
  virtual report::Page page(int index) const = 0;  // index from 0
};

class VectorPageSource : public PageSource {
 public:
  explicit VectorPageSource(std::vector<report::Page> pages) : pages_(std::move(pages)) {}
  int pageCount() const override { return static_cast<int>(pages_.size()); }
  report::Page page(int index) const override { return pages_.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<report::Page> pages_;
};

// A source over a count and a function, for pages that live elsewhere.
class FunctionPageSource : public PageSource {
 public:
  FunctionPageSource(int count, std::function<report::Page(int)> pageAt)
      : count_(count), pageAt_(std::move(pageAt)) {}
  int pageCount() const override { return count_; }
  report::Page page(int index) const override { return pageAt_(index); }

 private:
  int count_;
  std::function<report::Page(int)> pageAt_;
};

}  // namespace qaru::qt
