// The event queue: the program's message loop peeks it, waits on it and dispatches what it takes.
// Any thread may post to it; only the UI thread takes events out.
#pragma once

#include <cstdint>

namespace plat {

enum class EventType : int {
  None,
  KeyDown,      // key: a plat::Key
  KeyUp,
  SysKeyDown,   // a key pressed while Alt is held, or F10
  MouseMove,    // x, y in client pixels; buttons: 1 left held, 2 right held
  LButtonDown,  // x, y in client pixels
  LButtonUp,
  RButtonDown,
  RButtonUp,
  MouseWheel,   // wheel: signed delta, 120 per notch away from the user
  Activate,     // the window gained (code 1) or lost (code 0) the user's focus
  Minimise,     // the window was minimised by the user or the system
  Close,        // the user asked to close the window
  Paint,        // the window needs repainting
  Quit,         // code: the exit code
  User,         // a message posted by the program itself: target, code, param
};

struct Event {
  EventType type = EventType::None;
  int key = 0;
  int x = 0;
  int y = 0;
  int buttons = 0;
  int wheel = 0;
  int code = 0;
  std::uintptr_t target = 0;
  std::intptr_t param = 0;
};

// Takes the next event (remove) or looks at it (keep). Returns false when the queue is empty.
// Pulls the system's pending events into the queue first; UI thread only.
bool PeekEvent(Event* out, bool remove);
// Blocks until an event is in the queue; UI thread only.
void WaitEvent();
// Appends an event; safe from any thread, wakes a waiting UI thread.
void PostEvent(const Event& event);
// Posts the quit event with its exit code.
void PostQuit(int exitCode);
// True when a Quit or Close event waits in the queue: the program is about to end.
bool IsQuitQueued();
// Drops every queued event (tests and start-up).
void ClearEvents();

}  // namespace plat
