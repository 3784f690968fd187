// Pictures come from stored layouts and definitions: whatever the text, the
// formatter must either refuse it with a RuntimeError or format any value,
// and reading a typed entry back may only fail with a RuntimeError.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/runtime/error.hpp"
#include "framework/runtime/picture.hpp"
#include "framework/runtime/value.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  double number;
  std::memcpy(&number, data, sizeof number);
  std::string_view rest(reinterpret_cast<const char*>(data) + 8, size - 8);
  std::size_t cut = rest.find('\n');
  std::string_view pictureText = rest.substr(0, cut);
  std::string_view typed = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  try {
    qaru::Picture p = qaru::Picture::parse(pictureText);
    if (std::isfinite(number)) (void)p.format(qaru::Value(number));
    (void)p.format(qaru::Value(std::string(typed)));
    try {
      (void)p.deformat(typed);
    } catch (const qaru::RuntimeError&) {
    }
  } catch (const qaru::RuntimeError&) {
  }
  return 0;
}
