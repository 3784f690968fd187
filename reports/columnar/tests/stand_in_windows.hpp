#pragma once
// Small windows that stand in, in these tests, for the definitions lookup
// and the classification chooser of other libraries: each is a real window
// the script drives.
#include <string>
#include <vector>

#include "frame/globals.hpp"
#include "framework/window/row_source.hpp"
#include "framework/window/window_manager.hpp"
#include "platform/dictionary/system_tables.hpp"

namespace qaru::columnar::testing {

// "Test:SlcLgj": the definitions as a list; "?Select" puts the highlighted
// code into LGJ's buffer and completes. Remembers the code it was opened at.
class DefinitionsLookup : public WindowManager {
 public:
  DefinitionsLookup() : WindowManager("Test:SlcLgj"), window_(layout()) {}
  static const WindowLayout& layout() {
    static const WindowLayout l{
        .caption = "Informes Columnarios",
        .at = {0, 0, 120, 80},
        .controls = {ctl::list("?Lista", "80L(2)|M~Informe~@s20@", {4, 4, 110, 50}),
                     ctl::button("?Select", "&Seleccionar", {4, 60, 50, 14}),
                     ctl::button("?Cancel", "&Cancelar", {60, 60, 50, 14})}};
    return l;
  }
  int Init() override {
    if (int l = WindowManager::Init()) return l;
    openedAt() = dict::lgj().columnarReportCode.clipped();
    requests().globalRequest = 0;
    rows_.rows() = {{Value("ANT")}, {Value("SAL")}};
    window_.setRows("?Lista", &rows_);
    AddItem("?Cancel", response::kCancelled);
    Open(window_);
    return level::kBenign;
  }
  int TakeAccepted() override {
    int l = WindowManager::TakeAccepted();
    if (field() == window_.number("?Select")) {
      const int row = window_.selectedRow("?Lista");
      dict::lgj().columnarReportCode = rows_.cell(static_cast<std::size_t>(row - 1), 0).toText();
      SetResponse(response::kCompleted);
    }
    return l;
  }
  static std::string& openedAt() {
    static std::string s;
    return s;
  }
  static void run() {
    DefinitionsLookup w;
    requests().globalResponse = static_cast<std::uint8_t>(w.Run());
  }

 private:
  TableRows rows_;
  Window window_;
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
      Queue<QclRecord>& q = glo().qcl;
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
