#pragma once
// What the rest of the system calls of the Qt backend, without seeing Qt:
// the host decides between a person and a headless run, opens its menu,
// shows previews, prints and writes PDFs through these.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/qt/page_source.hpp"
#include "framework/report/output_backend.hpp"
#include "framework/report/page.hpp"
#include "framework/report/print_preview.hpp"
#include "framework/report/printer_settings.hpp"

namespace qaru::qt {

// True when a display is reachable (X11 or Wayland) or a platform was chosen
// explicitly through QT_QPA_PLATFORM.
bool hasDisplay();

// Writes every page of the source to a PDF at each page's paper size.
// Throws QtError with a message for the user when the file cannot be written.
void writePdf(const PageSource& pages, const std::string& path);
void writePdf(const std::vector<report::Page>& pages, const std::string& path);

// The pages of a run beside its base file name (base "/tmp/run/R" gives
// "/tmp/run/R.pdf"); returns the path written.
std::string writePdfBeside(const PageSource& pages, const std::string& baseFileName);

// A PDF painted on a thread of its own from the pages a run hands it as they
// end. At most `depth` pages wait to be painted: the run holds a few pages in
// memory however long it is.
using PdfStream = report::PdfStream;

// Starts the writer thread of a PDF at `path`; the application and its fonts
// are set up here, on the calling thread, before the thread starts.
std::unique_ptr<PdfStream> startPdfStream(const std::string& path, std::size_t depth = 4);

// Writes one page as a PNG image at `dpi` dots per inch on white paper.
void renderPng(const report::Page& page, const std::string& path, double dpi = 96);

// Shows the preview of a report modally and answers what the person did:
// Printed when they printed from it (the pages have gone), Close otherwise.
report::PreviewAnswer runPreview(report::PrintPreviewClass& model);

// Prints without a dialog where the printer settings say: the named printer
// (the default one when blank) or, printing to a file, a PDF of that name.
// Throws QtError with a message when the printer does not exist.
void printWithSettings(const PageSource& pages, const report::PrinterSettings& settings);

// One command of the frame's menu bar: the menu it stands in ("&Informes"),
// its text ("Informes &Columnarios"; "-" is a separator) and what it runs.
struct MenuCommand {
  std::string menu;
  std::string text;
  std::function<void()> action;
};

// Opens the main window with its menus and returns when the person closes
// it. A command that throws shows its message; the window stays.
void runFrameWindow(const std::string& title, const std::vector<MenuCommand>& commands);

}  // namespace qaru::qt
