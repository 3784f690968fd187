#pragma once
// Windows-1252, the code page of the files other programs of the suite read
// (the comma-separated report file, the mail bundle).
#include <string>
#include <string_view>

namespace qaru {

// UTF-8 to Windows-1252; a character the code page lacks becomes '?'.
std::string toWindows1252(std::string_view utf8);
// Windows-1252 to UTF-8; the five unassigned bytes map to U+FFFD.
std::string fromWindows1252(std::string_view bytes);

}  // namespace qaru
