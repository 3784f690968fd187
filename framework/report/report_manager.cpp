/*
 * Turns records into laid-out pages: print() compares the group keys, prints the footers of groups
 * that ended and the headers of those that begin, then the detail line. open() must come first; it
 * checks the layout, reads the pictures and sets up totals that point into the layout. Bands flow
 * down the current page at cursor_, and a finished page gets its footer and goes to the sink.
 * Footers of old groups print when the next record is already being read, so they show values kept
 * from the last detail. endReport() or endCancelled() delivers the last page.
 */
#include "framework/report/report_manager.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "framework/report/error.hpp"
#include "framework/runtime/picture.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::report {

namespace {

// Goes by the first letter after an optional "@", in either case: "@N10.2" counts as numeric,
// "s20" and an empty picture do not.
bool numericPicture(const std::string& picture) {
  std::string_view p = picture;
  if (!p.empty() && p[0] == '@') p.remove_prefix(1);
  if (p.empty()) return false;
  const char k = static_cast<char>(std::tolower(static_cast<unsigned char>(p[0])));
  return k == 'n' || k == 'p' || k == 'd' || k == 't';
}

// Pictures pad to their width; on the page the control's position and
// alignment place the text, so the padding goes: all of it around numbers
// (and any value shown as a number), the trailing blanks after a text.
std::string variableText(const Control& c, const Picture& picture, const Value& v) {
  if (numericPicture(c.picture) || v.isNumber()) return picture.formatUnpadded(v);
  if (picture.kind() == Picture::Kind::Text && v.isText()) {
    // The text cut to the picture's width, less its trailing blanks: what
    // padding it and clipping the padding off gives, without the padded copy.
    std::string_view t = v.textView();
    t = t.substr(0, leftCharsLength(t, static_cast<std::size_t>(picture.width())));
    return std::string(t.substr(0, t.find_last_not_of(' ') + 1));
  }
  std::string s = picture.format(v);
  s.resize(s.find_last_not_of(' ') + 1);  // npos + 1 == 0: all blank
  return s;
}

// Points to thousandths of an inch, rounded up: 10 points give 10 * 1000 / 72 = 138.9, so 139.
// Used for controls without a height of their own.
int lineHeight(const Font& f) {
  return static_cast<int>(std::ceil(f.points * 1000.0 / 72.0));
}

bool isTextKind(ControlKind k) {
  return k == ControlKind::Text || k == ControlKind::Variable || k == ControlKind::PageNumber ||
         k == ControlKind::Total;
}

}  // namespace

// breaks_ is sized from layout_, because the parameter has been moved from; layout_ must therefore
// be declared before breaks_.
ReportManager::ReportManager(ReportLayout layout, PageSink& sink)
    : layout_(std::move(layout)), sink_(sink), breaks_(layout_.breaks.size()) {}

// Locked once open, because pictures_, totals_ and snapshots_ hold pointers to its bands and
// controls, which a change could leave dangling.
ReportLayout& ReportManager::layout() {
  if (open_) throw ReportError("El formato del reporte no se puede cambiar después de abrirlo");
  return layout_;
}

void ReportManager::requireOpen(const char* what) const {
  if (!open_) throw ReportError(std::string("El reporte no está abierto (") + what + ")");
  if (ended_) throw ReportError(std::string("El reporte ya terminó (") + what + ")");
}

// The level is the index in the layout's breaks: 0 is the outermost group, higher numbers lie
// inside it.
int ReportManager::breakLevel(std::string_view name, const char* where) const {
  for (std::size_t i = 0; i < layout_.breaks.size(); ++i) {
    if (layout_.breaks[i].name == name) return static_cast<int>(i);
  }
  throw ReportError("El total de " + std::string(where) +
                    " nombra un corte desconocido: " + std::string(name));
}

void ReportManager::open() {
  if (open_) throw ReportError("El reporte ya está abierto");
  if (layout_.breaks.size() > kMaxBreaks)
    throw ReportError("Un reporte admite a lo sumo cinco cortes de grupo");
  if (layout_.details.empty())
    throw ReportError("El formato del reporte no tiene banda de detalle");
  // Each detail band has one bit in a total's detailMask, and a shift by 64 or more would be
  // undefined.
  if (layout_.details.size() > 64)
    throw ReportError("El formato del reporte tiene demasiadas bandas de detalle");
  if (layout_.area.width <= 0 || layout_.area.height <= 0)
    throw ReportError("El área del reporte no tiene tamaño");
  pictures_.clear();
  // Pictures and shown texts are kept in the order of the band's controls, so render() finds both
  // by the control's index.
  for (Band* band : layout_.allBands()) {
    BandPictures& kept = pictures_.emplace_back();
    kept.band = band;
    kept.shown.resize(band->controls.size());
    for (const Control& c : band->controls) {
      try {
        kept.pictures.push_back(Picture::parse(c.picture));
      } catch (const RuntimeError&) {
        pictures_.clear();
        throw ReportError("La banda " + band->name +
                          " tiene un formato de presentación desconocido: " + c.picture);
      }
    }
  }
  breaks_ = GroupBreaks(layout_.breaks.size());
  prepareTotals();
  // Set last: when a check above or prepareTotals() throws, the report stays unopened and its
  // layout can still be corrected.
  open_ = true;
}

void ReportManager::prepareTotals() {
  totals_.clear();
  snapshots_.clear();
  // ownLevel is the group an Auto total restarts with. Page, detail and summary bands pass -1,
  // which is below every break level, so their Auto totals run through the whole report.
  auto addBand = [this](const Band& band, int ownLevel) {
    for (const Control& c : band.controls) {
      if (c.kind != ControlKind::Total) continue;
      TotalState s;
      s.control = &c;
      const std::string where = band.name.empty() ? std::string("una banda") : band.name;
      switch (c.total.reset) {
        case TotalReset::Auto:
          s.resetLevel = ownLevel;
          break;
        case TotalReset::Group:
          s.resetLevel = breakLevel(c.total.resetBreak, where.c_str());
          break;
        case TotalReset::Page:
          s.resetPage = true;
          break;
        case TotalReset::Report:
          break;
      }
      if (c.total.kind == TotalKind::GroupCount) {
        // A group count goes up when a group of this level opens, not when a detail line is fed.
        s.countedLevel = breakLevel(c.total.countedBreak, where.c_str());
      } else if (c.total.tally.empty()) {
        // With no bands named, every bit is set and each detail band feeds the total.
        s.detailMask = ~std::size_t{0};
      } else {
        for (const std::string& name : c.total.tally) {
          auto it = std::find_if(layout_.details.begin(), layout_.details.end(),
                                 [&](const Band& d) { return d.name == name; });
          if (it == layout_.details.end()) {
            throw ReportError("El total de " + where +
                              " suma una banda de detalle desconocida: " + name);
          }
          // One bit per named band: the first and third detail bands give 1 + 4 = 5.
          s.detailMask |= std::size_t{1} << (it - layout_.details.begin());
        }
      }
      totals_.push_back(s);
    }
  };
  // Made only for the page footer and group footers, which may print after the next record was
  // read. values has a slot for each control, so a control's index serves for both; variables
  // lists the slots that get filled.
  auto addSnapshot = [this](const Band& band) {
    Snapshot s;
    s.band = &band;
    s.values.resize(band.controls.size());
    for (std::size_t i = 0; i < band.controls.size(); ++i) {
      const Control& c = band.controls[i];
      if (c.kind == ControlKind::Variable && c.value) s.variables.push_back(i);
    }
    snapshots_.push_back(std::move(s));
  };
  if (layout_.pageHeader) addBand(*layout_.pageHeader, -1);
  if (layout_.pageFooter) {
    addBand(*layout_.pageFooter, -1);
    addSnapshot(*layout_.pageFooter);
  }
  for (std::size_t i = 0; i < layout_.breaks.size(); ++i) {
    const Break& b = layout_.breaks[i];
    if (b.header) addBand(*b.header, static_cast<int>(i));
    if (b.footer) {
      addBand(*b.footer, static_cast<int>(i));
      addSnapshot(*b.footer);
    }
  }
  for (const Band& d : layout_.details) addBand(d, -1);
  for (const Band& s : layout_.summary) addBand(s, -1);
}

void ReportManager::print() {
  requireOpen("PRINT");
  printDetail(0);
}

void ReportManager::print(std::string_view detailName) {
  requireOpen("PRINT");
  printDetail(detailIndex(detailName));
}

std::size_t ReportManager::detailIndex(std::string_view detailName) const {
  for (std::size_t i = 0; i < layout_.details.size(); ++i)
    if (layout_.details[i].name == detailName) return i;
  throw ReportError("El reporte no tiene la banda de detalle " + std::string(detailName));
}

// The record's value is read here, so this must run once per detail, while that record is current.
// Count totals never call their value; an average needs both sum and count.
void ReportManager::feedTotals(std::size_t detailIndex) {
  for (TotalState& t : totals_) {
    if ((t.detailMask >> detailIndex & 1u) == 0) continue;
    if (t.control->total.kind != TotalKind::Count && t.control->value)
      t.sum += t.control->value().toNumber();
    ++t.count;
  }
}

// Closes all open groups, innermost first, and prints the line without looking at the group keys.
// Resetting breaks_ keeps those footers from printing again at the end of the report.
void ReportManager::printAfterGroups(std::string_view detailName) {
  requireOpen("PRINT");
  const std::size_t index = detailIndex(detailName);
  if (breaks_.started()) {
    printFooters(0);
    breaks_.reset();
  }
  const Band& detail = layout_.details[index];
  feedTotals(index);
  printFlowBand(detail);
  ++detailsPrinted_;
}

void ReportManager::printDetail(std::size_t index) {
  const std::size_t levels = layout_.breaks.size();
  keys_.resize(levels);
  for (std::size_t i = 0; i < levels; ++i) {
    const Break& b = layout_.breaks[i];
    // A break without a key compares as an empty value each time, so it does not change by itself.
    keys_[i] = b.key ? b.key() : Value();
  }
  const bool first = !breaks_.started();
  const std::size_t changed = breaks_.observe(keys_);
  // changed is the outermost level whose key differs. With region as level 0 and city as level 1,
  // a new city closes only the city; a new region closes the city, then the region.
  if (!first && changed < levels) printFooters(changed);
  if (changed < levels) {
    // Totals restart only after the old groups' footers have shown them and before the new headers
    // print. Restarting comes before group counting, so a total of cities per region goes from,
    // say, 3 to 0 and then to 1 for the new region's first city.
    for (TotalState& t : totals_) {
      if (t.resetLevel >= static_cast<int>(changed)) {
        t.sum = 0;
        t.count = 0;
      }
      if (t.countedLevel >= static_cast<int>(changed)) ++t.count;
    }
  }

  const Band& detail = layout_.details[index];
  const int detailHeight = detail.showsNothing() ? 0 : detail.heightOrControls();
  // The headers of new groups stay on one page with the line that opens them.
  int keep = detailHeight;
  // With headers of 300 and 200 and a detail of 150, the first header asks for room for 650, the
  // second for 350 and the detail for 150, so no page ends between them.
  for (std::size_t level = changed; level < levels; ++level) {
    const auto& h = layout_.breaks[level].header;
    if (h && !h->showsNothing()) keep += h->heightOrControls();
  }
  for (std::size_t level = changed; level < levels; ++level) {
    const auto& h = layout_.breaks[level].header;
    if (!h) continue;
    printFlowBand(*h, keep);
    if (!h->showsNothing()) keep -= h->heightOrControls();
  }

  if (detail.pageBefore) pendingPageBreak_ = true;
  // Room is made before the totals are fed: if this ends the page, its footer must not include a
  // record that prints on the next one. Feeding before render() lets a total inside the detail
  // include its own line.
  if (!detail.showsNothing()) ensureRoom(detailHeight);
  feedTotals(index);
  if (!detail.showsNothing()) {
    render(detail, layout_.area.x + detail.at.x.value_or(0), cursor_);
    cursor_ += detailHeight;
    pageHasFlow_ = true;
  }
  if (detail.pageAfter) pendingPageBreak_ = true;
  ++detailsPrinted_;
  // Comes last, so that footers printed before the next detail, page footers included, still show
  // this record.
  takeSnapshots();
}

void ReportManager::printFooters(std::size_t fromLevel) {
  // Innermost group first. The test runs before the decrement, so the unsigned level also stops
  // properly at 0.
  for (std::size_t level = layout_.breaks.size(); level-- > fromLevel;) {
    const auto& f = layout_.breaks[level].footer;
    if (f) printFlowBand(*f);
  }
}

// keepHeight asks for more room than the band itself needs, to hold what follows on the same page.
// A band that shows nothing takes no room, but its page breaks still count and wait for the next
// visible band.
void ReportManager::printFlowBand(const Band& band, int keepHeight) {
  if (band.pageBefore) pendingPageBreak_ = true;
  if (!band.showsNothing()) {
    const int h = band.heightOrControls();
    ensureRoom(std::max(h, keepHeight));
    render(band, layout_.area.x + band.at.x.value_or(0), cursor_);
    cursor_ += h;
    pageHasFlow_ = true;
  }
  if (band.pageAfter) pendingPageBreak_ = true;
}

// A page without flow bands is never ended here, so two breaks in a row leave no blank page, and a
// band taller than the page prints on a fresh one and runs over. A band that ends exactly at the
// bottom still fits: at 9900 with the bottom at 10000, a height of 100 stays and 150 moves on.
void ReportManager::ensureRoom(int height) {
  if (!page_) {
    startPage();
  } else if (pageHasFlow_ && (pendingPageBreak_ || cursor_ + height > flowBottom())) {
    endPage();
    startPage();
  }
  pendingPageBreak_ = false;
}

// A page footer without a y of its own takes its height off the end of the area, and endPage()
// places it at this very position. One with its own y leaves the flow untouched.
int ReportManager::flowBottom() const {
  int bottom = layout_.area.y + layout_.area.height;
  const auto& f = layout_.pageFooter;
  if (f && !f->showsNothing() && !f->at.y) bottom -= f->heightOrControls();
  return bottom;
}

void ReportManager::startPage() {
  ++pageNumber_;
  page_ = Page{};
  // Pages of a report hold about as many items as the one before.
  page_->items.reserve(itemsPerPage_);
  page_->number = pageNumber_;
  page_->width = layout_.paper.width;
  page_->height = layout_.paper.height;
  page_->landscape = layout_.landscape;
  cursor_ = layout_.area.y;
  // The page header does not count as flow, so the first band after it stays on this page whatever
  // its height.
  pageHasFlow_ = false;
  pendingPageBreak_ = false;
  const auto& h = layout_.pageHeader;
  if (h && !h->showsNothing()) {
    // With its own y the header is placed from the paper's edge and the cursor stays at the top of
    // the area; otherwise it pushes the flow down by its height.
    if (h->at.y) {
      render(*h, h->at.x.value_or(layout_.area.x), *h->at.y);
    } else {
      render(*h, layout_.area.x + h->at.x.value_or(0), cursor_);
      cursor_ += h->heightOrControls();
    }
  }
}

void ReportManager::endPage() {
  const auto& f = layout_.pageFooter;
  if (f && !f->showsNothing())
    render(*f, f->at.x.value_or(layout_.area.x), f->at.y.value_or(flowBottom()));
  // Page totals restart only after the footer has shown them.
  for (TotalState& t : totals_) {
    if (t.resetPage) {
      t.sum = 0;
      t.count = 0;
    }
  }
  itemsPerPage_ = std::max(itemsPerPage_, page_->items.size());
  // page_ is emptied before the sink gets the page: should takePage() throw, endCancelled() will
  // not end the same page twice.
  Page done = std::move(*page_);
  page_.reset();
  ++pagesEnded_;
  sink_.takePage(std::move(done));
}

// Without any detail no group footer prints, but the summary still does and starts a page if it
// shows something. With nothing to show, the sink gets no page.
void ReportManager::endReport() {
  requireOpen("fin del reporte");
  if (breaks_.started()) printFooters(0);
  for (const Band& s : layout_.summary) printFlowBand(s);
  if (page_) endPage();
  ended_ = true;
}

// Finishes the page in progress with its footer, but prints no group footers or summary. Does
// nothing before open() or after the end, so it may be called more than once.
void ReportManager::endCancelled() {
  if (!open_ || ended_) return;
  if (page_) endPage();
  ended_ = true;
}

void ReportManager::takeSnapshots() {
  for (Snapshot& s : snapshots_) {
    for (std::size_t i : s.variables) s.values[i] = s.band->controls[i].value();
  }
}

const ReportManager::TotalState* ReportManager::totalFor(const Control& c) const {
  for (const TotalState& t : totals_) {
    if (t.control == &c) return &t;
  }
  return nullptr;
}

// Finds the control's index from its address, as a band's controls lie side by side. Null means
// the band keeps no values; an empty slot means none was taken yet, or the control is not a
// variable with a value. The caller then reads the live value.
const std::optional<Value>* ReportManager::snapshotFor(const Control& c) const {
  for (const Snapshot& s : snapshots_) {
    if (s.band->controls.empty()) continue;
    const Control* first = &s.band->controls.front();
    if (&c >= first && &c < first + s.band->controls.size()) return &s.values[&c - first];
  }
  return nullptr;
}

ReportManager::BandPictures* ReportManager::picturesOf(const Band& band) {
  for (BandPictures& p : pictures_) {
    if (p.band == &band) return &p;
  }
  return nullptr;
}

std::string ReportManager::controlText(const Control& c, const Picture& picture, ShownNumber* shown) const {
  switch (c.kind) {
    case ControlKind::Text:
      return c.text;
    case ControlKind::PageNumber:
      return picture.formatUnpadded(Value(pageNumber_));
    case ControlKind::Variable: {
      // A footer shows what its line showed at the last detail: the kept
      // value, read in place.
      const std::optional<Value>* kept = snapshotFor(c);
      const Value now = kept && *kept ? Value() : c.value ? c.value() : Value();
      const Value& v = kept && *kept ? **kept : now;
      if (!shown || !v.isNumber()) return variableText(c, picture, v);
      // A number that repeats from line to line reuses its formatted text. Comparing bits keeps
      // 0.0 and -0.0 apart and lets a NaN match itself.
      const auto bits = std::bit_cast<std::uint64_t>(v.toNumber());
      if (!shown->known || shown->bits != bits) {
        shown->text = variableText(c, picture, v);
        shown->bits = bits;
        shown->known = true;
      }
      return shown->text;
    }
    case ControlKind::Total: {
      const TotalState* t = totalFor(c);
      double v = 0;
      if (t) {
        switch (c.total.kind) {
          case TotalKind::Sum:
            v = t->sum;
            break;
          case TotalKind::Average:
            // An average over no records shows 0 instead of dividing by zero.
            v = t->count > 0 ? t->sum / static_cast<double>(t->count) : 0;
            break;
          case TotalKind::Count:
          case TotalKind::GroupCount:
            v = static_cast<double>(t->count);
            break;
        }
      }
      return picture.formatUnpadded(Value(v));
    }
    default:
      return {};
  }
}

// Needs a started page. Control positions are offsets from the origin given, and shownWhen is
// asked anew each time the band is drawn.
void ReportManager::render(const Band& band, int originX, int originY) {
  BandPictures* kept = picturesOf(band);
  const std::vector<Picture>* pictures = kept ? &kept->pictures : nullptr;
  for (std::size_t i = 0; i < band.controls.size(); ++i) {
    const Control& c = band.controls[i];
    if (c.hidden || (c.shownWhen && !c.shownWhen())) continue;
    const int x = originX + c.x;
    const int y = originY + c.y;
    if (isTextKind(c.kind)) {
      // A band without its pictures read at open takes a copy: the value's
      // own formatting may reuse the thread's kept pictures meanwhile.
      std::optional<Picture> own;
      if (!pictures) own = Picture::cached(c.picture);
      std::string text = controlText(c, pictures ? (*pictures)[i] : *own, kept ? &kept->shown[i] : nullptr);
      if (text.empty()) continue;
      // Made in its place on the page: every line of a report adds a few.
      auto& t = std::get<TextItem>(page_->items.emplace_back(std::in_place_type<TextItem>));
      t.font = c.font ? *c.font : layout_.font;
      t.x = x;
      t.y = y;
      t.width = c.width;
      t.height = c.height > 0 ? c.height : lineHeight(t.font);
      t.text = std::move(text);
      t.align = c.align;
    } else if (c.kind == ControlKind::Image) {
      if (!c.text.empty()) page_->items.emplace_back(ImageItem{x, y, c.width, c.height, c.text});
    } else if (c.kind == ControlKind::Line) {
      // Width and height lead to the line's end point: from x 100 with width 300 it ends at 400.
      page_->items.emplace_back(LineItem{x, y, x + c.width, y + c.height, c.penWidth, c.color});
    } else if (c.kind == ControlKind::Box) {
      page_->items.emplace_back(
          BoxItem{x, y, c.width, c.height, c.penWidth, c.color, c.filled, c.fill});
    }
  }
}

}  // namespace qaru::report
