#pragma once
// A window that stands in, in tests, for another library's lookup of report
// definitions: the codes as a list; "?Select" puts the highlighted one into
// LGJ's buffer and completes, "?Cancel" gives up. It notes the request it
// was called with and the code LGJ's buffer held when it opened.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/globals.hpp"
#include "framework/window/row_source.hpp"
#include "framework/window/window_manager.hpp"
#include "platform/dictionary/system_tables.hpp"

namespace qaru::standin {

struct DefinitionsLookupSeen {
  std::optional<Request> request;
  std::string openedAt;
};

class DefinitionsLookup : public WindowManager {
 public:
  DefinitionsLookup(const std::string& procedure, const std::string& caption,
                    std::vector<std::string> codes, DefinitionsLookupSeen& seen)
      : WindowManager(procedure), window_(layout(caption)), codes_(std::move(codes)), seen_(seen) {}
  static WindowLayout layout(const std::string& caption) {
    return {.caption = caption,
            .at = {0, 0, 120, 80},
            .controls = {ctl::list("?Lista", "80L(2)|M~Informe~@s20@", {4, 4, 110, 50}),
                         ctl::button("?Select", "&Seleccionar", {4, 60, 50, 14}),
                         ctl::button("?Cancel", "&Cancelar", {60, 60, 50, 14})}};
  }
  Level Init() override {
    if (Level l = WindowManager::Init(); l != Level::Benign) return l;
    seen_.request = requests().globalRequest;
    seen_.openedAt = dict::lgj().columnarReportCode.clipped();
    requests().globalRequest = Request::None;
    for (const std::string& code : codes_) rows_.rows().push_back({Value(code)});
    window_.setRows("?Lista", &rows_);
    AddItem("?Cancel", Response::Cancelled);
    Open(window_);
    return Level::Benign;
  }
  Level TakeAccepted() override {
    Level l = WindowManager::TakeAccepted();
    if (field() == window_.number("?Select")) {
      const int row = window_.selectedRow("?Lista");
      dict::lgj().columnarReportCode = rows_.cell(static_cast<std::size_t>(row - 1), 0).toText();
      SetResponse(Response::Completed);
    }
    return l;
  }
  // Runs it as the lookup procedure does: its response into the globals.
  void runAsLookup() { requests().globalResponse = Run(); }

 private:
  TableRows rows_;
  Window window_;
  std::vector<std::string> codes_;
  DefinitionsLookupSeen& seen_;
};

}  // namespace qaru::standin
