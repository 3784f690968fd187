#pragma once
// The thread's keyboard buffer: keys a procedure pushes for whatever takes
// the keyboard after it, as if the person had typed them. A window pushes
// one here when it closes so that the window it returns to (the host's
// frame, which opens the module's procedures from its menus) acts on it;
// a window's own keys go through WindowManager::pressKey instead.
#include <optional>

namespace qaru::keyboard {

void push(int key);              // a code of keys.hpp: keys::alt('i')
std::optional<int> take();       // the oldest key pushed, nullopt when none
void clear();

}  // namespace qaru::keyboard
