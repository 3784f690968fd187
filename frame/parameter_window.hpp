#pragma once
// The frame every window procedure of the module runs in. A window states
// only what is its own in a ParameterWindowDef (its procedure name, layout,
// the variables its controls show, the controls under per-control rights,
// its close buttons, the tables it opens, its numbered lookups and lookup
// fields) and overrides the hooks it needs:
//
//   class WinInfCol : public ParameterWindow {
//    public:
//     WinInfCol() : ParameterWindow(setup()) {}
//    protected:
//     void askDefaults() override { glo().tip_dat = "Salario"; ... }
//     Level takeAccepted(Level level) override;      // the window's own buttons
//   };
//   void zeboWinInfCol() { runWindowProcedure<WinInfCol>(); }
//
// Init checks the user's right (none: no window, no message), opens the
// tables and the window, applies the per-control rights and restores the
// window's position; Ask sets the defaults and runs the event loop; Alt+F11
// shows the help, Alt+F12 the rights editor; Kill closes the tables and
// saves the position. Requests and responses travel in GLOBALREQUEST and
// GLOBALRESPONSE of the thread.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/globals.hpp"
#include "framework/window/window_manager.hpp"
#include "platform/services/rights_queues.hpp"

namespace qaru {

// An entry whose value is a code of a table, with its "..." button and the
// numbered lookup that chooses the code.
struct LookupFieldDef {
  std::string entry{};      // "?GLO:INFORME"
  std::string button{};     // "?CallLookup"; empty when the entry has none
  std::string table{};      // "LGJ"
  std::string key{};        // the table's key the code is read by: "LGJ:LLAVE"
  int number = 0;           // the lookup's number in Run(number, request)
  bool forceReset = false;  // refresh after a typed code forced or not
};

struct ParameterWindowDef {
  std::string procedureName{};  // "Zebo:WinInfCol", as errors and settings know it
  const WindowLayout* layout = nullptr;
  std::vector<std::pair<std::string, Binding>> uses{};  // control -> variable, in order
  std::string firstField{};                             // empty: the first control
  std::vector<std::string> rightsControls{};            // names exactly as passed to the services
  std::vector<std::pair<std::string, Response>> closeButtons{};  // button and its response
  std::vector<std::string> tables{};                             // opened by Init, closed by Kill
  std::vector<std::pair<int, std::function<void()>>> lookups{};  // numbered lookup procedures
  std::vector<LookupFieldDef> lookupFields{};
  bool fullLookupRun = true;  // false: Run(number, request) is the short form
  // Pushed into the keyboard buffer when the window closes, for the window
  // it returns to (keys::alt('i')); 0: none.
  int keyAtClose = 0;
};

class ParameterWindow : public WindowManager {
 public:
  explicit ParameterWindow(ParameterWindowDef setup);
  ~ParameterWindow() override;

  using WindowManager::Run;
  Level Init() override;                        // ControlRightsApply
  void Ask() override;                        // WindowAskDefaults
  Response Run(int number, Request request) override;  // LookupRun
  Level TakeAccepted() override;                // framework, lookup fields, takeAccepted()
  Level TakeWindowEvent() override;             // SecurityHotKeys
  Level Kill() override;                        // ProcedureKill

  Window& win() { return window_; }
  const ParameterWindowDef& setup() const { return decl_; }
  std::uint8_t rightsSum() const { return rightsSum_; }
  const std::string& rightsMode() const { return rightsMode_; }
  const services::ControlNameQueue& controlNames() const { return controlNames_; }
  // Whether the per-control rights hid the control: a window that shows
  // controls itself (by an option) leaves such a control hidden.
  bool hiddenByRights(const ControlId& id) const;

 protected:
  // The window's defaults, set each time it opens (before the event loop).
  virtual void askDefaults() {}
  // Set-up with the window open, before the hot keys are alerted.
  virtual void setUp() {}
  // The window's own handling of an accepted control; gets the level so far.
  virtual Level takeAccepted(Level level) { return level; }

 private:
  Level openTables();
  void applyControlRights();
  void applyControlRule(const std::string& control, const std::string& code);
  Level askSecurity();

  ParameterWindowDef decl_;
  Window window_;
  services::ControlNameQueue controlNames_;
  services::FieldNameQueue fieldNames_;
  std::string rightsMode_;
  std::uint8_t rightsSum_ = 0;
  std::vector<int> hiddenByRights_;
  bool tablesOpened_ = false;
};

// ProcedureEntry: makes the window, runs it and leaves the outcome in GLOBALRESPONSE.
template <class W, class... Args>
void runWindowProcedure(Args&&... args) {
  W w(std::forward<Args>(args)...);
  requests().globalResponse = w.Run();
}

// EmptyHookRoutine: the fixed points some procedures call; nothing happens there.
inline void emptyHookRoutine() {}

// The security question of Alt+F12, exactly as the user reads it.
std::string securityQuestion(const std::string& procedureName);
std::string securityCaption();

}  // namespace qaru
