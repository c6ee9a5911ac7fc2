/*
 * Routes platform events to the game window's handlers. CWind::WindowProc passes the common events
 * to virtual handlers. CWindMain's override also latches first click positions, releases buttons
 * let go outside the window, tracks activation and minimisation, and stops music and destroys the
 * window on close. Key presses set bits in functionKeys, controlKeys, numpadKeys and backspaceKey,
 * which ResetInputState clears along with held buttons, click latches and the wheel count.
 * File-scope flags record full screen, whether to return to it on reactivation, and whether text
 * input is detached.
 */
#include "engine/window_main.h"

#include "engine/input.h"
#include "engine/sound.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/window.h"

CWindMain g_mainWindow;

namespace {

bool g_fullScreen = false;
bool g_restoreFullScreen = false;
bool g_imeDetached = false;

}  // namespace

// --- CWind -------------------------------------------------------------------------------------

int CWind::Destroy() {
  // With no window, returns 0 and does nothing. Otherwise it calls the virtual OnDestroyed, which
  // for CWindMain also posts a quit, and then clears id and flags.
  if (!window) return 0;
  plat::DestroyGameWindow();
  OnDestroyed();
  id = 0;
  flags = 0;
  return 1;
}

void CWind::OnDestroyed() { window = false; }

void CWind::OnLButtonDown(i32 x, i32 y) {
  flags |= kLeftHeld;
  // Coordinates are stored as u16, so a negative position wraps around.
  leftDownX = static_cast<u16>(x);
  leftDownY = static_cast<u16>(y);
}

void CWind::OnLButtonUp() { flags &= ~kLeftHeld; }

void CWind::OnRButtonDown(i32 x, i32 y) {
  flags |= kRightHeld;
  rightDownX = static_cast<u16>(x);
  rightDownY = static_cast<u16>(y);
}

void CWind::OnRButtonUp() { flags &= ~kRightHeld; }

// Any activation change drops both held-button bits and bit 0x100.
void CWind::OnActivationChanged() { flags &= ~(0x100u | kLeftHeld | kRightHeld); }

i32 CWind::WindowProc(const plat::Event& event) {
  using plat::EventType;
  switch (event.type) {
    case EventType::KeyDown: OnKeyDown(event.key); break;
    case EventType::KeyUp: OnKeyUp(event.key); break;
    case EventType::LButtonDown: OnLButtonDown(event.x, event.y); break;
    case EventType::LButtonUp: OnLButtonUp(); break;
    case EventType::RButtonDown: OnRButtonDown(event.x, event.y); break;
    case EventType::RButtonUp: OnRButtonUp(); break;
    case EventType::MouseWheel: OnMouseWheel(event.wheel); break;
    case EventType::Paint: OnPaint(); break;
    default: break;
  }
  return 0;
}

// --- CWindMain ---------------------------------------------------------------------------------

CWindMain::CWindMain() { ResetInputState(); }

int CWindMain::CreateMain(const std::string& titleCp932, i32 x, i32 y, i32 width, i32 height,
                          int fullScreen) {
  // Destroying an existing window here goes through CWindMain::OnDestroyed, which posts a quit as
  // well.
  Destroy();
  int screenW = 0, screenH = 0;
  plat::GetScreenSize(&screenW, &screenH);
  plat::WindowSpec layout;
  layout.titleCp932 = titleCp932;
  layout.x = x;
  layout.y = y;
  layout.width = width;
  layout.height = height;
  // A screen no wider than the picture gets a borderless window, as full screen would.
  layout.framed = screenW > 640 && !fullScreen;
  // The window always starts windowed. The fullScreen argument only decides the frame, and
  // switching to full screen is left to SetFullscreen.
  layout.fullScreen = false;
  windowRect = Rect{x, y, width, height};
  flags |= kCaptureTracking;
  // On failure, windowRect and the capture flag are already set, but window stays false.
  if (!plat::CreateGameWindow(layout)) return -1;
  window = true;
  plat::ShowGameWindow();
  return 0;
}

void CWindMain::RequestClose() {
  // kClosing is set even when no window exists. The close event is posted only when one does.
  state |= kClosing;
  if (window) {
    plat::Event close;
    close.type = plat::EventType::Close;
    plat::PostEvent(close);
  }
}

void CWindMain::Minimise() {
  plat::MinimiseGameWindow();
  state |= kMinimised;
}

void CWindMain::Restore() { plat::RestoreGameWindow(); }

void CWindMain::ResetInputState() {
  // Mouse positions and click coordinates are kept; only the latches, held buttons and key bits
  // are cleared.
  flags &= ~(kLeftHeld | kRightHeld | kLeftUpSeen);
  state &= ~(kLeftLatched | kRightLatched);
  functionKeys = 0;
  controlKeys = 0;
  numpadKeys = 0;
  backspaceKey = 0;
  wheelCount = 0;
}

void CWindMain::OnPaint() { display.PaintToWindow(0); }
void CWindMain::Redraw() { display.PaintToWindow(0); }

void CWindMain::OnKeyDown(int key) {
  // Keys are classified in order: Backspace, then numpad, then control, then function. Only the
  // first class that claims the key gets a bit.
  if (key == plat::kKeyBackspace) {
    backspaceKey = 1;
  } else if (const u16 digit = NumpadKeyBit(key)) {
    numpadKeys |= digit;
  } else if (const u16 control = ControlKeyBit(key)) {
    controlKeys |= control;
  } else {
    functionKeys |= FunctionKeyBit(key);
  }
}

void CWindMain::OnKeyUp(int key) {
  if (key == plat::kKeyBackspace) backspaceKey = 0;
  // On release, the key's bit is cleared in every class, whichever class it was set in.
  numpadKeys &= static_cast<u16>(~NumpadKeyBit(key));
  controlKeys &= static_cast<u16>(~ControlKeyBit(key));
  functionKeys &= static_cast<u16>(~FunctionKeyBit(key));
}

void CWindMain::OnMouseWheel(int delta) {
  // Only deltas of exactly +120 or -120 count. A delta of 240 or a smaller fractional step changes
  // nothing.
  if (delta == 120) ++wheelCount;
  if (delta == -120) --wheelCount;
}

void CWindMain::OnActivateApp(bool active) {
  // Any activation change stops sound and drops all input state.
  StopSound(0);
  OnActivationChanged();
  ResetInputState();
  if (active) {
    state &= ~kMinimised;
    state |= kActive;
    // Returns to full screen only when losing focus switched it off.
    if (g_restoreFullScreen) {
      g_restoreFullScreen = false;
      SetFullscreen(this, 1);
    }
    return;
  }
  state &= ~kActive;
  // Losing focus in full screen minimises the window and leaves full screen without resizing. An
  // already minimised window is left as it is.
  if (g_fullScreen && !(state & kMinimised)) {
    Minimise();
    SetFullscreen(nullptr, 0);
    g_restoreFullScreen = true;
  }
}

i32 CWindMain::WindowProc(const plat::Event& event) {
  using plat::EventType;
  switch (event.type) {
    case EventType::KeyDown:
      OnKeyDown(event.key);
      return 0;
    case EventType::KeyUp:
      OnKeyUp(event.key);
      return 0;
    case EventType::SysKeyDown:
      // Alt combinations and F10 do nothing but drop the input state; the window manager's close
      // request arrives as a close event of its own.
      ResetInputState();
      return 0;
    case EventType::MouseMove:
      // A release outside the window shows as a move without the button.
      if (!(event.buttons & 1) && (flags & kLeftHeld)) OnLButtonUp();
      if (!(event.buttons & 2) && (flags & kRightHeld)) OnRButtonUp();
      mouseX = event.x;
      mouseY = event.y;
      return 0;
    case EventType::LButtonDown:
      // The first press position is kept until ResetInputState clears the latch. Later presses
      // update only leftDownX and leftDownY.
      if (!(state & kLeftLatched)) {
        state |= kLeftLatched;
        leftClickX = event.x;
        leftClickY = event.y;
      }
      OnLButtonDown(event.x, event.y);
      return 0;
    case EventType::LButtonUp:
      OnLButtonUp();
      // Marks a release that arrived as a button event, as opposed to one inferred from a mouse
      // move.
      flags |= kLeftUpSeen;
      return 0;
    case EventType::RButtonDown:
      if (!(state & kRightLatched)) {
        state |= kRightLatched;
        rightClickX = event.x;
        rightClickY = event.y;
      }
      OnRButtonDown(event.x, event.y);
      return 0;
    case EventType::RButtonUp:
      OnRButtonUp();
      return 0;
    case EventType::MouseWheel:
      OnMouseWheel(event.wheel);
      return 0;
    case EventType::Activate:
      OnActivateApp(event.code != 0);
      return 0;
    case EventType::Minimise:
      state |= kMinimised;
      return 0;
    case EventType::Paint:
      OnPaint();
      return 0;
    // Stops and closes the MIDI music first. Destroying the window then posts a quit through
    // OnDestroyed. Without a window, only the music is stopped.
    case EventType::Close:
      StopMidiBgm();
      CloseMidiBgm();
      if (window) {
        plat::DestroyGameWindow();
        OnDestroyed();
      }
      return 0;
    default:
      return 0;
  }
}

void CWindMain::OnDestroyed() {
  window = false;
  plat::PostQuit(0);
}

// --- Window-level switches ---------------------------------------------------------------------

void SetFullscreen(CWindMain* window, int on) {
  // Any nonzero on counts as on, and asking for the current mode does nothing.
  if ((on != 0) == g_fullScreen) return;
  if (on) {
    plat::SetGameFullscreen(true);
  } else {
    plat::SetGameFullscreen(false);
    // Only with a window is the client area set back to 640x480 and centred.
    if (window) {
      plat::ResizeGameClient(640, 480);
      plat::CentreGameWindow();
    }
  }
  g_fullScreen = on != 0;
}

int IsFullscreen() { return g_fullScreen ? 1 : 0; }

int ResizeClientArea(i32 width, i32 height) { return plat::ResizeGameClient(width, height) ? 1 : 0; }

int SetImeEnabled(int enable) {
  // The game takes keys only; text input stays off while detached.
  if (enable == 0 && !g_imeDetached) {
    g_imeDetached = true;
    return 1;
  }
  if (enable == 1 && g_imeDetached) {
    g_imeDetached = false;
    return 1;
  }
  // A repeated request, or a value other than 0 or 1, changes nothing and returns 0.
  return 0;
}
