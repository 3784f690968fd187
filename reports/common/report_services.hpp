#pragma once
// What the report frame asks of layers it may not include: the rights check
// and help documents of the system services, and the screen layer's preview,
// printer and PDF writer. Each is a function the owning layer registers when
// it starts (the host, QARU:INIT, a test); the frame calls it and, where none
// is registered, does the safe thing said beside each.
#include <functional>
#include <string>

#include "framework/report/page_sink.hpp"
#include "framework/report/print_preview.hpp"

namespace qaru::reports {

struct RightsAnswer {
  bool allowed = false;
  int a_adi = 0, a_mod = 0, a_bor = 0, a_veronly = 0;
};
// O_VERIFI(user, application, procedure). None registered: refused, so no
// report runs unchecked.
using RightsCheck =
    std::function<RightsAnswer(const std::string& user, const std::string& application,
                               const std::string& procedure)>;
// O_TRAERTF(document, application, "QARU", procedure). None: nothing shown.
using HelpDocument = std::function<void(const std::string& document, const std::string& application,
                                        const std::string& module, const std::string& procedure)>;
// Writes the run's pages as one PDF file. None: no PDF is written.
using PdfWriter = std::function<void(const report::PreviewPageList& pages, const std::string& path)>;
// Shows the preview to a person and lets them close or print it.
// None: the preview is taken as closed.
using PreviewShow = std::function<void(report::PrintPreviewClass& preview)>;
// Prints the pages with the printer settings. None: the user is told that
// there is no printer.
using PagePrinter = std::function<void(const report::PreviewPageList& pages)>;

struct ReportServices {
  RightsCheck rightsCheck;
  HelpDocument helpDocument;
  PdfWriter pdfWriter;
  PreviewShow previewShow;
  PagePrinter pagePrinter;
};

// The process's registrations; a layer fills the members it owns.
ReportServices& reportServices();

}  // namespace qaru::reports
