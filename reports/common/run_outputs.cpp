#include "reports/common/run_outputs.hpp"

#include <optional>

#include "frame/globals.hpp"
#include "frame/module_objects.hpp"
#include "framework/data/connection.hpp"
#include "framework/report/error.hpp"
#include "framework/report/report_mail_bundle.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/picture.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/output/mail.hpp"
#include "platform/output/page_count.hpp"

namespace qaru::reports {

bool destinationIs(std::string_view name) {
  return equalTextNoCase(clip(kwd().destino.str()), name);
}

std::string outputBaseName() {
  return clip(kwd().tmpfile.str());
}

namespace {
std::string stamp() {
  return isoFromDate(dict::glo().fecha) + " " +
         formatPicture("@t4", Value(static_cast<double>(dict::glo().hora)));
}
}  // namespace

// Each page goes to its page file and, when the run has a PDF, to the
// backend's stream painting it beside the loop. The PDF starts with the
// first page, so a run without pages leaves no file.
class RunOutputs::PdfPages : public report::PageSink {
 public:
  PdfPages(report::PageFileSink& files, std::string pdfPath)
      : files_(files), pdfPath_(std::move(pdfPath)) {}

  void takePage(report::Page page) override {
    report::OutputBackend* backend = pdfPath_.empty() ? nullptr : report::outputBackend();
    if (!backend) {
      files_.takePage(std::move(page));
      return;
    }
    files_.writePage(page);
    if (!stream_) stream_ = backend->startPdfStream(pdfPath_);
    stream_->addPage(std::move(page));
  }

  // The run failed: the PDF painted so far goes.
  void abandon() { stream_.reset(); }

  // Waits for the last page to be painted; the path written, empty when no
  // page came. Throws when the file could not be written.
  std::string finish() {
    if (!stream_) return {};
    std::unique_ptr<report::PdfStream> stream = std::move(stream_);
    return stream->finish();
  }

 private:
  report::PageFileSink& files_;
  const std::string pdfPath_;
  std::unique_ptr<report::PdfStream> stream_;
};

RunOutputs::RunOutputs(std::string procedureName, report::ReportFileOutput& asc4, Tell tell)
    : name_(std::move(procedureName)), asc4_(asc4), tell_(tell), preview_(name_, tell) {}

RunOutputs::~RunOutputs() = default;

bool RunOutputs::openFile() {
  fileOutput_ = destinationIs("Archivo");
  if (!fileOutput_) return true;
  try {
    asc4_.open(outputBaseName() + ".kwt");
  } catch (const report::ReportError& e) {
    tell_(e.what());
    return false;
  }
  return true;
}

bool RunOutputs::addLine(const report::FileLine& line) {
  if (!fileOutput_) return true;
  try {
    asc4_.add(line);
  } catch (const report::ReportError& e) {
    // A file that stops taking lines would be short without anyone knowing.
    fileOutput_ = false;
    tell_(std::string("No se pudo escribir en el archivo ") + outputBaseName() + ".kwt: " + e.what());
    return false;
  }
  return true;
}

report::PageSink& RunOutputs::pageSink() {
  if (!pdfPages_) {
    files_ = std::make_unique<report::PageFileSink>();
    const std::string base = outputBaseName();
    pdfPages_ = std::make_unique<PdfPages>(*files_, base.empty() ? "" : base + ".pdf");
  }
  return *pdfPages_;
}

void RunOutputs::end(bool completed, const std::function<std::string()>& geometry) {
  if (files_) pageList_ = files_->pageFiles();
  // The PDF is complete before the bundle is mailed and the preview shown.
  finishPdf();
  countPages();
  mailBundle(geometry);
  if (completed && pageList_.empty())
    tell_("No hay registros que cumplan las condiciones del reporte");
  else if (completed)
    preview_.show(pageList_);
  closeFile();
}

void RunOutputs::closeFile() {
  if (!asc4_.isOpen()) return;
  try {
    asc4_.close();
  } catch (const report::ReportError& e) {
    tell_(std::string("No se pudo guardar el archivo ") + outputBaseName() + ".kwt: " + e.what());
  }
}

void RunOutputs::discardFile() {
  if (asc4_.isOpen()) asc4_.discard();
}

void RunOutputs::abandon() {
  asc4_.discard();
  if (pdfPages_) pdfPages_->abandon();
}

void RunOutputs::finishPdf() {
  if (!pdfPages_) return;
  try {
    pdf_ = pdfPages_->finish();
  } catch (const std::exception& e) {
    tell_("No se pudo escribir el archivo " + outputBaseName() + ".pdf: " + e.what());
  }
}

// Every page of every destination is counted. Nothing of the run depends on
// the count: one that cannot be recorded is a warning in the log, not a
// failed report.
void RunOutputs::countPages() {
  const int n = static_cast<int>(pageList_.size());
  std::vector<output::PageCountEntry> pages;
  pages.reserve(pageList_.size());
  const std::string user = clip(kwd().usuario.str()), when = stamp();
  for (int i = 0; i < n; ++i)
    pages.push_back({name_, user, pageList_[static_cast<std::size_t>(i)], n, i + 1, when});
  output::recordPageCount(dict::database(), pages);
}

// ReportMailBundle: page files and their bundle for "MetaFile" and "Email",
// the bundle mailed for "Email".
void RunOutputs::mailBundle(const std::function<std::string()>& geometry) {
  if (!destinationIs("MetaFile") && !destinationIs("Email")) return;
  report::MailBundle b;
  try {
    b = report::writeMailBundle(pageList_, outputBaseName(), geometry());
  } catch (const report::ReportError& e) {
    tell_(std::string("No se pudieron escribir las páginas del reporte: ") + e.what());
    return;
  }
  mailPages_ = b.pageFiles;
  bundle_ = b.bundleFile;
  if (bundle_.empty() || !destinationIs("Email")) return;
  output::setMailSettingsSource(activeIniManager());
  auto r = output::oEnviarMail(0, kwd().compania.str(), "", "", "", bundle_,
                               clip(kwd().proceso.str()), 1, "");
  mailSent_ = r.sent;
}

}  // namespace qaru::reports
