#pragma once
// The clipboard as the framework sees it: plain text in and out. No Qt here,
// so layers that must not know the window system can use it; the host
// installs the system's clipboard when a person is at the screen.
#include <string>

namespace qaru {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void setText(const std::string& text) = 0;  // UTF-8
  virtual std::string text() const = 0;
};

// For headless runs and tests: keeps the text in the process.
class MemoryClipboard : public Clipboard {
 public:
  void setText(const std::string& text) override { text_ = text; }
  std::string text() const override { return text_; }

 private:
  std::string text_;
};

// The clipboard of the process: the one the host installed, otherwise one
// kept in memory (headless runs and tests read it back from there).
Clipboard& clipboard();
void setClipboard(Clipboard* c);  // nullptr: back to the memory one

}  // namespace qaru
