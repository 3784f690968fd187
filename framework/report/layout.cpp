/*
 * Builds the paper sizes and controls a layout is made of, and answers questions about a layout
 * once it is put together. The control makers go through one helper for kind and place, then fill
 * in what their kind needs; the totals share a second helper on top of it. The searches by band or
 * control name and the font change walk the list that allBands() gathers, so they cover headers,
 * details, summary and footers alike.
 */
#include "framework/report/layout.hpp"

#include <algorithm>

namespace qaru::report {

Paper letterPaper() {
  return {PaperKind::Letter, 8500, 11000};
}
Paper legalPaper() {
  return {PaperKind::Legal, 8500, 14000};
}
Paper a4Paper() {
  return {PaperKind::A4, 8268, 11693};
}
Paper userPaper(int width, int height) {
  return {PaperKind::User, width, height};
}

namespace {

// A control of the kind at its place; each maker adds what is its own.
Control placed(ControlKind kind, int x, int y, int width = 0, int height = 0) {
  Control c;
  c.kind = kind;
  c.x = x;
  c.y = y;
  c.width = width;
  c.height = height;
  return c;
}

}  // namespace

Control textAt(int x, int y, std::string literal) {
  Control c = placed(ControlKind::Text, x, y);
  c.text = std::move(literal);
  return c;
}

Control variableAt(int x, int y, Getter value, std::string picture) {
  Control c = placed(ControlKind::Variable, x, y);
  c.value = std::move(value);
  c.picture = std::move(picture);
  return c;
}

Control pageNumberAt(int x, int y, std::string picture) {
  Control c = placed(ControlKind::PageNumber, x, y);
  c.picture = std::move(picture);
  return c;
}

Control imageAt(int x, int y, int width, int height, std::string file) {
  Control c = placed(ControlKind::Image, x, y, width, height);
  c.text = std::move(file);
  return c;
}

// Keeps the end point as an offset from the start: (500, 100) to (8000, 100) becomes width 7500,
// height 0. A line drawn leftwards or upwards gets a negative width or height.
Control lineAt(int x1, int y1, int x2, int y2) {
  return placed(ControlKind::Line, x1, y1, x2 - x1, y2 - y1);
}

Control boxAt(int x, int y, int width, int height) {
  return placed(ControlKind::Box, x, y, width, height);
}

static Control totalAt(int x, int y, TotalKind kind, Getter value, std::string picture) {
  Control c = placed(ControlKind::Total, x, y);
  c.value = std::move(value);
  c.picture = std::move(picture);
  c.align = Align::Right;
  c.total.kind = kind;
  return c;
}

Control sumAt(int x, int y, Getter value, std::string picture) {
  return totalAt(x, y, TotalKind::Sum, std::move(value), std::move(picture));
}

Control averageAt(int x, int y, Getter value, std::string picture) {
  return totalAt(x, y, TotalKind::Average, std::move(value), std::move(picture));
}

Control countAt(int x, int y, std::string picture) {
  return totalAt(x, y, TotalKind::Count, {}, std::move(picture));
}

Control groupCountAt(int x, int y, std::string countedBreak, std::string picture) {
  Control c = totalAt(x, y, TotalKind::GroupCount, {}, std::move(picture));
  c.total.countedBreak = std::move(countedBreak);
  return c;
}

int Band::heightOrControls() const {
  if (at.height) return *at.height;
  int bottom = 0;
  for (const Control& c : controls) {
    int h = c.height;
    // Text-like controls are usually made without a height, so one line is assumed: a text at y
    // 200 reaches 325, below a box from 0 to 300.
    if (h <= 0 && (c.kind == ControlKind::Text || c.kind == ControlKind::Variable ||
                   c.kind == ControlKind::PageNumber || c.kind == ControlKind::Total)) {
      h = 125;  // one line of the report font
    }
    // A line drawn upwards has a negative height; its start is then its lowest point, so the
    // height counts as 0.
    bottom = std::max(bottom, c.y + std::max(h, 0));
  }
  return bottom;
}

bool Band::showsNothing() const {
  // all_of is true for an empty list, so the empty check keeps a band with no controls, such as a
  // plain spacer, from counting as hidden.
  return hidden || (!controls.empty() && std::all_of(controls.begin(), controls.end(),
                                                     [](const Control& c) { return c.hidden; }));
}

// The pointers lead into the layout itself, so changes through them stick. Adding or removing
// bands or breaks can leave them dangling; gather the list again afterwards.
std::vector<Band*> ReportLayout::allBands() {
  std::vector<Band*> out;
  if (pageHeader) out.push_back(&*pageHeader);
  for (Break& b : breaks) {
    if (b.header) out.push_back(&*b.header);
  }
  for (Band& d : details) out.push_back(&d);
  for (Break& b : breaks) {
    if (b.footer) out.push_back(&*b.footer);
  }
  for (Band& s : summary) out.push_back(&s);
  if (pageFooter) out.push_back(&*pageFooter);
  return out;
}

Band* ReportLayout::findBand(std::string_view name) {
  for (Band* b : allBands()) {
    if (b->name == name) return b;
  }
  return nullptr;
}

Control* ReportLayout::findControl(std::string_view name) {
  for (Band* b : allBands()) {
    for (Control& c : b->controls) {
      if (!c.name.empty() && c.name == name) return &c;
    }
  }
  return nullptr;
}

Break* ReportLayout::findBreak(std::string_view name) {
  for (Break& b : breaks) {
    if (b.name == name) return &b;
  }
  return nullptr;
}

void applyFont(ReportLayout& layout, const Font& font) {
  layout.font = font;
  for (Band* b : layout.allBands()) {
    // Replaces a font a control was given for itself, bold or size included.
    for (Control& c : b->controls) c.font = font;
  }
}

}  // namespace qaru::report
