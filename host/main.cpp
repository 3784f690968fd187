// The host program. For now it shows the runtime's value rules.
#include <cstdio>

#include "framework/runtime/date.hpp"
#include "framework/runtime/text.hpp"

int main() {
  qaru::CString<5> code = "ABCDEFG";
  std::printf("CSTRING(5) de \"ABCDEFG\": \"%s\"\n", code.str().c_str());
  std::printf("Hoy: %s (dia %d)\n", qaru::isoFromDate(qaru::today()).c_str(), qaru::today());
  return 0;
}
