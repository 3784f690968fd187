// A report printed by the engine, shown in the preview and printed from it
// to PDF: the texts come out on their pages where the layout put them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPrinter>

#include "framework/qt/preview_window.hpp"
#include "framework/qt/tests/test_support.hpp"
#include "framework/report/page_sink.hpp"
#include "framework/report/print_preview.hpp"
#include "framework/report/report_manager.hpp"
#include "framework/report/tests/test_report.hpp"

namespace qaru::qt {
namespace {

using report::fixture::Buffer;
using report::fixture::Employee;

TEST(ReportPreviewTest, EnginePagesPreviewAndPrintToPdfInPlace) {
  test::offscreenApp();
  Buffer buf;
  report::PageFileSink sink;
  report::ReportManager manager(report::fixture::employeesLayout(buf), sink);
  manager.open();
  const std::vector<Employee> staff = {{"ADM", "Ana", 1000},   {"ADM", "Beto", 2000.5},
                                       {"ADM", "Carla", 500},  {"OPS", "Dario", 100},
                                       {"OPS", "Elena", 200},  {"OPS", "Fabio", 300},
                                       {"OPS", "Gloria", 400}, {"VEN", "Hugo", 50}};
  for (const Employee& e : staff) {
    buf.current = e;
    manager.print("detail");
  }
  manager.endReport();
  ASSERT_GE(sink.pageFiles().size(), 2u);

  report::PrintPreviewClass model;
  model.setPages(sink.pageFiles());
  PreviewWindow window(model);
  window.resize(900, 500);
  window.show();
  QApplication::processEvents();
  ASSERT_TRUE(window.grab().save(QString::fromStdString(test::outDir() + "/report_preview.png")));

  const std::string pdf = test::outDir() + "/report_printed.pdf";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf));
  window.printTo(printer);

  const auto words = test::pdfWords(pdf);
  auto find = [&](const std::string& text) -> const test::PdfWord* {
    for (const auto& w : words) {
      if (w.text == text) return &w;
    }
    return nullptr;
  };
  // Page header 0.1 inch from the top edge, page footer at 2.4 inches,
  // the first detail line inside the report area below 0.6 inch.
  const test::PdfWord* company = find("EMPRESA");
  const test::PdfWord* footer = find("Empleados:");
  const test::PdfWord* first = find("Ana");
  ASSERT_TRUE(company && footer && first);
  EXPECT_EQ(company->page, 1);
  EXPECT_NEAR(company->yMin, 100 * 0.072, 3.0);
  EXPECT_NEAR(company->xMin, 250 * 0.072, 2.0);  // bands start at the report area's left edge
  EXPECT_NEAR(footer->yMin, 2400 * 0.072, 3.0);
  EXPECT_GT(first->yMin, 600 * 0.072 - 1);
  EXPECT_LT(first->yMin, 2100 * 0.072);
  EXPECT_NEAR(first->xMin, 250 * 0.072, 2.0);
  const test::PdfWord* last = find("Hugo");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->page, static_cast<int>(sink.pageFiles().size()));
  EXPECT_NE(test::capture("pdfinfo '" + pdf + "'").find("612 x 216 pts"), std::string::npos);

  const std::string dir = test::outDir();
  test::capture("pdftoppm -r 72 -f 1 -l 1 -png '" + pdf + "' '" + dir + "/report_printed'");
  QImage image(QString::fromStdString(dir + "/report_printed-1.png"));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(612, 216));
  bool inked = false;  // the company name is drawn where pdftotext found it
  for (int x = int(company->xMin); x < int(company->xMax) && !inked; ++x) {
    for (int y = int(company->yMin); y < int(company->yMax) && !inked; ++y) {
      inked = qGray(image.pixel(x, y)) < 128;
    }
  }
  EXPECT_TRUE(inked);
}

}  // namespace
}  // namespace qaru::qt
