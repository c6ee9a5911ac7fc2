// The turn's three phases: the phase banners with the auto-save, ending a phase, and the check that
// makes the player sell the armoury down to its 36 places first.
#include <cstring>

#include "engine/buttons.h"
#include "engine/input.h"
#include "engine/message_window.h"
#include "engine/display.h"
#include "engine/sound.h"
#include "engine/surface.h"
#include "engine/task_list.h"
#include "engine/text_draw.h"
#include "engine/transition.h"
#include "game/base/base_scene.h"
#include "game/scene/back_buffer.h"
#include "game/base/help_widgets.h"
#include "game/base/list_modes.h"
#include "game/base/menu_bar.h"
#include "game/state/company_counts.h"
#include "game/state/records.h"
#include "game/state/save_game.h"

namespace {

constexpr u16 kOverflowMessage = 21;
constexpr u16 kEndPhaseMessage = 10;
constexpr i32 kBannerBackdrop = 11;
constexpr u16 kSellCommand = LIST_SELL + 26;
constexpr u16 kTeamCommand = LIST_TEAM + 26;

// The weapons beyond the armoury's limit, shown by the overflow warning.
i32 g_armouryExcess = 0;

}  // namespace

int CheckArmouryOverflow(i32 se) {
  if (g_progress.phase != 1) return 0;
  const i32 count = CountArmouryWeapons();
  if (count <= kArmouryKeep) return 0;
  g_armouryExcess = count - kArmouryKeep;
  PlaySe(se, 0);
  if (ShowMessageWindowModal(100, kOverflowMessage, kMessageOk, 0, -1, DrawArmouryExcess) == -1) return -1;
  if (HandleMenuCommand(kSellCommand, 1, 0) == -1) return -1;
  return 1;
}

i32 DrawArmouryExcess(i32) {
  DrawNumber(g_screen, 210, 144, g_armouryExcess, 2, 1, 0);
  return 0;
}

int StartPhase() {
  ResetListWindowState();
  ResetInput();
  g_progress.totalForce = SumPlayerForce();
  DrawHeaderBar(g_backBuffer, g_backBuffer, 0);
  if (ShowPhaseBanner(g_progress.phase + 12) == -1) return -1;
  if (OpenMenuBar(0) == -1) return -1;
  if (g_progress.phase == 2) return HandleMenuCommand(kTeamCommand, 1, 0) == -1 ? -1 : 0;
  if (g_progress.phase == 3 && g_progress.turn == 1) return ShowTutorial(4) == -1 ? -1 : 0;
  return 0;
}

int EndPhase(u16 button) {
  CloseListWindow();
  g_buttons.SetState(button, kButtonPressed);
  DrawBaseOverlays(g_screen, 0);
  const int warned = CheckArmouryOverflow(18);
  if (warned != 0) return warned == -1 ? -1 : 0;
  const int answer = ShowMessageWindowModal(100, kEndPhaseMessage, kMessageYesNo, 0, 3, nullptr);
  if (answer == -1) return -1;
  if (answer != kAnswerYes) {
    CloseListWindow();
    return 0;
  }
  ++g_progress.phase;
  return StartPhase() == -1 ? -1 : 1;
}

int ShowPhaseBanner(i32 banner) {
  PlaySe(9, 0);
  g_tasks.Suspend(kTaskCursor);
  DrawHeaderBar(g_backBuffer, g_backBuffer, -1);
  g_sceneImage.DrawClipped(g_backBuffer, g_backBuffer, 0, 0, kBannerBackdrop);
  g_sceneImage.DrawClipped(g_backBuffer, g_backBuffer, 0, 0, banner);
  if (RunTransition(g_backBuffer, kTransDissolve, nullptr, 40) == -1) return -1;
  ShowBackBuffer();
  if (PresentFrame(1) == -1) return -1;
  // Every banner but the arrival saves the game; a failed write has shown its message and the
  // game goes on, only a lack of memory stops it.
  if (banner != kArrivalBanner && SaveGame(g_progress.slot) == -1) return -1;
  ResetInput();
  if (WaitMsOrKey(2000) == -1) return -1;
  PlaySe(17, 0);
  i32 overlay = 0;
  if (banner == kArrivalBanner) overlay = g_sceneHandover.entryCode == ENTRY_FROM_BATTLE ? 2 : -1;
  DrawHeaderBar(g_backBuffer, g_backBuffer, overlay);
  if (RunTransition(g_backBuffer, kTransDissolve, nullptr, 60) == -1) return -1;
  g_tasks.Resume(kTaskCursor);
  return 0;
}
