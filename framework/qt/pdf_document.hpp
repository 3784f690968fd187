#pragma once
// A PDF file written straight from the page model, page by page as the
// pages come. Texts are measured and shaped as the page painter shapes them
// (the same fonts on a 1200 dpi device), so the file shows what the preview
// and the printer show; each text is one text command with its glyphs and
// the kerning between them, not one per glyph, and only the glyphs the file
// uses of each font are embedded. Each page is written as soon as its
// content is compressed, which helper threads do while the next page is
// laid out: memory stays that of a few pages, whatever the length.
#include <memory>
#include <string>

#include "framework/report/page.hpp"

namespace qaru::qt {

class PdfDocument {
 public:
  PdfDocument();
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // Creates the file; false when it cannot be created.
  bool open(const std::string& path);
  void addPage(const report::Page& page);
  // Writes the fonts, the page tree and the cross-reference table and closes
  // the file; a file without pages gets one blank page. False when any of
  // the file could not be written.
  bool finish();
  // Closes the file without its end (the file is the caller's to remove).
  void abandon();

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace qaru::qt
