#pragma once
// The preview's own page file: one page of the page model in a small text
// form that reads back exactly. Texts are UTF-8 with their length in front,
// so any character (a line break, a blank at the end) survives.
#include <filesystem>

#include "framework/report/page.hpp"

namespace qaru::report {

// Throws ReportError when the file cannot be written.
void writePageFile(const Page& page, const std::filesystem::path& file);
// Throws ReportError when the file cannot be read or is not a page file.
Page readPageFile(const std::filesystem::path& file);

}  // namespace qaru::report
