/*
 * Drains SDL's event queue into the program's own events. PumpSystemEvents polls until the queue
 * is empty. It swallows the backend's wake event and drops events of other windows, except key
 * events. Everything else goes to TranslateEvent, which passes keys to TranslateKey and window
 * events to TranslateWindowEvent. keysDown_ counts presses per key, so the held state changes only
 * on the first press and the last release; ReleaseHeldKeys clears these counts when the focus is
 * lost. WakeUp lets another thread end WaitSystemEvent early, and wakePending_ keeps at most one
 * wake event queued at a time.
 */
#include <SDL.h>

#include "platform/events.h"
#include "platform/input.h"
#include "platform/real_clock.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_event_window.h"
#include "platform/sdl/sdl_keys.h"

namespace plat {
namespace {

void Post(EventType type, int code = 0) {
  Event event;
  event.type = type;
  event.code = code;
  PostEvent(event);
}

// Bit 1 stands for the left button and bit 2 for the right; other buttons are ignored, so both
// held gives 3.
int ButtonsHeld(Uint32 state) {
  return ((state & SDL_BUTTON_LMASK) ? 1 : 0) | ((state & SDL_BUTTON_RMASK) ? 2 : 0);
}

}  // namespace

// Keeps every event; PumpSystemEvents asks it about each polled event before translating it.
bool SdlBackend::KeepSystemEvent(const SDL_Event&) { return true; }

void SdlBackend::PumpSystemEvents() {
  if (!videoReady_) return;
  // Shared across one pump, so a window close and the quit that follows in the same batch post a
  // single Close.
  bool closePosted = false;
  // 0 when there is no game window; then every event that has a window id is dropped, except keys.
  const Uint32 gameWindow = window_ ? SDL_GetWindowID(window_) : 0;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (TakeWakeEvent(event)) continue;
    // What a dialog's window reported after the dialog ended (its focus lost as it closed, the
    // pointer over it) is not the game window's; keys let go there still count as let go.
    const Uint32 id = EventWindowId(event);
    if (id != 0 && id != gameWindow && event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) continue;
    if (KeepSystemEvent(event)) TranslateEvent(event, &closePosted);
  }
  // Pointer visibility is settled once per pump, after the whole batch has moved the focus and the
  // pointer.
  UpdatePointer();
}

bool SdlBackend::TakeWakeEvent(const SDL_Event& event) {
  const Uint32 wakeType = wakeEventType_.load();
  // A type of 0 means no wake type was set up, so no event counts as a wake event.
  if (wakeType == 0 || event.type != wakeType) return false;
  // Clearing the flag lets the next WakeUp push a new event.
  wakePending_.store(false);
  return true;
}

void SdlBackend::WaitSystemEvent(int timeoutMs) {
  if (!videoReady_) {
    // A negative timeout becomes a zero sleep here.
    RealSleepMs(timeoutMs > 0 ? static_cast<std::uint32_t>(timeoutMs) : 0);
    return;
  }
  // With nullptr this only waits; the event stays queued for the next PumpSystemEvents.
  SDL_WaitEventTimeout(nullptr, timeoutMs);
}

void SdlBackend::WakeUp() {
  const Uint32 wakeType = wakeEventType_.load();
  // exchange sets the flag and reports whether a wake was already pending, so concurrent calls
  // queue at most one event.
  if (wakeType == 0 || wakePending_.exchange(true)) return;
  SDL_Event event;
  SDL_zero(event);
  event.type = wakeType;
  // A failed push clears the flag so a later WakeUp can try again.
  if (SDL_PushEvent(&event) != 1) wakePending_.store(false);
}

void SdlBackend::TranslateEvent(const SDL_Event& sdl, bool* closePosted) {
  Event event;
  switch (sdl.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(sdl);
      break;
    case SDL_MOUSEMOTION:
      event.type = EventType::MouseMove;
      event.x = sdl.motion.x;
      event.y = sdl.motion.y;
      event.buttons = ButtonsHeld(sdl.motion.state);
      WindowToClient(&event.x, &event.y);
      PostEvent(event);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = sdl.type == SDL_MOUSEBUTTONDOWN;
      if (sdl.button.button == SDL_BUTTON_LEFT) {
        event.type = down ? EventType::LButtonDown : EventType::LButtonUp;
        NoteKeyHeld(kKeyLButton, down);
      } else if (sdl.button.button == SDL_BUTTON_RIGHT) {
        event.type = down ? EventType::RButtonDown : EventType::RButtonUp;
        NoteKeyHeld(kKeyRButton, down);
      } else {
        break;
      }
      event.x = sdl.button.x;
      event.y = sdl.button.y;
      WindowToClient(&event.x, &event.y);
      PostEvent(event);
      break;
    }
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports y reversed, so the sign is turned back: y 1 flipped gives -1
      // notch, which is posted as -120.
      const int notches = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.wheel.y : sdl.wheel.y;
      if (notches == 0) break;
      event.type = EventType::MouseWheel;
      event.wheel = notches * 120;
      PostEvent(event);
      break;
    }
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(sdl, closePosted);
      break;
    case SDL_QUIT:
      // The last window's close request arrives twice (window event and quit): one Close is enough.
      if (!*closePosted) Post(EventType::Close);
      *closePosted = true;
      break;
    default:
      break;
  }
}

int SdlBackend::NoteKey(const SDL_Event& sdl) {
  const int key = KeyFromSdl(sdl.key.keysym);
  if (key == kKeyNone) return key;
  if (sdl.type == SDL_KEYDOWN) {
    // Repeats are still posted as key downs but are not counted. Both Shift keys map to kKeyShift:
    // LShift down makes 1 (held), RShift down makes 2, LShift up makes 1 (still held), and RShift
    // up makes 0 (released).
    if (!sdl.key.repeat && ++keysDown_[key] == 1) NoteKeyHeld(key, true);
  } else if (keysDown_[key] > 0 && --keysDown_[key] == 0) {
    NoteKeyHeld(key, false);
  }
  return key;
}

void SdlBackend::TranslateKey(const SDL_Event& sdl) {
  const int key = NoteKey(sdl);
  if (key == kKeyNone) return;
  Event event;
  event.key = key;
  if (sdl.type == SDL_KEYDOWN) {
    // Pressing Alt itself counts as Alt held, and F10 alone also gives a SysKeyDown.
    const bool altHeld = (sdl.key.keysym.mod & KMOD_ALT) != 0 || key == kKeyAlt;
    event.type = altHeld || key == kKeyF10 ? EventType::SysKeyDown : EventType::KeyDown;
  } else {
    event.type = EventType::KeyUp;
  }
  PostEvent(event);
}

void SdlBackend::TranslateWindowEvent(const SDL_Event& sdl, bool* closePosted) {
  switch (sdl.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Post(EventType::Activate, 1);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Keys let go while another window has the focus are never reported: forget them now.
      ReleaseHeldKeys();
      Post(EventType::Activate, 0);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      Post(EventType::Minimise);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      if (!*closePosted) Post(EventType::Close);
      *closePosted = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      Post(EventType::Paint);
      break;
    default:
      break;
  }
}

void SdlBackend::ReleaseHeldKeys() {
  // The counts are cleared first, so a later key up cannot release a key a second time;
  // ReleaseAllKeys then clears the shared held state.
  keysDown_.fill(0);
  ReleaseAllKeys();
}

}  // namespace plat
