#pragma once
// The one exception type of the runtime layer; other layers derive their own
// and add context as an error travels up ("while running ... for Zebo:...").
#include <stdexcept>
#include <string>

namespace qaru {

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace qaru
