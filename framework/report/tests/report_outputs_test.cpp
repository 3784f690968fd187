/*
 * Checks what report runs leave on disk: comma-separated files, numbered metafiles and the bundle
 * that lists them, along with the guard that restores the printer settings. The file tests build
 * their paths from the prefix base() gives, inside a folder made afresh for each test. The bundle
 * tests push pages through a PageFileSink, hand its page files to writeMailBundle and then look at
 * the folder. Several of them run twice over one prefix, because files left by an earlier run
 * matter as much as those newly written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "framework/report/error.hpp"
#include "framework/report/page_file.hpp"
#include "framework/report/printer_settings.hpp"
#include "framework/report/report_file_output.hpp"
#include "framework/report/report_mail_bundle.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/testing/file_text.hpp"

namespace qaru::report {
namespace {

TEST(FileLine, EdgeCases) {
  struct Case {
    const char* name;
    FileLine line;
    const char* want;
  };
  const Case cases[] = {
      {"empty middle text", FileLine().text("a").text("").text("c"), "a,,c,"},
      {"a comma inside a text is not quoted", FileLine().text("Perez, Ana").text("x"),
       "Perez, Ana,x,"},
      {"trailing blanks go, leading stay", FileLine().text("  ab   ").text("   "), "  ab,,"},
      {"integer n015", FileLine().number(42), "000000000000042,"},
      {"amount n015.2 rounded", FileLine().amount(1234.5).amount(0.125),
       "000000001234.50,000000000000.13,"},
      {"plain integer", FileLine().plain(1).plain(0), "1,0,"},
      {"date d6.", FileLine().date(dateFromYmd(2024, 3, 9)), "09.03.2024,"},
      {"blank date", FileLine().date(0), ","},
      {"columnar marks",
       FileLine().plain(1).plain(0).number(1).number(0).number(0).number(0).number(0).number(0),
       "1,0,000000000000001,000000000000000,000000000000000,000000000000000,000000000000000,"
       "000000000000000,"},
  };
  // The table goes on after a mismatch, and the case name tells which row differed.
  for (const Case& c : cases) EXPECT_EQ(c.line.str(), c.want) << c.name;
}

// Gives each test an empty folder and removes it afterwards. The folder is named after the test
// alone, without its suite, so tests built on this fixture need different names if they are to run
// side by side.
class OutputFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("qaru-out-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was killed never reached TearDown, and its leftovers would upset the checks on
    // which files exist.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The prefix has no extension: the tests add ".kwt", while the bundle code adds "001.wmf" and
  // the like or ".wkw".
  std::string base() const { return (dir_ / "R").string(); }
  std::filesystem::path dir_;
};

using ReportFileOutputTest = OutputFolder;

TEST_F(ReportFileOutputTest, Windows1252CrlfAndFreshEachRun) {
  const std::string file = base() + ".kwt";
  {
    // The earlier content is there to show that open() starts over instead of appending. The inner
    // block closes this stream before the output opens the same path.
    std::ofstream old(file);
    old << "a line of an earlier run\r\n";
  }
  ReportFileOutput out;
  out.open(file);
  out.add(FileLine().text("AÑO").text("").text("c"));
  out.add(FileLine().text(std::string(6000, 'x')));
  out.close();
  const std::string bytes = fileText(file);
  // The Ñ must come out as the single byte D1. The first line is then 9 bytes with its line end,
  // so 11 bytes reach two characters into the second line.
  EXPECT_EQ(bytes.substr(0, 11), "A\xD1O,,c,\r\nxx");
  // The 6000 characters are cut so that the second line holds exactly kRecordSize bytes, with the
  // line end on top of that.
  EXPECT_EQ(bytes.size(), 9u + ReportFileOutput::kRecordSize + 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(out.linesWritten(), 2);
}

TEST_F(ReportFileOutputTest, FailuresAreReportedNotIgnored) {
  ReportFileOutput out;
  EXPECT_THROW(out.add(FileLine().text("a")), ReportError);
  EXPECT_THROW(out.open(dir_ / "no-such-folder" / "R.kwt"), ReportError);
  try {
    // On Linux /proc refuses new files even to root, so this fails whatever rights the test runs
    // with.
    out.open("/proc/qaru.kwt");
    FAIL() << "a file in /proc cannot be made";
  } catch (const ReportError& e) {
    EXPECT_NE(std::string(e.what()).find("No se pudo crear el archivo"), std::string::npos);
  }
}

// Until it is closed the file has a name of its own: a run killed or failed
// half-way leaves no file that passes for a finished one.
TEST_F(ReportFileOutputTest, OnlyAClosedFileHasItsName) {
  namespace fs = std::filesystem;
  const std::string file = base() + ".kwt";
  std::ofstream(file) << "a line of an earlier run\r\n";
  // Both passes start with a finished file under the final name: the first finds the one written
  // above, the second the one the first pass closed.
  for (bool finished : {true, false}) {
    SCOPED_TRACE(finished);
    ReportFileOutput out;
    out.open(file);
    out.add(FileLine().text("a"));
    // The earlier file is already gone while the new one is being written, so a discarded run
    // cannot bring it back.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(file + ".tmp"));
    if (finished) {
      out.close();
      EXPECT_EQ(fileText(file), "a,\r\n");
    } else {
      out.discard();
      EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_FALSE(fs::exists(file + ".tmp"));
  }
  {
    ReportFileOutput left;  // dropped open, as by an exception
    left.open(file);
    left.add(FileLine().text("b"));
  }
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST(PageFileName, NumberingAndNoCollisionBeyond999) {
  EXPECT_EQ(pageFileName("C:\\TMP\\R", 1), "C:\\TMP\\R001.wmf");
  EXPECT_EQ(pageFileName("/tmp/R", 42), "/tmp/R042.wmf");
  EXPECT_EQ(pageFileName("/tmp/R", 999), "/tmp/R999.wmf");
  EXPECT_EQ(pageFileName("/tmp/R", 1000), "/tmp/R1000.wmf");
  // Numbers are padded to three digits but never cut to three. Were they cut, page 1000 would
  // share a name with another page and overwrite its file.
  std::set<std::string> names;
  for (int n = 1; n <= 12000; ++n) names.insert(pageFileName("R", n));
  EXPECT_EQ(names.size(), 12000u);
}

TEST(GeometryLine, FromTheLayout) {
  ReportLayout l;
  l.paper = userPaper(14000, 11000);
  l.area = {240, 1688, 13313, 8344};
  Band d;
  d.at.height = 115;
  l.details.push_back(d);
  // Only the height is set in this band, so the first three places stay blank. With a width as
  // well, as in the second case below, x and y are written out as 0.
  EXPECT_EQ(geometryLine(l),
            "#REPORT,AT(240,1688,13313,8344),PAPER(PAPER:USER,14000,11000)#DETAIL,AT(,,,115)");
  l.paper = letterPaper();
  l.details[0].at = {0, 0, 7750, 146};
  EXPECT_EQ(geometryLine(l),
            "#REPORT,AT(240,1688,13313,8344),PAPER(PAPER:LETTER)#DETAIL,AT(0,0,7750,146)");
}

// Case and trailing blanks do not count, but a leading blank does, and a shorter word is no match.
TEST(SameDestination, CaseAndTrailingBlanks) {
  EXPECT_TRUE(sameDestination("ARCHIVO", "Archivo"));
  EXPECT_TRUE(sameDestination("archivo  ", "Archivo"));
  EXPECT_TRUE(sameDestination("EMAIL", "Email"));
  EXPECT_FALSE(sameDestination(" Archivo", "Archivo"));
  EXPECT_FALSE(sameDestination("Archiv", "Archivo"));
}

using MailBundleTest = OutputFolder;

// An empty text makes a page without items, which is what the bundle treats as an empty page.
Page pageWith(int number, const std::string& text) {
  Page p;
  p.number = number;
  if (!text.empty()) p.items.emplace_back(TextItem{100, 100, 0, 0, text, {}, Align::Left});
  return p;
}

// Numbers the pages from 1, empty ones included. The sink stays with the caller, which keeps it
// alive while the returned page files are read.
PreviewPageList previewOf(PageFileSink& sink, const std::vector<std::string>& texts) {
  int n = 0;
  for (const std::string& t : texts) sink.takePage(pageWith(++n, t));
  return sink.pageFiles();
}

TEST_F(MailBundleTest, EmptyPagesTakeNoNumberAndTheBundleStartsWithTheGeometry) {
  PageFileSink sink;
  const PreviewPageList pages = previewOf(sink, {"uno", "", "tres"});
  const std::string geometry =
      "#REPORT,AT(240,1688,13313,8344),PAPER(PAPER:USER,14000,11000)#DETAIL,AT(,,,115)";
  const MailBundle b = writeMailBundle(pages, base(), geometry);
  // The third page becomes 002 because the empty second one is passed over, so the numbers in the
  // bundle have no gaps.
  ASSERT_EQ(b.pageFiles, (std::vector<std::string>{base() + "001.wmf", base() + "002.wmf"}));
  EXPECT_EQ(b.bundleFile, base() + ".wkw");
  EXPECT_EQ(fileText(b.bundleFile),
            geometry + "\r\n" + base() + "001.wmf\r\n" + base() + "002.wmf\r\n");
  EXPECT_FALSE(std::filesystem::exists(base() + "003.wmf"));
  EXPECT_EQ(fileText(b.pageFiles[0]).substr(0, 4), "\xD7\xCD\xC6\x9A");  // a placeable metafile
}

// The first run leaves 001 to 003. The second has one page and must remove 002 and 003, or they
// would pass for pages of the new run.
TEST_F(MailBundleTest, AShorterRunLeavesNoOldPageFilesBehind) {
  PageFileSink first;
  writeMailBundle(previewOf(first, {"a", "b", "c"}), base(), "#G");
  ASSERT_TRUE(std::filesystem::exists(base() + "003.wmf"));
  PageFileSink second;
  const MailBundle b = writeMailBundle(previewOf(second, {"x"}), base(), "#G");
  EXPECT_EQ(b.pageFiles.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(base() + "002.wmf"));
  EXPECT_FALSE(std::filesystem::exists(base() + "003.wmf"));
  EXPECT_EQ(fileText(b.bundleFile), "#G\r\n" + base() + "001.wmf\r\n");
}

TEST_F(MailBundleTest, NoNonEmptyPageMeansNoBundle) {
  PageFileSink first;
  writeMailBundle(previewOf(first, {"a"}), base(), "#G");
  ASSERT_TRUE(std::filesystem::exists(base() + ".wkw"));
  PageFileSink second;
  PreviewPageList pages = previewOf(second, {"", ""});
  pages.push_back((dir_ / "missing.qpg").string());  // unreadable: skipped
  const MailBundle b = writeMailBundle(pages, base(), "#G");
  EXPECT_TRUE(b.pageFiles.empty());
  EXPECT_TRUE(b.bundleFile.empty());
  EXPECT_FALSE(std::filesystem::exists(base() + ".wkw"));
  EXPECT_FALSE(std::filesystem::exists(base() + "001.wmf"));
}

TEST_F(MailBundleTest, APageFileThatFailsLeavesNoBundleOfAnEarlierRun) {
  PageFileSink first;
  writeMailBundle(previewOf(first, {"a", "b"}), base(), "#G");
  ASSERT_TRUE(std::filesystem::exists(base() + ".wkw"));
  std::filesystem::remove(base() + "002.wmf");
  // A folder standing where the file should go makes the write fail whatever the user's rights.
  std::filesystem::create_directory(base() + "002.wmf");  // the second page cannot be written
  PageFileSink second;
  EXPECT_THROW(writeMailBundle(previewOf(second, {"x", "y"}), base(), "#G"), ReportError);
  EXPECT_FALSE(std::filesystem::exists(base() + ".wkw"));
}

TEST_F(MailBundleTest, APageThatFailsHalfWayLeavesNoPageOrBundleOfTheRun) {
  std::filesystem::create_directory(base() + "002.wmf.tmp");  // the second page cannot be written
  PageFileSink sink;
  EXPECT_THROW(writeMailBundle(previewOf(sink, {"x", "y", "z"}), base(), "#G"), ReportError);
  // The name 002.wmf.tmp is left out of this list because the test itself made a folder of that
  // name. Page 001 was written before the failure and has to be taken away again.
  for (const char* name : {"001.wmf", "002.wmf", "003.wmf", ".wkw", "001.wmf.tmp", "003.wmf.tmp", ".wkw.tmp"})
    EXPECT_FALSE(std::filesystem::exists(base() + name)) << name;
}

TEST_F(MailBundleTest, UnwritablePageFileIsReported) {
  PageFileSink sink;
  EXPECT_THROW(writeMailBundle(previewOf(sink, {"a"}), (dir_ / "no-such" / "R").string(), "#G"),
               ReportError);
}

}  // namespace
}  // namespace qaru::report

namespace qaru::report {
namespace {

TEST(PrinterSettings, TheGuardSetsThePrinterBackAfterARunToAFile) {
  // The settings are shared by the whole process. The guard copies them when it is made and puts
  // them back when its block ends, so they must be set before it is made.
  printerSettings() = {"Oficina", 1, false, "", false};
  {
    PrinterSettingsGuard guard;
    printerSettings().deviceName = "Generic / Text Only";
    printerSettings().printToFile = true;
    printerSettings().printFileName = "/tmp/R";
    printerSettings().copies = 3;
    EXPECT_EQ(guard.saved().deviceName, "Oficina");
  }
  EXPECT_EQ(printerSettings().deviceName, "Oficina");
  EXPECT_FALSE(printerSettings().printToFile);
  EXPECT_EQ(printerSettings().copies, 1);
}

}  // namespace
}  // namespace qaru::report
