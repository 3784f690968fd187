/*
 * Swaps texts that match a stored pair exactly and returns others unchanged, for single strings or
 * a whole window.
 */
#include "framework/window/translator.hpp"

#include "framework/window/window.hpp"

namespace qaru {

std::string Translator::TranslateString(std::string_view text) const {
  auto it = pairs_.find(text);
  return it == pairs_.end() ? std::string(text) : it->second;
}

void Translator::TranslateWindow(Window& w) const {
  if (pairs_.empty()) return;
  w.setCaption(TranslateString(w.caption()));
  for (Control& c : w.controls()) {
    // Drop lists are left out because their layout text holds the entries, not a caption.
    if (c.def.kind != ControlKind::DropList && !c.text.empty())
      w.setText(c.number, TranslateString(c.text));
    c.def.toolTip = TranslateString(c.def.toolTip);
    c.def.message = TranslateString(c.def.message);
  }
}

}  // namespace qaru
