// Game I keeps the shop, the sell list and the crest training shut in the first turns of the
// recruiting phase, and the ranking in the first turns of the free phase; the menu bar marks them.
#if KESTREL_GAME == 1
#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/input.h"
#include "engine/message_window.h"
#include "engine/surface.h"
#include "game/base/base_scene.h"
#include "game/base/menu_bar.h"
#include "game/base/menu_table.h"
#include "game/base/town_game1.h"
#include "game/state/records.h"

namespace {

constexpr u16 kLockedMessage = 20;
constexpr i32 kLockMarkFrame = 202;
constexpr u8 kShadowColour = 41;

struct TurnLock {
  u8 mode;
  u8 phase;
  u16 lastLockedTurn;
};

constexpr TurnLock kTurnLocks[] = {
    {LIST_SHOP, 1, 2},
    {LIST_SELL, 1, 2},
    {LIST_CREST_TRAINING, 1, 4},
    {LIST_RANKING, 3, 9},
};

}  // namespace

bool IsListModeLocked(u8 mode, u8 phase, u16 turn) {
  for (const TurnLock& lock : kTurnLocks) {
    if (lock.mode == mode && lock.phase == phase && turn <= lock.lastLockedTurn) return true;
  }
  return false;
}

int RefuseLockedCommand() {
  HideColumnTabs();
  g_buttons.ResetHot();
  DrawHeaderBar(g_screen, g_screen, 0);
  DrawBaseOverlays(g_screen, 2);
  if (ShowMessageWindowModal(100, kLockedMessage, kMessageOk, 0, -1, nullptr) == -1) return -1;
  CloseListWindow();
  ResetInput();
  return 0;
}

void DrawMenuHintMark(const SurfaceDesc& surface, i32 x, i32 row, int highlight) {
  if (highlight) {
    CheckerRect(surface, x, 55 + 29 * row, 87, 26, kShadowColour);
  } else {
    g_sceneImage.DrawClipped(surface, surface, x, 53 + 29 * row, kLockMarkFrame);
  }
}

void DrawLockMarks(const SurfaceDesc& surface, int highlight) {
  const u8* row = MenuRow(g_listWindow.menu);
  if (!row) return;
  for (i32 p = 0; p < kMenuEntries && row[p] != kMenuEnd; ++p) {
    if (IsListModeLocked(static_cast<u8>(row[p] + 1), g_progress.phase, g_progress.turn)) {
      DrawMenuHintMark(surface, 0, p, highlight);
    }
  }
}
#endif
