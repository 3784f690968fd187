/*
 * Turns a Qt key event into one integer: a base code chosen by the key, with the modifier flags
 * or-ed in.
 */
#include "framework/qt/qt_keys.hpp"

#include <QKeyEvent>

#include "framework/window/keys.hpp"

namespace qaru::qt {

int keyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  int code = 0;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
    // Relies on both ranges running without gaps: F12 becomes kF1 + 11.
    code = keys::kF1 + (key - Qt::Key_F1);
  } else if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    code = key;  // Qt's codes for letters and digits are their upper-case ASCII
  } else {
    switch (key) {
      case Qt::Key_Return:
      case Qt::Key_Enter: code = keys::kEnter; break;
      case Qt::Key_Escape: code = keys::kEsc; break;
      // Qt reports Shift+Tab as Key_Backtab; both give kTab, and the Shift flag tells them apart.
      case Qt::Key_Tab:
      case Qt::Key_Backtab: code = keys::kTab; break;
      default: return 0;
    }
  }
  const Qt::KeyboardModifiers mods = event.modifiers();
  if (mods & Qt::ShiftModifier) code |= keys::kShift;
  if (mods & Qt::ControlModifier) code |= keys::kCtrl;
  if (mods & Qt::AltModifier) code |= keys::kAlt;
  return code;
}

}  // namespace qaru::qt
