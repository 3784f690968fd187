#include "framework/qt/page_output.hpp"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "framework/qt/page_painter.hpp"
#include "framework/qt/pdf_document.hpp"
#include "framework/qt/qt_app.hpp"
#include "framework/qt/qt_error.hpp"

namespace qaru::qt {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Fills one device page edge to edge: the device's full page rectangle in its
// own pixels, whatever margins the device itself keeps.
QRectF fullPage(QPagedPaintDevice& device, int dpi) {
  return device.pageLayout().fullRectPixels(dpi).toRectF();
}

}  // namespace

QPageLayout pageLayoutOf(const report::Page& page) {
  const double w = std::max(page.width, 1) / 1000.0;
  const double h = std::max(page.height, 1) / 1000.0;
  // Paper sizes are named upright; a page wider than high is that paper
  // turned, so printers feed it the way they know.
  const bool wide = w > h;
  const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Inch, QString(),
                       QPageSize::ExactMatch);
  return QPageLayout(size, wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
}

// The file is written under a name of its own and takes its name when it
// is complete: a run stopped half-way (killed, a full disk) leaves no PDF
// that passes for whole.
struct PdfPageWriter::State {
  explicit State(const std::string& p) : path(p), part(p + ".tmp") {}
  std::string path, part;
  PdfDocument document;
  bool begun = false, ended = false;
};

PdfPageWriter::PdfPageWriter(const std::string& path) : state_(std::make_unique<State>(path)) {}

PdfPageWriter::~PdfPageWriter() { abandon(); }

void PdfPageWriter::add(const report::Page& page) {
  State& s = *state_;
  if (!s.begun) {
    if (!s.document.open(s.part)) throw QtError("No se pudo crear el archivo PDF " + s.path);
    s.begun = true;
  }
  s.document.addPage(page);
}

void PdfPageWriter::finish() {
  State& s = *state_;
  if (!s.begun && !s.document.open(s.part)) throw QtError("No se pudo crear el archivo PDF " + s.path);
  s.begun = true;
  const bool written = s.document.finish();
  s.ended = true;
  std::error_code ec;
  if (written && QFileInfo(qs(s.part)).isFile()) std::filesystem::rename(s.part, s.path, ec);
  if (!written || ec || !QFileInfo(qs(s.path)).isFile()) {
    std::filesystem::remove(s.part, ec);
    throw QtError("No se pudo crear el archivo PDF " + s.path);
  }
}

void PdfPageWriter::abandon() {
  State& s = *state_;
  if (s.ended) return;
  s.document.abandon();
  s.ended = true;
  std::error_code ec;
  if (std::filesystem::is_regular_file(s.part, ec)) std::filesystem::remove(s.part, ec);
}

void writePdf(const PageSource& pages, const std::string& path) {
  ensureApplication();
  PdfPageWriter writer(path);
  for (int i = 0; i < pages.pageCount(); ++i) writer.add(pages.page(i));
  writer.finish();
}

void writePdf(const std::vector<report::Page>& pages, const std::string& path) {
  writePdf(VectorPageSource(pages), path);
}

std::string writePdfBeside(const PageSource& pages, const std::string& baseFileName) {
  const std::string path = baseFileName + ".pdf";
  writePdf(pages, path);
  return path;
}

void renderPng(const report::Page& page, const std::string& path, double dpi) {
  ensureApplication();
  const QRectF rect = pageRectAt(page, dpi);
  QImage image(std::max(1, int(std::ceil(rect.width()))), std::max(1, int(std::ceil(rect.height()))),
               QImage::Format_RGB32);
  image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
  image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    paintPage(page, painter, rect);
  }
  if (!image.save(qs(path), "PNG")) {
    throw QtError("No se pudo grabar la imagen " + path);
  }
}

void printPages(const PageSource& pages, QPrinter& printer, int from, int to) {
  ensureApplication();
  const int count = pages.pageCount();
  const int first = std::max(from, 1);
  const int last = (to <= 0 || to > count) ? count : to;
  if (first > last) return;
  // A device that cannot make copies itself (a PDF file) gets the pages as
  // many times over, each copy whole.
  const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
  printer.setFullPage(true);
  printer.setPageLayout(pageLayoutOf(pages.page(first - 1)));
  QPainter painter;
  if (!painter.begin(&printer)) {
    throw QtError("No se pudo iniciar la impresión en " + printer.printerName().toStdString());
  }
  bool firstPage = true;
  ShapeCache shapes;  // one device for the whole job
  for (int copy = 0; copy < copies; ++copy) {
    for (int n = first; n <= last; ++n) {
      const report::Page page = pages.page(n - 1);
      if (!firstPage) {
        printer.setPageLayout(pageLayoutOf(page));
        printer.newPage();
      }
      firstPage = false;
      paintPage(page, painter, fullPage(printer, printer.resolution()), shapes);
    }
  }
  painter.end();
}

}  // namespace qaru::qt
