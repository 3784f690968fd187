#pragma once
// The checks the salary windows make of their values before a run, where the
// run would divide by zero or print nonsense: the first that fails is told
// in a message box (question mark, OK) and its control gets the focus, and
// the window stays open with what the user typed.
#include <initializer_list>
#include <string>

#include "framework/window/message_box.hpp"
#include "framework/window/window.hpp"
#include "framework/window/window_manager.hpp"

namespace qaru::salary {

struct WindowCheck {
  bool fails;
  std::string text;
  std::string control;
};

struct WindowRefusal {
  std::string text, control;
  explicit operator bool() const { return !text.empty(); }
};

inline WindowRefusal firstRefusal(std::initializer_list<WindowCheck> checks) {
  for (const WindowCheck& c : checks)
    if (c.fails) return {c.text, c.control};
  return {};
}

// Tells the refusal and answers the level that ends the event there.
inline Level refuse(Window& w, const WindowRefusal& r) {
  message(r.text, "", MessageIcon::Question, buttons::kOk);
  w.select(r.control);
  return Level::Notify;
}

inline bool countableDaysPerYear(double days) {
  return days == 365.0 || days == 360.0;
}
inline constexpr const char* kDaysPerYearRefusal = "Los Días del Año deben ser 365 o 360";

}  // namespace qaru::salary
