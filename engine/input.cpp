/*
 * Builds the per-frame input snapshot from the main window's keys, buttons and cursor, and offers
 * timed waits that keep pumping messages. Clicks the window latched stay in the snapshot until
 * ConsumeClickLatches clears them. The waits return -1 once PumpMessages sees a quit and differ in
 * what ends them early. The key helpers map platform key codes to the snapshot's bits.
 */
#include "engine/input.h"

#include "engine/display.h"
#include "engine/message_pump.h"
#include "engine/window_main.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/window.h"

u16 g_inputKeys = 0;
u16 g_numpadKeys = 0;
i32 g_mouseX = 0, g_mouseY = 0;
u8 g_mouseSwapped = 0;

namespace {

bool IsActive() { return (g_mainWindow.state & CWindMain::kActive) != 0; }

// The end time of a wait, or false when it overflows or is not after now.
bool WaitEnd(u32 milliseconds, u32* end) {
  const u32 now = plat::NowMs();
  *end = now + milliseconds;
  // A wait whose end wraps past the 32-bit clock fails the end > now test, so it returns at once
  // instead of never ending.
  return milliseconds != 0 && *end > now;
}

}  // namespace

void PollInput() {
  CWindMain& w = g_mainWindow;
  g_inputKeys = w.controlKeys;
  g_numpadKeys = w.numpadKeys;

  i32 x = 0, y = 0;
  if (w.window) plat::GetCursorClientPos(&x, &y);

  if (w.flags & CWind::kLeftHeld) g_inputKeys |= kInLeft;
  if (w.flags & CWind::kRightHeld) g_inputKeys |= kInRight;
  const int primary = g_mouseSwapped ? plat::kKeyRButton : plat::kKeyLButton;
  // The held bit is dropped once the primary button, chosen by the swap setting, is no longer
  // down. A latched click below sets it again.
  if (plat::QueryAsyncKey(primary) == 0) g_inputKeys &= static_cast<u16>(~kInLeft);

  // A latched click wins over the live cursor and brings its own position; the left latch is
  // checked first.
  if (w.state & CWindMain::kLeftLatched) {
    g_inputKeys |= kInLeft;
    x = w.leftClickX;
    y = w.leftClickY;
  } else if (w.state & CWindMain::kRightLatched) {
    g_inputKeys |= kInRight;
    x = w.rightClickX;
    y = w.rightClickY;
  }

  float z = w.display.scale;
  if (z == 0.0f) z = 1.0f;
  // Clamps in window pixels, then scales down, with a zero scale read as 1: at scale 2, x is held
  // to 0..1279 and maps to 0..639.
  const i32 maxX = static_cast<i32>(640 * z) - 1;
  const i32 maxY = static_cast<i32>(480 * z) - 1;
  if (x < 0) x = 0;
  if (x > maxX) x = maxX;
  if (y < 0) y = 0;
  if (y > maxY) y = maxY;
  g_mouseX = static_cast<i32>(x / z);
  g_mouseY = static_cast<i32>(y / z);
}

void ConsumeClickLatches() {
  g_mainWindow.state &= ~(CWindMain::kLeftLatched | CWindMain::kRightLatched);
}

void ResetInput() {
  g_mainWindow.ResetInputState();
  g_inputKeys = 0;
  g_numpadKeys = 0;
}

int WaitMs(u32 milliseconds) {
  u32 end = 0;
  if (!WaitEnd(milliseconds, &end)) return 0;
  while (plat::NowMs() < end) {
    plat::SleepMs(1);
    if (PumpMessages() == -1) return -1;
    PollInput();
    ConsumeClickLatches();
    // The right button alone ends the wait early. Latches are cleared on every pass, so a click
    // made during the wait does not reach the next frame.
    if (g_inputKeys == kInRight) return 0;
  }
  return 0;
}

int WaitMsRunningGlobalKeys(u32 milliseconds) {
  u32 end = 0;
  if (!WaitEnd(milliseconds, &end)) return 0;
  while (plat::NowMs() < end) {
    plat::SleepMs(1);
    if (PumpMessages() == -1) return -1;
    g_inputKeys = g_mainWindow.controlKeys;
    HandleGlobalHotkeys(0);
  }
  return 0;
}

int WaitMsOrKey(u32 milliseconds) {
  u32 end = 0;
  if (!WaitEnd(milliseconds, &end)) return 0;
  CWindMain& w = g_mainWindow;
  // Cleared first, so only keys pressed during the wait end it. Ctrl alone does not end it; a held
  // mouse button or F1 alone does.
  w.controlKeys = 0;
  while (plat::NowMs() < end) {
    plat::SleepMs(1);
    if (PumpMessages() == -1) return -1;
    if ((w.controlKeys & ~kInCtrl) != 0) return 0;
    if (w.flags & (CWind::kLeftHeld | CWind::kRightHeld)) return 0;
    if (w.functionKeys == 1) return 0;
    g_inputKeys = w.controlKeys;
    HandleGlobalHotkeys(0);
  }
  return 0;
}

u16 GetAsyncKey(int key) { return plat::QueryAsyncKey(key); }

u16 GetKeyStateIfActive(int key) { return IsActive() ? plat::QueryAsyncKey(key) : 0; }

int BackspacePressed() { return IsActive() && g_mainWindow.backspaceKey ? 1 : 0; }

int GetDigitKey(u16 mask) {
  int digit = -1;
  for (int d = 0; d <= 9; ++d) {
    const bool pad = plat::QueryAsyncKey(plat::kKeyNumpad0 + d) != 0;
    const bool top = (plat::QueryAsyncKey(plat::kKey0 + d) & mask) != 0;
    // All ten digits are scanned, so the highest held digit wins, with -1 when none is held.
    // Keypad digits count whatever the mask is.
    if (pad || top) digit = d;
  }
  return digit;
}

int GetDigitKeyIfActive(u16 mask) { return IsActive() ? GetDigitKey(mask) : 0; }

int GetFunctionKeyNumber() {
  if (!IsActive()) return 0;
  const u16 keys = g_mainWindow.functionKeys;
  // Only a single function key counts, with 0 for none or several; bit i gives F(i+1).
  if (keys == 0 || (keys & (keys - 1)) != 0) return 0;
  for (int i = 0; i < 12; ++i) {
    if (keys == (1u << i)) return i + 1;
  }
  return 0;
}

void FlushKeyStates() { plat::FlushAsyncKeys(); }

u16 NumpadKeyBit(int key) {
  using namespace plat;
  // The cursor block shares the bit of the keypad digit on the same key, e.g. Left gives 0x010,
  // the bit of digit 4.
  if (key >= kKeyNumpad0 && key <= kKeyNumpad0 + 9) return static_cast<u16>(1u << (key - kKeyNumpad0));
  switch (key) {
    case kKeyInsert: return 0x001;
    case kKeyEnd: return 0x002;
    case kKeyDown: return 0x004;
    case kKeyPageDown: return 0x008;
    case kKeyLeft: return 0x010;
    case kKeyRight: return 0x040;
    case kKeyHome: return 0x080;
    case kKeyUp: return 0x100;
    case kKeyPageUp: return 0x200;
    default: return 0;
  }
}

u16 ControlKeyBit(int key) {
  using namespace plat;
  switch (key) {
    case kKeyShift: return kInShift;
    case kKeySpace: return kInSpace;
    case kKeyEnter: return kInEnter;
    case kKeyEsc: return kInEsc;
    case kKeyTab: return kInTab;
    case kKeyCtrl: return kInCtrl;
    default: return 0;
  }
}

u16 FunctionKeyBit(int key) {
  if (key >= plat::kKeyF1 && key <= plat::kKeyF12) return static_cast<u16>(1u << (key - plat::kKeyF1));
  return 0;
}
