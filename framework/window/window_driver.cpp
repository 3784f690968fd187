/*
 * Keeps one window driver pointer per thread and sends message boxes to it. Callers fill a
 * MessageBox or pass its parts to the second message(), which builds the box and calls the first;
 * the driver's answer comes back unchanged. The button functions share one table of bits and
 * names.
 */
#include "framework/window/window_driver.hpp"

#include "framework/runtime/text.hpp"
#include "framework/window/window_error.hpp"

namespace qaru {

namespace {
thread_local WindowDriver* threadDriver = nullptr;

struct ButtonName {
  int bit;
  const char* name;
  const char* spanish;
};
// Order matters: effectiveDefault() takes the first entry present in a box, and buttonNames()
// lists in this order.
constexpr ButtonName kButtons[] = {
    {buttons::kOk, "OK", "Aceptar"},
    {buttons::kYes, "Yes", "Si"},
    {buttons::kNo, "No", "No"},
    {buttons::kAbort, "Abort", "Anular"},
    {buttons::kRetry, "Retry", "Reintentar"},
    {buttons::kIgnore, "Ignore", "Omitir"},
    {buttons::kCancel, "Cancel", "Cancelar"},
    {buttons::kHelp, "Help", "Ayuda"},
};
}  // namespace

WindowDriver* currentDriver() {
  return threadDriver;
}
void setCurrentDriver(WindowDriver* d) {
  threadDriver = d;
}

// Splits at each bar and keeps empty pieces: "A||B" gives "A", "" and "B", and an empty text gives
// one empty line.
std::vector<std::string> MessageBox::lines() const {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    auto bar = text.find('|', start);
    out.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

// The requested default counts only if the box has that button: kYes asked of a No and Cancel box
// yields kNo.
int MessageBox::effectiveDefault() const {
  if (defaultButton && (buttons & defaultButton)) return defaultButton;
  for (const ButtonName& b : kButtons)
    if (buttons & b.bit) return b.bit;
  return buttons::kOk;
}

int buttonFromName(std::string_view name) {
  for (const ButtonName& b : kButtons)
    if (equalTextNoCase(name, b.name) || equalTextNoCase(name, b.spanish)) return b.bit;
  // The table holds only the unaccented "Si", so the accented spelling is matched here.
  if (equalTextNoCase(name, "Sí") || equalTextNoCase(name, "SÍ")) return buttons::kYes;
  return 0;
}

// Needs exactly one button's bit; a combined set gives "?".
std::string buttonName(int button) {
  for (const ButtonName& b : kButtons)
    if (b.bit == button) return b.name;
  return "?";
}

std::string buttonNames(int set) {
  std::string s;
  for (const ButtonName& b : kButtons)
    if (set & b.bit) s += (s.empty() ? "" : ", ") + std::string(b.name);
  return s;
}

int message(const MessageBox& box) {
  WindowDriver* d = currentDriver();
  if (!d)
    throw WindowError("No hay un controlador de ventanas para mostrar el mensaje: " + box.text);
  return d->message(box);
}

int message(std::string text, std::string caption, MessageIcon icon, int buttonSet,
            int defaultButton, int style) {
  MessageBox box;
  box.text = std::move(text);
  box.caption = std::move(caption);
  box.icon = icon;
  box.buttons = buttonSet;
  box.defaultButton = defaultButton;
  box.style = style;
  return message(box);
}

}  // namespace qaru
