#pragma once
// The translator every window and report is given. The module's texts are
// Spanish and are shown as written, so the translation is the identity; a
// host that wants other texts adds pairs.
#include <map>
#include <string>
#include <string_view>

namespace qaru {

class Window;

class Translator {
 public:
  virtual ~Translator() = default;
  void Init() {}
  void Kill() { pairs_.clear(); }
  void AddTranslation(std::string from, std::string to) { pairs_[std::move(from)] = std::move(to); }
  virtual std::string TranslateString(std::string_view text) const;
  // The caption and every control text, tip and message.
  void TranslateWindow(Window& w) const;

 private:
  std::map<std::string, std::string, std::less<>> pairs_;
};

}  // namespace qaru
