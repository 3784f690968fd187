/*
 * Checks the metafile writer in two ways: by reading header and record fields straight from the
 * bytes, and by converting files with libwmf's wmf2svg and searching the result. The byte checks
 * work on what wmfBytes returns in memory, while the converter needs a file from writeWmf. Those
 * files go into the folder of a PageFileSink that lives as long as the test. The tests that
 * convert need wmf2svg on the path.
 */
#include "framework/report/wmf_writer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "framework/report/error.hpp"
#include "framework/report/page_sink.hpp"
#include "framework/runtime/cp1252.hpp"
#include "framework/runtime/testing/file_text.hpp"

namespace qaru::report {
namespace {

// libwmf's converter reads the file back: what it finds is what another
// metafile reader sees.
std::string svgOf(const std::filesystem::path& wmf) {
  // The result lands beside the metafile, in the same temporary folder.
  const std::filesystem::path svg = wmf.string() + ".svg";
  const std::string cmd = "wmf2svg -o '" + svg.string() + "' '" + wmf.string() + "' 2>/dev/null";
  // A converter that is missing or fails gives an empty text, which callers must check first: a
  // search for something that should be absent would otherwise pass.
  if (std::system(cmd.c_str()) != 0) return {};
  return fileText(svg);
}

// Holds texts, a line, a filled box and an image whose file does not exist. One TextItem is reused
// and copied in each time, so a field keeps its value until it is set again: the 10 points hold
// for all three texts.
Page samplePage() {
  Page p;
  p.width = 14000;
  p.height = 11000;
  TextItem t;
  t.x = 240;
  t.y = 100;
  t.text = "EMPRESA DEMO";
  t.font.points = 10;
  t.font.bold = true;
  p.items.emplace_back(t);
  t.y = 300;
  t.text = "PROMEDIO POR AÑOS DE ANTIGUEDAD";
  t.font.bold = false;
  p.items.emplace_back(t);
  t.y = 500;
  t.x = 5000;
  t.width = 1000;
  t.align = Align::Right;
  t.text = "1,234.50";
  p.items.emplace_back(t);
  p.items.emplace_back(LineItem{240, 700, 13000, 700, 10, 0});
  p.items.emplace_back(BoxItem{240, 800, 2000, 400, 10, 0, true, 0xDDDDDD});
  p.items.emplace_back(ImageItem{52, 125, 500, 458, "/no/such/logo.jpg"});
  return p;
}

TEST(WmfWriter, PlaceableHeaderInThousandthsOfAnInch) {
  const std::string b = wmfBytes(samplePage());
  ASSERT_GT(b.size(), 40u);
  // Reads a 16-bit value, low byte first. The casts keep bytes of 0x80 and above from turning
  // negative and spoiling the upper bits.
  auto u16 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(b[at]) |
                                 static_cast<unsigned char>(b[at + 1]) << 8);
  };
  EXPECT_EQ(u16(0), 0xCDD7u);
  EXPECT_EQ(u16(2), 0x9AC6u);
  EXPECT_EQ(u16(10), 14000u);  // right
  EXPECT_EQ(u16(12), 11000u);  // bottom
  EXPECT_EQ(u16(14), 1000u);   // units per inch
  unsigned sum = 0;
  // The checksum is the exclusive or of the ten words before it, bytes 0 to 19, and is stored at
  // byte 20.
  for (std::size_t i = 0; i < 20; i += 2) sum ^= u16(i);
  EXPECT_EQ(u16(20), sum);
  // The standard header starts at byte 22 and gives its size in 16-bit words, low half first. That
  // size leaves out the 22 bytes of the placeable header, hence the addition.
  const unsigned words = u16(22 + 6) | u16(22 + 8) << 16;
  EXPECT_EQ(words * 2 + 22, b.size());
}

TEST(WmfWriter, TextsReadBackThroughLibwmf) {
  PageFileSink folder;  // a fresh temporary folder
  const auto file = folder.folder() / "R001.wmf";
  writeWmf(samplePage(), file);
  const std::string svg = svgOf(file);
  ASSERT_FALSE(svg.empty()) << "wmf2svg could not read the page file";
  EXPECT_NE(svg.find("EMPRESA DEMO"), std::string::npos);
  EXPECT_NE(svg.find("1,234.50"), std::string::npos);
  // libwmf passes the text's bytes through: the page holds Windows-1252.
  EXPECT_NE(svg.find(toWindows1252("PROMEDIO POR AÑOS DE ANTIGUEDAD")), std::string::npos);
  EXPECT_NE(svg.find("font-weight:bold"), std::string::npos);
  EXPECT_NE(svg.find("<line"), std::string::npos);
  EXPECT_NE(svg.find("fill:gainsboro"), std::string::npos);  // the filled box
  EXPECT_NE(svg.find("fill:none"), std::string::npos);  // the image's frame  // the company line
}

TEST(WmfWriter, ABitmapLogoTravelsInThePageFile) {
  PageFileSink folder;
  // One blue pixel, as a 24-bit bitmap file.
  static const char kPixel[] =
      "BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0"
      "\x04\0\0\0\x13\x0b\0\0\x13\x0b\0\0\0\0\0\0\0\0\0\0\x99\x66\x33\0";
  const auto logo = folder.folder() / "logo.bmp";
  // The length leaves out the null that ends the literal. The unnamed stream closes at the end of
  // this statement, so the file is complete before writeWmf reads it.
  std::ofstream(logo, std::ios::binary).write(kPixel, sizeof kPixel - 1);
  Page p;
  p.width = 14000;
  p.height = 11000;
  p.items.emplace_back(ImageItem{52, 125, 500, 458, logo.string()});
  const auto file = folder.folder() / "R001.wmf";
  writeWmf(p, file);
  const std::string svg = svgOf(file);
  ASSERT_FALSE(svg.empty()) << "wmf2svg could not read the page file";
  EXPECT_NE(svg.find("<image"), std::string::npos) << svg;
  EXPECT_EQ(svg.find("fill:none"), std::string::npos) << "no frame in the picture's place";
}

TEST(WmfWriter, ATextRecordCountsExactlyTheBytesItCarries) {
  Page p;
  TextItem t;
  t.x = 240;
  t.y = 100;
  // Longer than the 32767 that a signed 16-bit count can hold, so the writer has to shorten the
  // text and count what is left.
  t.text = std::string(40000, 'A');
  p.items.emplace_back(t);
  const std::string b = wmfBytes(p);
  auto u16 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(b[at]) |
                                 static_cast<unsigned char>(b[at + 1]) << 8);
  };
  // Walk the records after the placeable (22 bytes) and standard (18 bytes) headers.
  bool seen = false;
  for (std::size_t at = 40; at + 6 <= b.size();) {
    const std::size_t words = u16(at) | u16(at + 2) << 16;
    // Size and function number alone take three words. The check also keeps the walk moving, as a
    // size of 0 would repeat the same record for ever.
    ASSERT_GE(words, 3u);
    if (u16(at + 4) == 0x0521) {
      const unsigned count = u16(at + 6);
      EXPECT_EQ(count, 32767u);
      // An odd count is padded to a whole word: 32767 bytes take 16384 words, so the record has 3
      // + 1 + 16384 + 2 = 16390.
      EXPECT_EQ(words, 3 + 1 + (count + 1) / 2 + 2);           // count, bytes, y, x
      EXPECT_EQ(u16(at + 6 + 2 + (count + 1) / 2 * 2), 100u);  // y right after the bytes
      seen = true;
    }
    at += words * 2;
  }
  // Without this the test would pass on a file that has no text record at all.
  EXPECT_TRUE(seen);
}

TEST(WmfWriter, UnwritableFileIsReported) {
  EXPECT_THROW(writeWmf(samplePage(), "/proc/no-such-dir/R001.wmf"), ReportError);
}

}  // namespace
}  // namespace qaru::report
