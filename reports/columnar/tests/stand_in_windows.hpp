#pragma once
// Small windows that stand in, in these tests, for the definitions lookup
// and the classification chooser of other libraries: each is a real window
// the script drives.
#include <string>
#include <vector>

#include "frame/globals.hpp"
#include "frame/testing/definitions_lookup.hpp"
#include "framework/window/window_manager.hpp"

namespace qaru::columnar::testing {

// "Test:SlcLgj": the definitions lookup over the codes ANT and SAL.
struct DefinitionsLookup {
  static standin::DefinitionsLookupSeen& seen() {
    static standin::DefinitionsLookupSeen s;
    return s;
  }
  static std::string& openedAt() { return seen().openedAt; }
  static void run() {
    standin::DefinitionsLookup("Test:SlcLgj", "Informes Columnarios", {"ANT", "SAL"}, seen())
        .runAsLookup();
  }
};

// "Test:WinCla": "?Area" chooses the areas from "?Desde" to "?Hasta" and
// completes; "?Cancel" gives up.
class Chooser : public WindowManager {
 public:
  Chooser()
      : WindowManager("Test:WinCla"),
        window_(layout(), {{"?Desde", bind(desde_)}, {"?Hasta", bind(hasta_)}}) {}
  static const WindowLayout& layout() {
    static const WindowLayout l{
        .caption = "Clasificaciones",
        .at = {0, 0, 120, 60},
        .controls = {ctl::entry("?Desde", "@s20", {4, 4, 50, 10}),
                     ctl::entry("?Hasta", "@s20", {60, 4, 50, 10}),
                     ctl::button("?Area", "&Area", {4, 30, 50, 14}),
                     ctl::button("?Cancel", "&Cancelar", {60, 30, 50, 14})}};
    return l;
  }
  int Init() override {
    if (int l = WindowManager::Init()) return l;
    AddItem("?Cancel", response::kCancelled);
    Open(window_);
    return level::kBenign;
  }
  int TakeAccepted() override {
    int l = WindowManager::TakeAccepted();
    if (field() == window_.number("?Area")) {
      window_.update();
      Queue<QclRecord>& q = dict::glo().qcl;
      q.free();
      q.clearBuffer();
      q.buffer().cns = 1;
      q.buffer().clasifica = "Area";
      q.buffer().campo = "Emp:Area";
      q.buffer().desde = desde_.str();
      q.buffer().hasta = hasta_.str();
      q.buffer().criteriaSavedPriority = 1;
      q.add();
      SetResponse(response::kCompleted);
    }
    return l;
  }
  static void run() {
    Chooser w;
    requests().globalResponse = static_cast<std::uint8_t>(w.Run());
  }

 private:
  CString<21> desde_, hasta_;
  Window window_;
};

}  // namespace qaru::columnar::testing
