#pragma once
// The pages of a preview model as the renderers read them: one page file at
// a time, so a long report never sits in memory whole.
#include "framework/qt/page_source.hpp"
#include "framework/report/print_preview.hpp"

namespace qaru::qt {

class PreviewModelSource : public PageSource {
 public:
  explicit PreviewModelSource(const report::PrintPreviewClass& model) : model_(model) {}
  int pageCount() const override { return model_.pageCount(); }
  report::Page page(int index) const override { return model_.loadPage(index + 1); }

 private:
  const report::PrintPreviewClass& model_;
};

}  // namespace qaru::qt
