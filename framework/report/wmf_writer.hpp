#pragma once
// A page of the page model as a Windows metafile with a placeable header, in
// logical units of a thousandth of an inch: the page files that other
// programs of the suite read and that the mail sender attaches. Texts are
// drawn with their fonts in Windows-1252, lines and boxes with their pens;
// an image is drawn as its frame.
#include <filesystem>
#include <string>

#include "framework/report/page.hpp"

namespace qaru::report {

std::string wmfBytes(const Page& page);
// Throws ReportError when the file cannot be written.
void writeWmf(const Page& page, const std::filesystem::path& file);

}  // namespace qaru::report
