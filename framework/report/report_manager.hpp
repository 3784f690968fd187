#pragma once
// The report engine: prints a layout's bands into pages and hands each page
// to a page sink as soon as it ends.
//
//   ReportManager rm(layout, sink);
//   rm.open();                    // the layout is fixed from here on
//   ... per record: rm.print("detail");
//   rm.endReport();               // or rm.endCancelled() after a cancel
//
// Before each detail prints, the break values are read. When one changes,
// the footers of the ending groups (innermost first) print with the values
// of the group's last printed line, the group totals restart, and the
// headers of the new groups print, kept on one page with the detail.
// Page headers and footers print around every page by themselves.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/picture.hpp"
#include "framework/report/group_breaks.hpp"
#include "framework/report/layout.hpp"
#include "framework/report/page.hpp"
#include "framework/report/page_sink.hpp"

namespace qaru::report {

class ReportManager {
 public:
  ReportManager(ReportLayout layout, PageSink& sink);
  virtual ~ReportManager() = default;
  ReportManager(const ReportManager&) = delete;
  ReportManager& operator=(const ReportManager&) = delete;

  // The layout, to adjust before open (logo, font, a page break after a
  // footer). Changing it after open is not allowed: throws ReportError.
  ReportLayout& layout();
  const ReportLayout& layout() const { return layout_; }

  // Checks the layout (at most five breaks, known break and band names in
  // totals) and gets ready to print. Throws ReportError with the reason.
  virtual void open();
  // Prints a detail band by name, or the first detail band.
  void print(std::string_view detailName);
  void print();
  // Prints a detail band after the groups: the open groups end first (their
  // footers print with their last lines' values, as at the end of the run)
  // and no break is read, so no header prints. A later print() opens its
  // groups anew. For the blocks a report prints once its lines are over.
  void printAfterGroups(std::string_view detailName);
  // End of a completed run: the last groups' footers, the summary bands and
  // the last page. A run that printed nothing makes no page.
  void endReport();
  // End of a cancelled run: the page in progress ends as it stands.
  void endCancelled();

  bool isOpen() const { return open_; }
  bool isEnded() const { return ended_; }
  int pageNumber() const { return pageNumber_; }  // the page being printed (or last ended)
  int pagesEnded() const { return pagesEnded_; }
  long detailsPrinted() const { return detailsPrinted_; }

 private:
  struct TotalState {
    const Control* control = nullptr;
    std::size_t detailMask = 0;  // bit i: details[i] feeds it; 0 never
    int resetLevel = -1;         // group level that restarts it; -1 none
    bool resetPage = false;
    int countedLevel = -1;  // GroupCount: the break whose groups it counts
    double sum = 0;
    long count = 0;
  };
  struct Snapshot {
    const Band* band = nullptr;
    std::vector<std::optional<Value>> values;  // per control; variables only
    std::vector<std::size_t> variables;         // the controls that keep a value
  };
  // A number a control showed and its text: the next line mostly shows the
  // same one (a mark, a count, an average), and its text is made once.
  struct ShownNumber {
    bool known = false;
    std::uint64_t bits = 0;  // the number's bits: -0 and 0 may read apart
    std::string text;
  };
  // The pictures of a band's controls, read once when the report opens:
  // every line of a report formats them again.
  struct BandPictures {
    const Band* band = nullptr;
    std::vector<Picture> pictures;  // per control
    std::vector<ShownNumber> shown;  // per control
  };

  void requireOpen(const char* what) const;
  void prepareTotals();
  int breakLevel(std::string_view name, const char* where) const;
  void printDetail(std::size_t index);
  std::size_t detailIndex(std::string_view detailName) const;
  void feedTotals(std::size_t detailIndex);
  void printFooters(std::size_t fromLevel);
  void printFlowBand(const Band& band, int keepHeight = 0);
  void ensureRoom(int height);
  void startPage();
  void endPage();
  int flowBottom() const;
  void render(const Band& band, int originX, int originY);
  std::string controlText(const Control& c, const Picture& picture, ShownNumber* shown) const;
  BandPictures* picturesOf(const Band& band);
  const TotalState* totalFor(const Control& c) const;
  const std::optional<Value>* snapshotFor(const Control& c) const;
  void takeSnapshots();

  ReportLayout layout_;
  PageSink& sink_;
  bool open_ = false;
  bool ended_ = false;
  GroupBreaks breaks_;
  std::vector<TotalState> totals_;
  std::vector<Snapshot> snapshots_;
  std::vector<BandPictures> pictures_;
  std::vector<Value> keys_;       // the break values of the line being printed
  std::size_t itemsPerPage_ = 0;  // the most items a page has had
  std::optional<Page> page_;
  int cursor_ = 0;
  bool pageHasFlow_ = false;
  bool pendingPageBreak_ = false;
  int pageNumber_ = 0;
  int pagesEnded_ = 0;
  long detailsPrinted_ = 0;
};

}  // namespace qaru::report
