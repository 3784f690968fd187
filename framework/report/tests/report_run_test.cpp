// The whole chain a report run uses: the record process feeding the report
// engine, the pages going to page files, the comma-separated file, the
// numbered metafiles and the bundle, and the preview over the page files.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/report/error.hpp"
#include "framework/report/page_file.hpp"
#include "framework/report/print_preview.hpp"
#include "framework/report/process.hpp"
#include "framework/report/report_file_output.hpp"
#include "framework/report/report_mail_bundle.hpp"
#include "framework/report/report_manager.hpp"
#include "framework/report/tests/test_report.hpp"
#include "framework/report/tests/vector_source.hpp"
#include "framework/runtime/testing/file_text.hpp"

namespace qaru::report {
namespace {

using fixture::Employee;

// Rows of one department stand together, since a group ends when the key changes. The groups have
// 2, 3 and 2 rows, which gives three pages, and the OPS salaries add up to the 600.00 looked for
// below.
const std::vector<Employee> kStaff = {
    {"ADM", "Ana", 1000},  {"ADM", "Beto", 2000.5}, {"OPS", "Dario", 100}, {"OPS", "Elena", 200},
    {"OPS", "Fabio", 300}, {"VEN", "Hugo", 50},     {"VEN", "Ines", 60},
};

// Drives a full run over kStaff into both page files and a comma-separated file. The source loads
// each row into buf_.current, and the layout's variables and the file line read it from there.
class ReportRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("qaru-run-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    base_ = (dir_ / "R").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs the staff report with a page per group; Cancel after `cancelAt` records (0: never).
  ProcessState run(PageFileSink& pages, long cancelAt) {
    ReportManager rm(fixture::employeesLayout(buf_), pages);
    // Set before open(), this makes each department end its page.
    rm.layout().findBand("groupFooter")->pageAfter = true;
    rm.open();
    out_.open(base_ + ".kwt");
    fixture::VectorSource<Employee> source(kStaff, buf_.current);
    ProcessClass process(source);
    // With two records a step, the seven rows need several steps, so runToEnd() has to carry on
    // from one to the next.
    process.setRecordsPerStep(2);
    process.setTakeRecord([&] {
      rm.print("detail");
      out_.add(
          FileLine().text(buf_.current.dept).text(buf_.current.name).amount(buf_.current.salary));
      // The check comes after the row is printed and written, so a cancel at 4 still leaves four
      // records in both outputs. Records are counted from 1, so 0 never matches.
      if (process.recordsRead() == cancelAt) process.cancel();
      return TakeResult::Ok;
    });
    const ProcessState end = process.runToEnd();
    if (end == ProcessState::Completed) {
      rm.endReport();
    } else {
      rm.endCancelled();
    }
    // Closed after a cancel too, so the rows written so far get the file's final name instead of
    // being thrown away.
    out_.close();
    return end;
  }

  // The layout's variables hold a reference to this buffer, so it has to outlive the report
  // manager made in run().
  fixture::Buffer buf_;
  ReportFileOutput out_;
  std::filesystem::path dir_;
  std::string base_;
};

TEST_F(ReportRun, CompletedRunThroughFilesBundleAndPreview) {
  PageFileSink pages;
  ASSERT_EQ(run(pages, 0), ProcessState::Completed);
  ASSERT_EQ(pages.pageFiles().size(), 3u);
  EXPECT_EQ(
      fileText(base_ + ".kwt"),
      "ADM,Ana,000000001000.00,\r\nADM,Beto,000000002000.50,\r\nOPS,Dario,000000000100.00,\r\n"
      "OPS,Elena,000000000200.00,\r\nOPS,Fabio,000000000300.00,\r\nVEN,Hugo,000000000050.00,\r\n"
      "VEN,Ines,000000000060.00,\r\n");

  const std::string geometry = geometryLine(fixture::employeesLayout(buf_));
  const MailBundle bundle = writeMailBundle(pages.pageFiles(), base_, geometry);
  ASSERT_EQ(bundle.pageFiles.size(), 3u);
  const std::string wkw = fileText(bundle.bundleFile);
  EXPECT_EQ(wkw.substr(0, wkw.find("\r\n")),
            "#REPORT,AT(250,600,8000,1500),PAPER(PAPER:USER,8500,3000)#DETAIL,AT(,,,125)");

  // The page files read back through libwmf hold the page's texts.
  const std::string svg = bundle.pageFiles[1] + ".svg";
  // The wmf2svg program must be on the path, as a missing one gives a non-zero status and stops
  // the test here.
  ASSERT_EQ(
      std::system(("wmf2svg -o '" + svg + "' '" + bundle.pageFiles[1] + "' 2>/dev/null").c_str()),
      0);
  const std::string text = fileText(svg);
  for (const char* want :
       {"EMPRESA DEMO", "Pagina    2", "Departamento:", "OPS", "Fabio", "600.00", "Empleados:"}) {
    EXPECT_NE(text.find(want), std::string::npos) << want;
  }

  PrintPreviewClass preview;
  preview.setPages(pages.pageFiles());
  EXPECT_EQ(preview.currentPage(), 1);
  // A page past the end is brought back to the last one, here 9 to 3.
  preview.setCurrentPage(9);
  EXPECT_EQ(preview.currentPage(), 3);
  // The footer's running count is the last text on a page, and by the third page all seven
  // employees have been printed.
  EXPECT_EQ(fixture::texts(preview.loadCurrentPage()).back(), "7");
  EXPECT_FALSE(preview.setZoom(150));  // not until the user may zoom
  preview.allowUserZoom(true);
  EXPECT_TRUE(preview.setZoom(150));
  EXPECT_EQ(preview.zoom(), 150);
}

TEST_F(ReportRun, CancelKeepsThePagesPrintedSoFar) {
  PageFileSink pages;
  ASSERT_EQ(run(pages, 4), ProcessState::Cancelled);
  // ADM's page, then OPS's page as it stood at the cancel.
  ASSERT_EQ(pages.pageFiles().size(), 2u);
  // Two ADM rows and two OPS rows were printed before the cancel, and the cut-off page still gets
  // its footer with that count.
  EXPECT_EQ(fixture::texts(readPageFile(pages.pageFiles()[1])).back(), "4");
  EXPECT_FALSE(out_.isOpen());
  const std::string kwt = fileText(base_ + ".kwt");
  EXPECT_EQ(std::count(kwt.begin(), kwt.end(), '\n'), 4);
  const MailBundle bundle = writeMailBundle(pages.pageFiles(), base_, "#G");
  EXPECT_EQ(bundle.pageFiles.size(), 2u);
  EXPECT_EQ(fileText(bundle.bundleFile), "#G\r\n" + base_ + "001.wmf\r\n" + base_ + "002.wmf\r\n");
}

// Counts how often its own menu item is chosen, to show that choose() runs the action a derived
// class added in open().
class ExportPreview : public PrintPreviewClass {
 public:
  int exports = 0;
  void open() override {
    addMenuItem("Exportacion", [this] { ++exports; });
  }
};

TEST(PrintPreview, ADerivedPreviewerAddsItsMenuItem) {
  ExportPreview preview;
  preview.open();
  ASSERT_EQ(preview.menuItems().size(), 1u);
  EXPECT_TRUE(preview.choose("Exportacion"));
  EXPECT_FALSE(preview.choose("Otra"));
  EXPECT_EQ(preview.exports, 1);
  // Without pages the current page is 0, and loading it is an error instead of an empty page.
  EXPECT_EQ(preview.currentPage(), 0);
  EXPECT_THROW(preview.loadCurrentPage(), ReportError);
}

}  // namespace
}  // namespace qaru::report
