// The host program. Until the module's menu exists it shows how the runtime
// writes values: the pictures of the layouts and of the comma-separated line.
#include <cstdio>
#include <string>

#include "framework/runtime/date.hpp"
#include "framework/runtime/error.hpp"
#include "framework/runtime/picture.hpp"
#include "framework/runtime/text.hpp"

namespace {
void show(const char* picture, const qaru::Value& v) {
  try {
    std::printf("  %-16s %-14s -> \"%s\"\n", picture, v.toText().c_str(),
                qaru::formatPicture(picture, v).c_str());
  } catch (const qaru::RuntimeError& e) {
    std::printf("  %-16s %-14s -> %s\n", picture, v.toText().c_str(), e.what());
  }
}
}  // namespace

int main() {
  qaru::CString<5> code = "ABCDEFG";
  std::printf("CSTRING(5) de \"ABCDEFG\": \"%s\"\n", code.str().c_str());
  qaru::Date today = qaru::today();
  std::printf("Hoy: %s (dia %d)\n", qaru::isoFromDate(today).c_str(), today);
  std::printf("Formatos:\n");
  show("n015.2", 1234.5);
  show("n015", 42);
  show("n03", 1);
  show("n-10b", 0);
  show("n-13.2", -1234567.891);
  show("n11", 1234567);
  show("@s12", "Tornavex S.A. de C.V.");
  show("@d6.", today);
  show("D12", today);
  show("@t4.", qaru::clockTime());
  show("@pPagina <<<#p", 7);
  show("@x9", 1);
  return 0;
}
