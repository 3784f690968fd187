// Scripts come from files anyone may hand to `qaru run`: whatever the text,
// the reader either gives steps or refuses with a ScriptError, and what it
// repeats of the text in that error carries no control byte.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/window/script.hpp"
#include "framework/window/window_error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    for (const qaru::ScriptStep& step : qaru::parseScript(text, "guion"))
      if (step.verb == "key" && step.key == 0) std::abort();  // a key step always names a key
  } catch (const qaru::ScriptError& e) {
    for (unsigned char c : std::string_view(e.what()))
      if ((c < 0x20 && c != '\t') || c == 0x7F) std::abort();
  }
  return 0;
}
