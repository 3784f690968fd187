#pragma once
// The system clipboard through Qt: what the module puts there (a failed SQL
// statement, for one) can be pasted into any other program.
#include "framework/window/clipboard.hpp"

namespace qaru::qt {

class QtClipboard : public Clipboard {
 public:
  QtClipboard();  // makes sure the application exists
  void setText(const std::string& text) override;
  std::string text() const override;
};

}  // namespace qaru::qt
