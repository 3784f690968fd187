// The paint routine through its file targets: PDF read back by poppler, PNG
// read back as an image.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <regex>
#include <sched.h>
#include <sstream>
#include <string>

#include "framework/qt/backend.hpp"
#include "framework/qt/page_output.hpp"
#include "framework/qt/page_painter.hpp"
#include "framework/qt/qt_error.hpp"
#include "framework/qt/tests/test_support.hpp"

namespace qaru::qt {
namespace {

using test::PdfWord;

class PageOutputTest : public ::testing::Test {
 protected:
  void SetUp() override { test::offscreenApp(); }
};

const PdfWord* findWord(const std::vector<PdfWord>& words, const std::string& text, int page) {
  for (const auto& w : words) {
    if (w.text == text && w.page == page) return &w;
  }
  return nullptr;
}

TEST_F(PageOutputTest, PdfKeepsEveryTextOnItsPageInPlace) {
  const std::string pdf = test::outDir() + "/two_pages.pdf";
  writePdf(test::samplePages(), pdf);
  const auto words = test::pdfWords(pdf);

  struct Case {
    std::string text;
    int page;
    double centreX, top;  // in points, from the layout's thousandths
  };
  const std::vector<Case> cases = {
      {"INFORME", 1, -1, 300 * 0.072},  {"Pagina", 1, -1, 300 * 0.072},
      {"Empleado100", 1, 400 * 0.072 + 27, 1800 * 0.072},
      {"Empleado204", 2, 400 * 0.072 + 27, 2600 * 0.072},
      {"Columnas:", 2, -1, 10100 * 0.072},
  };
  for (const auto& c : cases) {
    const PdfWord* w = findWord(words, c.text, c.page);
    ASSERT_NE(w, nullptr) << c.text << " on page " << c.page;
    EXPECT_NEAR(w->yMin, c.top, 4.0) << c.text;
    if (c.centreX > 0) {
      EXPECT_NEAR((w->xMin + w->xMax) / 2, c.centreX, 6.0) << c.text;
    }
  }
  EXPECT_EQ(findWord(words, "Empleado100", 2), nullptr);

  // Right aligned in its box ending at 13500; the title centred on 7000.
  const PdfWord* number = findWord(words, "2", 2);
  ASSERT_NE(number, nullptr);
  EXPECT_NEAR(number->xMax, 13500 * 0.072, 2.0);
  const PdfWord* first = findWord(words, "INFORME", 1);
  const PdfWord* last = findWord(words, "RESUMIDO", 1);
  ASSERT_TRUE(first && last);
  EXPECT_NEAR((first->xMin + last->xMax) / 2, 7000 * 0.072, 3.0);

  const std::string info = test::capture("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("1008 x 792 pts"), std::string::npos) << info;
}

TEST_F(PageOutputTest, PdfWordWidthsAreThoseOfTheArialMetrics) {
  // Liberation Sans has Arial's widths: a word at 8 points measures in the PDF
  // what the face measures, so columns laid out for Arial line up.
  QFont face("Liberation Sans");
  face.setPixelSize(800);
  const double expected = QFontMetricsF(face).horizontalAdvance("Empleado100") / 100.0;
  const std::string pdf = test::outDir() + "/widths.pdf";
  writePdf(test::samplePages(), pdf);
  const auto words = test::pdfWords(pdf);
  const PdfWord* w = findWord(words, "Empleado100", 1);
  ASSERT_NE(w, nullptr);
  EXPECT_NEAR(w->xMax - w->xMin, expected, 0.6);
  EXPECT_EQ(QFontInfo(reportFont(report::Font{}, 96)).family(), "Liberation Sans");
}

TEST_F(PageOutputTest, PdfRendersThroughPopplerWithTheLinesInPlace) {
  const std::string dir = test::outDir();
  const std::string pdf = dir + "/rendered.pdf";
  writePdf(test::samplePages(), pdf);
  std::filesystem::remove(dir + "/rendered-1.png");
  test::capture("pdftoppm -r 50 -f 1 -l 1 -png '" + pdf + "' '" + dir + "/rendered'");
  QImage image(QString::fromStdString(dir + "/rendered-1.png"));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 700);
  EXPECT_EQ(image.height(), 550);
  // The rule under the header runs at 1.6 inches: 80 pixels down at 50 dpi.
  EXPECT_LT(qGray(image.pixel(350, 80)), 128);
  EXPECT_EQ(qGray(image.pixel(350, 70)), 255);
}

// Texts in their boxes, painted by the page routine and by Qt's own box
// layout (which clips to the box): the same ink, and none past a box edge.
TEST_F(PageOutputTest, TextsSitInTheirBoxesAsTheBoxLayoutPutsThem) {
  report::Page page;
  page.width = 4000;
  page.height = 1000;
  struct Box {
    const char* text;
    report::Align align;
    int x, y, width;
  };
  const Box boxes[] = {{"Ventas", report::Align::Left, 100, 100, 900},
                       {"1,234", report::Align::Right, 1100, 100, 900},
                       {"Centro", report::Align::Center, 2100, 100, 900},
                       {"Texto largo que no cabe en su caja", report::Align::Left, 100, 500, 700},
                       {"Derecha que tampoco cabe", report::Align::Right, 1100, 500, 500},
                       {"Con blanco al final  ", report::Align::Right, 2100, 500, 1500}};
  for (const Box& b : boxes) {
    report::TextItem t;
    t.x = b.x;
    t.y = b.y;
    t.width = b.width;
    t.height = 112;
    t.text = b.text;
    t.align = b.align;
    page.items.emplace_back(t);
  }
  auto render = [&](bool byLayout) {
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!byLayout) {
      paintPage(page, painter, QRectF(0, 0, 400, 100));
      return image;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(0.1, 0.1);
    painter.setFont(reportFont(report::Font{}, image.logicalDpiY()));
    painter.setPen(Qt::black);
    for (const Box& b : boxes) {
      const int align = b.align == report::Align::Right    ? Qt::AlignRight
                        : b.align == report::Align::Center ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
      painter.drawText(QRectF(b.x, b.y, b.width, 112), align | Qt::AlignTop, QString(b.text));
    }
    return image;
  };
  const QImage painted = render(false), laidOut = render(true);
  int differing = 0, inkPastBoxes = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 400; ++x) {
      if (std::abs(qGray(painted.pixel(x, y)) - qGray(laidOut.pixel(x, y))) > 96) ++differing;
      // The long texts stop at their boxes' right edges (x 80 and 160).
      const bool pastLong = y >= 50 && y < 62 && ((x >= 81 && x < 105) || (x >= 161 && x < 205));
      if (pastLong && qGray(painted.pixel(x, y)) < 160) ++inkPastBoxes;
    }
  }
  EXPECT_LE(differing, 8);
  EXPECT_EQ(inkPastBoxes, 0);
}

// A page of every kind of text the writer meets: joined letters, accents,
// a sign only a fallback face has, an underline, lines in a box, a text cut
// at its box, and a face whose outlines are not TrueType.
report::Page textsPage() {
  report::Page page;
  page.width = 6000;
  page.height = 2000;
  auto add = [&](int x, int y, int width, int height, const std::string& text, auto&& set) {
    report::TextItem t = test::text(x, y, width, height, text, report::Align::Left);
    set(t);
    page.items.emplace_back(t);
  };
  const auto plain = [](report::TextItem&) {};
  add(100, 100, 2500, 200, "Oficina flotante", plain);
  add(100, 400, 2500, 200, "Año Ñandú Pequeño", plain);
  add(100, 700, 2500, 200, "Estrella ★ aquí", plain);
  add(100, 1000, 2500, 200, "Subrayado", [](report::TextItem& t) { t.font.underline = true; });
  add(3000, 100, 2500, 400, "Primera\nSegunda", plain);
  add(3000, 700, 600, 150, "Recortado por su caja derecha", plain);
  add(3000, 1000, 2500, 200, "Nimbus propio", [](report::TextItem& t) { t.font.face = "Nimbus Sans"; });
  add(100, 1300, 2500, 200, "Oficina fluye", [](report::TextItem& t) { t.font.face = "DejaVu Sans"; });
  add(3000, 1300, 0, 0, "Sin caja", [](report::TextItem& t) { t.font.points = 12; t.font.bold = true; });
  return page;
}

TEST_F(PageOutputTest, PdfTextsReadBackAsTheyWereWritten) {
  const std::string pdf = test::outDir() + "/texts.pdf";
  writePdf(std::vector<report::Page>{textsPage()}, pdf);
  const std::string text = test::capture("pdftotext '" + pdf + "' -");
  for (const char* expected : {"Oficina flotante", "Año Ñandú Pequeño", "Estrella ★ aquí", "Subrayado",
                               "Primera", "Segunda", "Sin caja", "Oficina fluye"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  // The TrueType faces are embedded with only their used glyphs; the other
  // face's glyphs are drawn (see below), not named.
  const std::string fonts = test::capture("pdffonts '" + pdf + "'");
  EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;
  EXPECT_EQ(fonts.find(" no  "), std::string::npos) << fonts;  // every font embedded
}

TEST_F(PageOutputTest, PdfLooksLikeThePaintedPage) {
  // Poppler's rendering of the file against the page painter's own image:
  // the same ink in the same places, antialiasing apart.
  const report::Page page = textsPage();
  const std::string dir = test::outDir();
  const std::string pdf = dir + "/looks.pdf", png = dir + "/looks.png";
  writePdf(std::vector<report::Page>{page}, pdf);
  renderPng(page, png, 100);
  std::filesystem::remove(dir + "/looks_pdf-1.png");
  test::capture("pdftoppm -r 100 -png '" + pdf + "' '" + dir + "/looks_pdf'");
  const QImage painted(QString::fromStdString(png));
  const QImage read(QString::fromStdString(dir + "/looks_pdf-1.png"));
  ASSERT_EQ(painted.size(), QSize(600, 200));
  ASSERT_EQ(read.size(), painted.size());
  int inkPainted = 0, inkRead = 0, apart = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 600; ++x) {
      const bool a = qGray(painted.pixel(x, y)) < 128, b = qGray(read.pixel(x, y)) < 128;
      inkPainted += a;
      inkRead += b;
      // Ink with no ink near it in the other image.
      if (a != b) {
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy)
          for (int dx = -1; dx <= 1 && !near; ++dx) {
            const int u = std::clamp(x + dx, 0, 599), v = std::clamp(y + dy, 0, 199);
            near = (qGray((a ? read : painted).pixel(u, v)) < 128);
          }
        if (!near) ++apart;
      }
    }
  }
  EXPECT_GT(inkPainted, 1500);
  EXPECT_NEAR(inkRead, inkPainted, inkPainted / 10);
  EXPECT_LT(apart, inkPainted / 100) << inkPainted << " " << inkRead;
  // The cut text leaves no ink past its box (x 300 to 360 at 100 dpi).
  int past = 0;
  for (int y = 70; y < 85; ++y)
    for (int x = 362; x < 420; ++x) past += qGray(read.pixel(x, y)) < 160;
  EXPECT_EQ(past, 0);
  // The Nimbus face's text is there, drawn.
  int nimbus = 0;
  for (int y = 100; y < 118; ++y)
    for (int x = 300; x < 420; ++x) nimbus += qGray(read.pixel(x, y)) < 128;
  EXPECT_GT(nimbus, 60);
}

TEST_F(PageOutputTest, PngPaintsColoursLinesAndImages) {
  const std::string dir = test::outDir();
  const std::string logo = dir + "/logo.png";
  QImage red(20, 10, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString(logo)));

  report::Page page = test::samplePages().front();
  page.items.push_back(report::ImageItem{500, 300, 1000, 500, logo});
  page.items.push_back(report::ImageItem{2000, 300, 1000, 500, dir + "/no_such_logo.png"});
  page.items.push_back(report::BoxItem{3000, 5000, 1000, 1000, 0, 0, true, 0x00FF00});
  const std::string png = dir + "/page_100dpi.png";
  renderPng(page, png, 100);

  QImage image(QString::fromStdString(png));
  ASSERT_EQ(image.size(), QSize(1400, 1100));
  EXPECT_EQ(image.pixel(100, 55), qRgb(255, 0, 0));    // the logo
  EXPECT_EQ(image.pixel(250, 55), qRgb(255, 255, 255));  // the missing logo left blank
  EXPECT_EQ(image.pixel(350, 550), qRgb(0, 255, 0));   // the shaded box
  EXPECT_LT(qGray(image.pixel(700, 160)), 128);        // the header rule
  bool blueText = false;  // the italic footer in its colour
  for (int x = 40; x < 300 && !blueText; ++x) {
    for (int y = 1010; y < 1030 && !blueText; ++y) {
      const QRgb p = image.pixel(x, y);
      blueText = qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100;
    }
  }
  EXPECT_TRUE(blueText);
}

// Texts are painted together where they can be; what comes after a text on
// the page still covers it, and a text in another colour still goes on top.
TEST_F(PageOutputTest, LaterItemsCoverEarlierTextsInPdfAndImages) {
  report::Page page;
  page.width = 3000;
  page.height = 1000;
  report::Font big;
  big.points = 36;
  report::TextItem covered{100, 100, 900, 600, "HH", big};
  page.items.emplace_back(covered);
  page.items.push_back(report::BoxItem{50, 50, 1000, 800, 0, 0, true, 0xFFFFFF});
  report::TextItem red{1100, 100, 900, 600, "HH", big};
  red.font.color = 0xFF0000;
  report::TextItem blue = red;
  blue.font.color = 0x0000FF;
  report::TextItem green = red;
  green.x = 2100;
  green.font.color = 0x00C000;
  page.items.emplace_back(red);
  page.items.emplace_back(blue);
  page.items.emplace_back(green);

  const std::string dir = test::outDir();
  const std::string png = dir + "/order.png", pdf = dir + "/order.pdf";
  renderPng(page, png, 100);
  writePdf(std::vector<report::Page>{page}, pdf);
  std::filesystem::remove(dir + "/order_pdf-1.png");
  test::capture("pdftoppm -r 100 -png '" + pdf + "' '" + dir + "/order_pdf'");
  for (const std::string& file : {png, dir + "/order_pdf-1.png"}) {
    QImage image(QString::fromStdString(file));
    ASSERT_EQ(image.size(), QSize(300, 100)) << file;
    int inkUnderBox = 0, redOnTop = 0, blueOnTop = 0, green = 0;
    for (int y = 5; y < 85; ++y) {
      for (int x = 5; x < 300; ++x) {
        const QRgb p = image.pixel(x, y);
        if (x < 105 && qGray(p) < 250) ++inkUnderBox;
        if (x >= 110 && x < 205 && qRed(p) > 150 && qBlue(p) < 100) ++redOnTop;
        if (x >= 110 && x < 205 && qBlue(p) > 150 && qRed(p) < 100) ++blueOnTop;
        if (x >= 210 && qGreen(p) > 120 && qRed(p) < 100 && qBlue(p) < 100) ++green;
      }
    }
    EXPECT_EQ(inkUnderBox, 0) << file;
    EXPECT_EQ(redOnTop, 0) << file;
    EXPECT_GT(blueOnTop, 50) << file;
    EXPECT_GT(green, 50) << file;
  }
}

TEST_F(PageOutputTest, RunPdfGoesBesideTheBaseFileName) {
  const std::string base = test::outDir() + "/R";
  std::filesystem::remove(base + ".pdf");
  EXPECT_EQ(writePdfBeside(VectorPageSource(test::samplePages()), base), base + ".pdf");
  EXPECT_NE(test::capture("pdftotext '" + base + ".pdf' -").find("Empleado204"), std::string::npos);
}

TEST_F(PageOutputTest, UnwritablePdfGivesAMessage) {
  try {
    writePdf(test::samplePages(), "/nonexistent-folder/R.pdf");
    FAIL() << "no error";
  } catch (const QtError& e) {
    EXPECT_EQ(std::string(e.what()), "No se pudo crear el archivo PDF /nonexistent-folder/R.pdf");
  }
}

TEST_F(PageOutputTest, StreamedPdfHasEveryPageInOrder) {
  const std::string path = test::outDir() + "/stream.pdf";
  std::filesystem::remove(path);
  const std::vector<report::Page> pages = test::samplePages();
  // A queue of one: the run waits on the writer at every page.
  auto stream = startPdfStream(path, 1);
  for (int round = 0; round < 3; ++round)
    for (const report::Page& p : pages) stream->addPage(p);
  EXPECT_EQ(stream->finish(), path);
  const std::string info = test::capture("pdfinfo '" + path + "'");
  EXPECT_NE(info.find("Pages:           " + std::to_string(3 * pages.size()) + "\n"), std::string::npos)
      << info;
  // The same file as painted after the run, page for page.
  const std::string whole = test::outDir() + "/whole.pdf";
  std::vector<report::Page> all;
  for (int round = 0; round < 3; ++round) all.insert(all.end(), pages.begin(), pages.end());
  writePdf(all, whole);
  EXPECT_EQ(test::capture("pdftotext -layout '" + path + "' -"),
            test::capture("pdftotext -layout '" + whole + "' -"));
}

// Whether every object of the cross-reference table starts where the table
// says, the table where the file's end says, and every stream's length
// object gives the stream's own length; the first fault found, or "".
std::string referencesFault(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string pdf = whole.str();
  std::smatch m;
  if (!std::regex_search(pdf, m, std::regex("startxref\n(\\d+) ?\n%%EOF\n?$"))) return "no startxref";
  const std::size_t table = std::stoul(m[1]);
  if (pdf.compare(table, 7, "xref\n0 ") != 0) return "startxref does not point at the table";
  const std::size_t count = std::stoul(pdf.substr(table + 7));
  std::size_t entry = pdf.find('\n', table + 7) + 1;
  std::vector<std::size_t> at(count, 0);
  for (std::size_t i = 0; i < count; ++i, entry += 20) {
    if (pdf[entry + 17] != 'n') continue;
    at[i] = std::stoul(pdf.substr(entry, 10));
    const std::string head = std::to_string(i) + " 0 obj\n";
    if (pdf.compare(at[i], head.size(), head) != 0) return "object " + std::to_string(i) + " misplaced";
  }
  int streams = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (at[i] == 0) continue;
    const std::size_t end = pdf.find("endobj", at[i]);
    const std::string object = pdf.substr(at[i], end - at[i]);
    std::smatch length;
    if (!std::regex_search(object, length, std::regex("/Length (\\d+)( 0 R)?")) ||
        object.find("stream\n") == std::string::npos)
      continue;
    // The length in the stream's dictionary, or in an object of its own.
    std::size_t value = std::stoul(length[1]);
    if (length[2].matched) value = std::stoul(pdf.substr(pdf.find('\n', at[value]) + 1));
    const std::size_t start = pdf.find("stream\n", at[i]) + 7;
    if (pdf.compare(start + value, 10, "\nendstream") != 0)
      return "stream " + std::to_string(i) + " is not as long as its length says";
    ++streams;
  }
  return streams > 0 ? "" : "no streams";
}

// One processor or all of them for the test's while.
class Processors {
 public:
  explicit Processors(bool one) {
    sched_getaffinity(0, sizeof all_, &all_);
    if (!one) return;
    cpu_set_t first;
    CPU_ZERO(&first);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (CPU_ISSET(cpu, &all_)) {
        CPU_SET(cpu, &first);
        break;
      }
    }
    sched_setaffinity(0, sizeof first, &first);
  }
  ~Processors() { sched_setaffinity(0, sizeof all_, &all_); }

 private:
  cpu_set_t all_;
};

TEST_F(PageOutputTest, StreamedPdfHasItsObjectsWhereItsTableSays) {
  // The page contents deflated beside the painting (helpers) and on the
  // painting thread itself (one processor) come to the same pages.
  std::vector<report::Page> pages;
  for (int round = 0; round < 12; ++round)
    for (const report::Page& p : test::samplePages()) pages.push_back(p);
  std::string text[2];
  for (const bool one : {false, true}) {
    const Processors processors(one);
    const std::string path = test::outDir() + (one ? "/xref-one.pdf" : "/xref-all.pdf");
    std::filesystem::remove(path);
    auto stream = startPdfStream(path, 2);
    for (const report::Page& p : pages) stream->addPage(p);
    EXPECT_EQ(stream->finish(), path);
    EXPECT_EQ(referencesFault(path), "") << path;
    EXPECT_NE(test::capture("pdfinfo '" + path + "'").find("Pages:           " + std::to_string(pages.size()) + "\n"),
              std::string::npos);
    text[one] = test::capture("pdftotext -bbox '" + path + "' - | grep -v CreationDate");
  }
  EXPECT_EQ(text[0], text[1]);
  EXPECT_NE(text[0].find("<word"), std::string::npos);
}

TEST_F(PageOutputTest, StreamedPdfPagesKeepTheirOwnSizes) {
  const std::string path = test::outDir() + "/sizes.pdf";
  std::filesystem::remove(path);
  const report::Page wide = test::samplePages().front();
  report::Page upright = wide;
  upright.width = 8500;
  upright.landscape = false;
  auto stream = startPdfStream(path, 1);
  for (const report::Page& p : {wide, upright, upright, wide}) stream->addPage(p);
  EXPECT_EQ(stream->finish(), path);
  const std::string info = test::capture("pdfinfo -f 1 -l 4 '" + path + "'");
  const char* sizes[] = {"1008 x 792", "612 x 792", "612 x 792", "1008 x 792"};
  for (int i = 0; i < 4; ++i) {
    const std::string line = "Page    " + std::to_string(i + 1) + " size:  " + sizes[i] + " pts";
    EXPECT_NE(info.find(line), std::string::npos) << line << "\n" << info;
  }
}

TEST_F(PageOutputTest, StreamedPdfThatCannotBeWrittenSaysSoAtTheEnd) {
  auto stream = startPdfStream("/nonexistent-folder/R.pdf", 2);
  // The pages after the failure are dropped: the run never waits on a dead writer.
  for (int i = 0; i < 20; ++i) stream->addPage(test::samplePages().front());
  try {
    stream->finish();
    FAIL() << "no error";
  } catch (const QtError& e) {
    EXPECT_EQ(std::string(e.what()), "No se pudo crear el archivo PDF /nonexistent-folder/R.pdf");
  }
}

TEST_F(PageOutputTest, StreamedPdfDroppedUnfinishedLeavesNoFile) {
  const std::string path = test::outDir() + "/dropped.pdf";
  std::filesystem::remove(path);
  {
    auto stream = startPdfStream(path);
    for (const report::Page& p : test::samplePages()) stream->addPage(p);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

// While it is painted the file has a name of its own, which a run killed
// half-way leaves: no PDF without its end passes for the run's.
TEST_F(PageOutputTest, APdfHasItsNameOnlyOnceItIsWhole) {
  const std::string path = test::outDir() + "/whole-or-none.pdf";
  std::filesystem::remove(path);
  PdfPageWriter writer(path);
  writer.add(test::samplePages().front());
  EXPECT_FALSE(std::filesystem::exists(path));
  writer.finish();
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  EXPECT_NE(test::capture("pdfinfo '" + path + "'").find("Pages:           1\n"), std::string::npos);
}

}  // namespace
}  // namespace qaru::qt
