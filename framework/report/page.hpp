#pragma once
// The page model: what the report engine prints and every renderer draws
// (preview, printer, PDF, page files). Positions and sizes are thousandths
// of an inch from the page's top left corner; texts are UTF-8.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace qaru::report {

struct Font {
  std::string face = "Arial";
  double points = 8;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::uint32_t color = 0x000000;  // 0xRRGGBB
};

enum class Align { Left, Center, Right };

struct TextItem {
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;
  Font font;
  Align align = Align::Left;
};

struct LineItem {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int penWidth = 10;  // thousandths of an inch
  std::uint32_t color = 0x000000;
};

struct BoxItem {
  int x = 0, y = 0, width = 0, height = 0;
  int penWidth = 10;
  std::uint32_t color = 0x000000;
  bool filled = false;
  std::uint32_t fill = 0xFFFFFF;
};

struct ImageItem {
  int x = 0, y = 0, width = 0, height = 0;
  std::string path;  // an image file (the report logo)
};

using PageItem = std::variant<TextItem, LineItem, BoxItem, ImageItem>;

struct Page {
  int number = 0;      // from 1
  int width = 8500;    // paper width
  int height = 11000;  // paper height
  bool landscape = false;
  std::vector<PageItem> items;
};

}  // namespace qaru::report
