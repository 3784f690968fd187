#pragma once
// A message box as procedures ask for it. The text breaks lines at each "|";
// the buttons are a set of the bits below and the answer is one of them.
#include <string>
#include <string_view>
#include <vector>

namespace qaru {

namespace buttons {
constexpr int kOk = 1;
constexpr int kYes = 2;
constexpr int kNo = 4;
constexpr int kAbort = 8;
constexpr int kRetry = 16;
constexpr int kIgnore = 32;
constexpr int kCancel = 64;
constexpr int kHelp = 128;
}  // namespace buttons

enum class MessageIcon { None, Asterisk, Exclamation, Hand, Question };

struct MessageBox {
  std::string text;  // as the procedure gives it, "|" included
  std::string caption;
  MessageIcon icon = MessageIcon::None;
  int buttons = buttons::kOk;
  int defaultButton = 0;  // 0: the first offered
  int style = 0;          // the platform's message style; drivers may ignore it
  // The text split at "|".
  std::vector<std::string> lines() const;
  // The default when set and offered, else the first offered button.
  int effectiveDefault() const;
};

// "OK", "Yes", "Cancel" (also "Aceptar", "Si", "Cancelar"), any case; 0 when unknown.
int buttonFromName(std::string_view name);
std::string buttonName(int button);
// "OK, Cancel" for the offered set.
std::string buttonNames(int set);

// Shows a box through the current thread's window driver and returns the
// button pressed. Throws WindowError when the thread has no driver.
int message(const MessageBox& box);
int message(std::string text, std::string caption = {}, MessageIcon icon = MessageIcon::None,
            int buttonSet = buttons::kOk, int defaultButton = 0, int style = 0);

}  // namespace qaru
