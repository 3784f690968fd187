#pragma once
// Why the system refused a file operation, in the words of a person: the
// C library's own text is English, and goes to the log instead.
#include <string>
#include <system_error>

namespace qaru {

// The reason for errno value err ("la carpeta no existe", "el disco está lleno").
std::string systemReason(int err);
std::string systemReason(const std::error_code& ec);

}  // namespace qaru
