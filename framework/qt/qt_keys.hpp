#pragma once
// Qt's key events in the key codes windows exchange (Alt+F12 is 0x47B).
class QKeyEvent;

namespace qaru::qt {

// 0 for keys the windows have no code for (a lone Shift, say).
int keyCodeOf(const QKeyEvent& event);

}  // namespace qaru::qt
