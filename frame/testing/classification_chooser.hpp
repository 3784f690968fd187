#pragma once
// A window that stands in, in tests, for the module's classification chooser
// (ZEBO:WINCLA): a report's parameter window runs it through its criteria
// chain, and the script picks a range of areas or gives up.
#include <cstdint>

#include "frame/globals.hpp"
#include "framework/window/window_manager.hpp"

namespace qaru::standin {

// "Test:WinCla": "?Area" chooses the areas from "?Desde" to "?Hasta" and
// completes; "?Cancel" gives up. The one row it leaves in GLO:QCL is active
// (QCL:CNS 1) on Emp:Area.
class ClassificationChooser : public WindowManager {
 public:
  ClassificationChooser()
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
  Level Init() override {
    if (Level l = WindowManager::Init(); l != Level::Benign) return l;
    AddItem("?Cancel", Response::Cancelled);
    Open(window_);
    return Level::Benign;
  }
  Level TakeAccepted() override {
    Level l = WindowManager::TakeAccepted();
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
      SetResponse(Response::Completed);
    }
    return l;
  }
  static void run() {
    ClassificationChooser w;
    requests().globalResponse = w.Run();
  }

 private:
  CString<21> desde_, hasta_;
  Window window_;
};

}  // namespace qaru::standin
