/*
 * Gives the tests a window whose controls write straight into a shared Globals, so a test can
 * check the effect of each scripted step. Init opens the window and restores its saved position,
 * Ask puts in the defaults before the first event, the Take methods react to events, and Kill
 * saves the position. ?OkButton runs the child window to its end inside the parent's event
 * handling and leaves its response in Globals.
 */
#pragma once
// Two small procedures the script-driver tests run: a parameter window with
// defaults, a hidden list, a message, a security key and a nested chooser.
#include <functional>
#include <string>

#include "framework/runtime/text.hpp"
#include "framework/window/error_manager.hpp"
#include "framework/window/ini_manager.hpp"
#include "framework/window/keys.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/window_manager.hpp"

namespace qaru::test {

// ParamsWindow binds its controls to these fields and keeps a reference, so the object has to
// outlive the window.
struct Globals {
  CString<21> informe;
  CString<21> tipDat;
  // A number bound to a list of texts: choosing "360" stores 360.
  double diasAno = 0;
  CString<21> empDesde;
  // Holds the value of the chosen radio, "C" or "N", not its label.
  CString<2> opcion;
  // Stays None until a child window has run to its end.
  Response childResponse = Response::None;
};

inline const WindowLayout& childLayout() {
  static const WindowLayout layout{
      .caption = "Seleccion de Campos",
      .at = {10, 10, 120, 60},
      .controls = {ctl::button("?Continuar", "&Continuar", {10, 30, 40, 14}),
                   ctl::button("?Cancel", "Cancelar", {60, 30, 40, 14}).withIcon("cancelar.ico")}};
  return layout;
}

class ChildWindow : public WindowManager {
 public:
  ChildWindow() : WindowManager("Test:WinChild"), window_(childLayout()) {}
  // The base goes first, and if it answers anything but Benign the window is not opened. AddItem
  // ties ?Cancel to its response, so TakeAccepted handles only ?Continuar.
  Level Init() override {
    if (Level l = WindowManager::Init(); l != Level::Benign) return l;
    AddItem("?Cancel", Response::Cancelled);
    Open(window_);
    return Level::Benign;
  }
  Level TakeAccepted() override {
    Level l = WindowManager::TakeAccepted();
    if (field() == window_.number("?Continuar")) SetResponse(Response::Completed);
    return l;
  }

 private:
  Window window_;
};

// The texts of a list are parted by "|", so ?GLO:TIP_DAT offers four choices. The two radios
// belong to ?GLO:OPCION, which receives the letter of the chosen one.
inline const WindowLayout& paramsLayout() {
  static const WindowLayout layout{
      .caption = "Parametros de Prueba",
      .at = {0, 0, 149, 110},
      .font = {"Arial", 8},
      .controls = {
          ctl::prompt("?GLO:INFORME:PROMPT", "Informe Columnario:", {14, 7}),
          ctl::entry("?GLO:INFORME", "@s20", {65, 7, 52, 9})
              .msg("Informe Columnario:")
              .tip("Seleccionar Informe"),
          ctl::prompt("?GLO:TIP_DAT:PROMPT", "Tipo de Promedio :", {18, 20}),
          ctl::dropList("?GLO:TIP_DAT", "Edades|Salario|Antiguedad|Ninguno", {65, 20, 52, 9}),
          ctl::prompt("?GLO:DIAS_ANO:PROMPT", "Dias del Año:", {30, 33}),
          ctl::dropList("?GLO:DIAS_ANO", "365|360", {65, 33, 29, 9}).tip("Días del Año"),
          ctl::entry("?GLO:E_D", "@s12", {65, 57, 35, 9}),
          ctl::option("?GLO:OPCION", "Orden", {10, 70, 100, 12}),
          ctl::radio("?OPCION:CODIGO", "&Codigo", "C", {12, 72}).in("?GLO:OPCION"),
          ctl::radio("?OPCION:NOMBRE", "&Nombre", "N", {50, 72}).in("?GLO:OPCION"),
          ctl::button("?OkButton", "Clasificación", {25, 90, 41, 14}),
          ctl::button("?Close", "Cancelar", {83, 90, 0, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

class ParamsWindow : public WindowManager {
 public:
  ParamsWindow(Globals& g, IniManager& ini, ErrorManager& errors)
      : WindowManager("Test:WinParams"),
        g_(g),
        ini_(ini),
        errors_(errors),
        window_(paramsLayout(), {{"?GLO:INFORME", bind(g.informe)},
                                 {"?GLO:TIP_DAT", bind(g.tipDat)},
                                 {"?GLO:DIAS_ANO", bind(g.diasAno)},
                                 {"?GLO:E_D", bind(g.empDesde)},
                                 {"?GLO:OPCION", bind(g.opcion)}}) {}

  std::function<void(Window&)> userMovesWindow;  // what the user does before the first event
  // Taken in Ask after the saved position was restored and before userMovesWindow, so it shows
  // where the window opened.
  Rect positionAtAsk;

  Level Init() override {
    errors_.SetProcedureName(procedureName());
    if (Level l = WindowManager::Init(); l != Level::Benign) return l;
    firstField = 1;
    AddItem("?Close", Response::Cancelled);
    Open(window_);
    // TakeWindowEvent looks for this key as an AlertKey event.
    window_.alert(keys::kAltF12);
    // With nothing saved the layout's position stays. It has to happen before Ask, which records
    // the position.
    ini_.Fetch(procedureName(), window_);
    SetAlerts();
    return Level::Benign;
  }
  // The defaults overwrite whatever Globals held, at each opening. The base Ask goes last, so
  // values, hidden list and move are all in place before the first event.
  void Ask() override {
    g_.tipDat = "Salario";
    g_.diasAno = 365;
    Reset();
    daysPerYearVisibility();
    positionAtAsk = window_.position();
    if (userMovesWindow) userMovesWindow(window_);
    WindowManager::Ask();
  }
  Level TakeAccepted() override {
    Level l = WindowManager::TakeAccepted();
    // Each new choice of type decides again whether the days list is shown.
    if (field() == window_.number("?GLO:TIP_DAT")) daysPerYearVisibility();
    if (field() == window_.number("?OkButton")) {
      Update();
      if (g_.informe.empty()) {
        message("Debe Indicar Campos de Pantalla ", "Atencion", MessageIcon::Asterisk);
        window_.select("?GLO:INFORME");
        // Leaves before the child is created; the user is back at the empty field with the window
        // still open.
        return Level::Notify;
      }
      ChildWindow child;
      // Run returns when the child has closed. No response is set for the parent, so it stays
      // open.
      g_.childResponse = child.Run();
    }
    return l;
  }
  // Only Yes lets the event go on with the base's level; Cancel, the default button, ends it with
  // Notify.
  Level TakeWindowEvent() override {
    Level l = WindowManager::TakeWindowEvent();
    if (event().kind == EventKind::AlertKey && event().key == keys::kAltF12) {
      int answer = message(
          "Define Seguridad en QARU| para el Procedimiento :| ? " + procedureName(), "QARU VERSION",
          MessageIcon::Asterisk, buttons::kYes | buttons::kCancel, buttons::kCancel);
      if (answer != buttons::kYes) return Level::Notify;
    }
    return l;
  }
  Level Kill() override {
    if (Level l = WindowManager::Kill(); l != Level::Benign) return l;
    // Runs after the base Kill, so window_ must still know its position by then. A window that was
    // never opened saves nothing.
    if (opened()) ini_.Update(procedureName(), window_);
    errors_.SetProcedureName();
    return Level::Benign;
  }

 private:
  // Hides both controls first and shows them again only for ANTIGUEDAD, compared in capitals. With
  // "Salario" they stay hidden, but diasAno is not touched, so a 360 chosen earlier is kept.
  void daysPerYearVisibility() {
    window_.hide("?GLO:DIAS_ANO:PROMPT");
    window_.hide("?GLO:DIAS_ANO");
    if (upper(g_.tipDat.clipped()) == "ANTIGUEDAD") {
      window_.unhide("?GLO:DIAS_ANO:PROMPT");
      window_.unhide("?GLO:DIAS_ANO");
    }
    window_.display();
  }

  Globals& g_;
  IniManager& ini_;
  ErrorManager& errors_;
  Window window_;
};

}  // namespace qaru::test
