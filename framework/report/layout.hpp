#pragma once
// A report layout as plain data: paper, report area, bands and the controls
// on them. Positions and sizes are thousandths of an inch. Detail, group and
// summary bands flow down the report area; page headers and footers stand
// where their band says (or at the top and bottom of the area).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/report/page.hpp"
#include "framework/runtime/value.hpp"

namespace qaru::report {

// What a variable control shows, read when its band prints.
using Getter = std::function<Value()>;

enum class PaperKind { User, Letter, Legal, A4 };

struct Paper {
  PaperKind kind = PaperKind::Letter;
  int width = 8500;
  int height = 11000;
};
Paper letterPaper();
Paper legalPaper();
Paper a4Paper();
Paper userPaper(int width, int height);

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

// A band's position; a layout may leave any value out.
struct At {
  std::optional<int> x, y, width, height;
};

enum class ControlKind { Text, Variable, PageNumber, Image, Line, Box, Total };

enum class TotalKind {
  Sum,         // of the value over the tallied detail lines
  Average,     // of the value over the same lines (0 before the first)
  Count,       // of the tallied detail lines
  GroupCount,  // of the groups of `countedBreak` begun
};

enum class TotalReset {
  Auto,    // a total on a group header or footer restarts with that group, elsewhere never
  Group,   // restarts when a group of `resetBreak` (or of a break outside it) begins
  Page,    // restarts on every page
  Report,  // never restarts
};

struct TotalDef {
  TotalKind kind = TotalKind::Sum;
  TotalReset reset = TotalReset::Auto;
  std::string resetBreak;
  std::string countedBreak;
  // Detail bands whose prints feed the total; empty means every detail band.
  std::vector<std::string> tally;
};

struct Control {
  ControlKind kind = ControlKind::Text;
  std::string name;  // to find a control later (the logo)
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;  // Text: the literal; Image: the image file
  Getter value;      // Variable: what it shows; Total: the value summed or averaged
  std::string picture;
  Align align = Align::Left;
  std::optional<Font> font;  // none: the layout's font
  bool hidden = false;       // hidden controls still feed totals
  // Asked each time the band prints: false leaves the control blank on that
  // print (a value a record does not have); none: always shown.
  std::function<bool()> shownWhen;
  int penWidth = 10;         // lines and boxes
  bool filled = false;       // boxes
  std::uint32_t color = 0x000000;
  std::uint32_t fill = 0xFFFFFF;
  TotalDef total;

  Control& named(std::string n) {
    name = std::move(n);
    return *this;
  }
  Control& sized(int w, int h) {
    width = w;
    height = h;
    return *this;
  }
  Control& aligned(Align a) {
    align = a;
    return *this;
  }
  Control& inFont(Font f) {
    font = std::move(f);
    return *this;
  }
  Control& hide() {
    hidden = true;
    return *this;
  }
  Control& showWhen(std::function<bool()> condition) {
    shownWhen = std::move(condition);
    return *this;
  }
  Control& resetOn(TotalReset r, std::string breakName = {}) {
    total.reset = r;
    total.resetBreak = std::move(breakName);
    return *this;
  }
  Control& tallying(std::vector<std::string> bands) {
    total.tally = std::move(bands);
    return *this;
  }
};

Control textAt(int x, int y, std::string literal);
Control variableAt(int x, int y, Getter value, std::string picture = {});
Control pageNumberAt(int x, int y, std::string picture = "pPagina <<<#p");
Control imageAt(int x, int y, int width, int height, std::string file);
Control lineAt(int x1, int y1, int x2, int y2);
Control boxAt(int x, int y, int width, int height);
Control sumAt(int x, int y, Getter value, std::string picture);
Control averageAt(int x, int y, Getter value, std::string picture);
Control countAt(int x, int y, std::string picture);
Control groupCountAt(int x, int y, std::string countedBreak, std::string picture);

struct Band {
  std::string name;
  At at;  // height: the band's height (else the lowest control's bottom)
  std::vector<Control> controls;
  bool hidden = false;      // prints nothing and takes no room; its prints still feed totals
  bool pageBefore = false;  // starts a new page (unless the page holds no band yet)
  bool pageAfter = false;   // the next band goes to a new page

  int heightOrControls() const;
  // Hidden, or every control on it hidden: it takes no room on the page.
  bool showsNothing() const;
};

struct Break {
  std::string name;
  Getter key;  // a group is a run of printed lines with the same key
  std::optional<Band> header;
  std::optional<Band> footer;
};

constexpr std::size_t kMaxBreaks = 5;

struct ReportLayout {
  Paper paper;
  Area area{500, 500, 7500, 10000};
  bool landscape = false;
  Font font;  // Arial 8
  std::optional<Band> pageHeader;
  std::optional<Band> pageFooter;
  std::vector<Break> breaks;  // outermost first
  std::vector<Band> details;
  std::vector<Band> summary;  // printed once after the last record

  Band* findBand(std::string_view name);
  Control* findControl(std::string_view name);
  Break* findBreak(std::string_view name);
  // Every band, in a fixed order: page header, group headers, details,
  // group footers (outermost first), summary, page footer.
  std::vector<Band*> allBands();
};

// The user's report font for every control (and the layout's default).
void applyFont(ReportLayout& layout, const Font& font);

}  // namespace qaru::report
