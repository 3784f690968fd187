#pragma once
// What happens to a window: field events name a control (its number), window
// events do not. Drivers deliver them; the window manager dispatches them.
namespace qaru {

enum class EventKind {
  Accepted,      // field: a button pressed, a value typed or chosen and stored
  Selected,      // field: the control got the focus
  NewSelection,  // field: another row of a list highlighted
  AlertKey,      // window: an alerted key was pressed (key holds its code)
  Timer,         // window: the window's timer ticked
  OpenWindow,    // window: first event after the window opened
  CloseWindow,   // window: the window is asked to close
};

struct Event {
  EventKind kind = EventKind::OpenWindow;
  int control = 0;  // field events: the control's number
  int key = 0;      // AlertKey: the key code
  bool isFieldEvent() const { return control != 0; }
};

const char* eventKindName(EventKind k);

}  // namespace qaru
