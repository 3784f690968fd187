#pragma once
// The exception of the Qt backend: a file that could not be written, a
// printer that would not start.
#include "framework/runtime/error.hpp"

namespace qaru::qt {

class QtError : public RuntimeError {
 public:
  using RuntimeError::RuntimeError;
};

}  // namespace qaru::qt
