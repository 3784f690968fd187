/*
 * Writes pages to disk through PageFileSink or writePageFile and checks them from three sides:
 * read back with readPageFile, compared byte for byte with the expected text, and damaged on
 * purpose. The sink names its files in pageFiles(), and the tests open those paths directly to
 * inspect or overwrite them. A sink without a given folder works in a temporary one that goes away
 * with it, so the files must be used while the sink lives.
 */
#include "framework/report/page_file.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "framework/report/error.hpp"
#include "framework/report/page_sink.hpp"

namespace qaru::report {
namespace {

// One item of each kind, with content that a reader splitting at blanks or line ends would get
// wrong: a text with a line break inside and blanks at its end, letters beyond ASCII, and an image
// path with spaces.
Page samplePage() {
  Page p;
  p.number = 7;
  p.width = 14000;
  p.height = 11000;
  p.landscape = true;
  TextItem t;
  t.x = 240;
  t.y = 1688;
  t.width = 900;
  t.height = 125;
  t.text = "AÑOS de servicio, 3 líneas\nsegunda  ";
  t.font.bold = true;
  t.font.points = 10.5;
  t.align = Align::Right;
  p.items.emplace_back(t);
  p.items.emplace_back(LineItem{10, 20, 30, 40, 15, 0x112233});
  p.items.emplace_back(BoxItem{1, 2, 3, 4, 5, 0xFF0000, true, 0x00FF00});
  p.items.emplace_back(ImageItem{52, 125, 500, 458, "/tmp/logo con espacio.jpg"});
  return p;
}

TEST(PageFile, ReadsBackWhatWasWritten) {
  PageFileSink sink;
  sink.takePage(samplePage());
  ASSERT_EQ(sink.pageFiles().size(), 1u);
  Page back = readPageFile(sink.pageFiles()[0]);
  Page want = samplePage();
  EXPECT_EQ(back.number, 7);
  EXPECT_EQ(back.width, 14000);
  EXPECT_TRUE(back.landscape);
  ASSERT_EQ(back.items.size(), 4u);
  const auto& t = std::get<TextItem>(back.items[0]);
  EXPECT_EQ(t.text, std::get<TextItem>(want.items[0]).text);
  EXPECT_EQ(t.align, Align::Right);
  EXPECT_TRUE(t.font.bold);
  EXPECT_DOUBLE_EQ(t.font.points, 10.5);
  EXPECT_EQ(std::get<LineItem>(back.items[1]).color, 0x112233u);
  EXPECT_TRUE(std::get<BoxItem>(back.items[2]).filled);
  EXPECT_EQ(std::get<ImageItem>(back.items[3]).path, "/tmp/logo con espacio.jpg");
}

// The form of the file is fixed: pages written by earlier runs still read.
TEST(PageFile, TheWrittenFormIsStable) {
  PageFileSink sink;
  Page p = samplePage();
  p.items.resize(2);
  std::get<TextItem>(p.items[0]).text = "Año\n";
  sink.takePage(p);
  std::ifstream f(sink.pageFiles()[0], std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // Texts are written as length:content, and the length counts bytes, not letters: "Año" plus its
  // line break is 5, since ñ takes two bytes in UTF-8. Colors are decimal, so 0x112233 becomes
  // 1122867.
  EXPECT_EQ(bytes,
            "QPAGE1 7 14000 11000 1 2\n"
            "T 240 1688 900 125 2 5:Arial 10.5 1 0 0 0 5:Año\n\n"
            "L 10 20 30 40 15 1122867\n");
}

// Numbers of every size, and a font shared by items or changed between them,
// are written the same whichever way the writer takes to them.
TEST(PageFile, NumbersAndRepeatedFontsKeepTheirWrittenForm) {
  PageFileSink sink;
  Page p;
  p.number = 10000;
  p.width = 9999;
  p.height = 0;
  TextItem a;
  a.x = -1;
  a.y = 10;
  a.width = 99;
  a.height = 100;
  a.text = "a";
  TextItem b = a;
  // Only the italic flag differs, so the order a, b, a changes the font and then changes it back.
  // A writer that reuses the previous item's font text has to notice both changes.
  b.font.italic = true;
  b.text = "b";
  p.items.emplace_back(a);
  p.items.emplace_back(b);
  p.items.emplace_back(a);
  // The smallest int is spelled as a subtraction because 2147483648 does not fit in an int as a
  // literal.
  p.items.emplace_back(LineItem{-10000, 2147483647, -2147483647 - 1, 1000, 9, 0xFFFFFF});
  sink.takePage(p);
  std::ifstream f(sink.pageFiles()[0], std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes,
            "QPAGE1 10000 9999 0 0 4\n"
            "T -1 10 99 100 0 5:Arial 8 0 0 0 0 1:a\n"
            "T -1 10 99 100 0 5:Arial 8 0 1 0 0 1:b\n"
            "T -1 10 99 100 0 5:Arial 8 0 0 0 0 1:a\n"
            "L -10000 2147483647 -2147483648 1000 9 16777215\n");
}

TEST(PageFile, DamagedOrMissingFileIsReported) {
  PageFileSink sink;
  sink.takePage(samplePage());
  const std::string file = sink.pageFiles()[0];
  {
    std::ofstream f(file, std::ios::trunc);
    // The header promises two items, but the file ends inside the first one.
    f << "QPAGE1 1 8500 11000 0 2\nT 1 2 3";
  }
  EXPECT_THROW(readPageFile(file), ReportError);
  EXPECT_THROW(readPageFile(sink.folder() / "no-such-page.qpg"), ReportError);
}

TEST(PageFile, ArbitraryBytesGiveOnlyReportErrors) {
  PageFileSink sink;
  sink.takePage(samplePage());
  const std::string file = sink.pageFiles()[0];
  std::string good;
  {
    std::ifstream f(file, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(f), {});
  }
  // The seed is fixed, so the same 300 inputs come up on each run and a failure can be repeated.
  unsigned seed = 12345;
  auto rnd = [&] { return seed = seed * 1103515245u + 12345u; };
  for (int round = 0; round < 300; ++round) {
    std::string bytes = good;
    // The new size lies between 1 and the old size, never 0, because the next line takes a
    // remainder by it.
    if (round % 3 == 0) bytes.resize(1 + rnd() % bytes.size());
    for (int k = 0; k < 4; ++k) bytes[rnd() % bytes.size()] = static_cast<char>(rnd() >> 16);
    // A text that claims far more bytes than the file holds: the reader has to refuse it with a
    // ReportError, not fail while making room for it.
    if (round == 7) bytes = "QPAGE1 1 1 1 0 1\nT 0 0 0 0 0 99999999999999:x";
    {
      std::ofstream f(file, std::ios::binary | std::ios::trunc);
      f << bytes;
    }
    // Damage may leave a page that still reads, so a throw is not demanded. An exception of
    // another type passes the catch and fails the test.
    try {
      readPageFile(file);
    } catch (const ReportError&) {
    }
  }
}

TEST(PageFile, SinkRemovesItsTemporaryFolder) {
  std::filesystem::path folder;
  {
    PageFileSink sink;
    folder = sink.folder();
    sink.takePage(samplePage());
    EXPECT_TRUE(std::filesystem::exists(sink.pageFiles()[0]));
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(PageFile, AGivenFolderForgetsAnEarlierLongerRun) {
  // Lends a parent folder that is removed with it. Being declared first, it is destroyed last,
  // after the sink that writes inside it.
  PageFileSink scratch;
  const auto folder = scratch.folder() / "pages";
  {
    PageFileSink first(folder);
    for (int i = 0; i < 3; ++i) first.takePage(samplePage());
  }
  PageFileSink second(folder);
  second.takePage(samplePage());
  EXPECT_EQ(second.pageFiles().size(), 1u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(PageFile, UnwritableFolderIsAnError) {
  // Folders cannot be created under /proc, even by root, so the write fails for whoever runs the
  // test.
  EXPECT_THROW(writePageFile(samplePage(), "/proc/no-such-dir/p.qpg"), ReportError);
}

}  // namespace
}  // namespace qaru::report
