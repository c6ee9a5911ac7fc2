// The keyboard of the base: function keys choose rows, arrows and the wheel turn pages and walk the
// menu bar, Space and Enter step through the column tabs.
#include "engine/buttons.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/window_main.h"
#include "game/base/base_scene.h"
#include "game/base/menu_bar.h"
#include "game/base/menu_table.h"

namespace {

constexpr u8 kEndOfPhaseEntry = LIST_END_OF_PHASE - 1;
constexpr int kNoEndOfPhasePosition = 3;

// The frame tick before which a held function key does not choose a row again.
u32 g_functionKeyDeadline = 0;

u16 FunctionKeyRow() {
  if (g_functionKeyDeadline > g_frameTicks) return 0;
  const int n = GetFunctionKeyNumber();
  if (n < 1 || !g_buttons.Find(static_cast<u16>(42 + n))) return 0;
  g_functionKeyDeadline = g_frameTicks + 8;
  return static_cast<u16>(42 + n);
}

// The position in the menu row that the arrows move from: the one last chosen by key while no list
// is open, else the open list's command; -1 when neither is in the row.
int CurrentPosition(const u8* row) {
  const ListWindowState& w = g_listWindow;
  if (w.keyboardPosition != 255 && w.listMode == LIST_NONE) return w.keyboardPosition;
  if (w.listMode == LIST_NONE) return -1;
  return FindMenuEntry(row, static_cast<u8>(w.listMode - 1));
}

int LastPosition(const u8* row) {
  int p = 0;
  while (p + 1 < kMenuEntries && row[p + 1] != kMenuEnd) ++p;
  return p;
}

}  // namespace

u16 TranslateMenuKey() {
  CWindMain& window = g_mainWindow;
  const bool up = (g_numpadKeys & kNumpadUp) != 0;
  const bool down = (g_numpadKeys & kNumpadDown) != 0;
  const bool left = (g_numpadKeys & kNumpadLeft) != 0;
  const bool right = (g_numpadKeys & kNumpadRight) != 0;
  const bool confirm = (g_inputKeys & (kInSpace | kInEnter)) != 0;
  if (!up && !down && !left && !right && !confirm && window.wheelCount == 0) return FunctionKeyRow();

  if (left || window.wheelCount > 0) {
    window.wheelCount = 0;
    if (g_buttons.Find(24)) return 24;
  }
  if (right || window.wheelCount < 0) {
    window.wheelCount = 0;
    if (g_buttons.Find(25)) return 25;
  }

  const u8* row = MenuRow(g_listWindow.menu);
  if (row && (up || down)) {
    int p = CurrentPosition(row);
    if (up) {
      --p;
      // Above the first command: end of phase; in a menu without it position 3, or the last
      // command when the menu is shorter.
      if (p < 0) {
        p = FindMenuEntry(row, kEndOfPhaseEntry);
        if (p < 0) p = row[kNoEndOfPhasePosition] != kMenuEnd ? kNoEndOfPhasePosition : LastPosition(row);
      }
    } else {
      p = (p + 1 < kMenuEntries && row[p + 1] != kMenuEnd) ? p + 1 : 0;
    }
    g_listWindow.keyboardPosition = static_cast<u8>(p);
    return static_cast<u16>(row[p] + 27);
  }

  if (confirm && g_buttons.Find(21)) return static_cast<u16>(21 + (g_listWindow.columnSet + 1) % 3);
  return 0;
}
