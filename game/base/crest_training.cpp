// Crest training: one of the six crests picked first, then the unit that takes it (or fuses it with
// the crest it has) for 150 gold.
#include "engine/cursor.h"
#include "engine/message_window.h"
#include "engine/sound.h"
#include "game/base/base_scene.h"
#include "game/base/base_sounds.h"
#include "game/base/help_widgets.h"
#include "game/base/list_modes.h"
#include "game/base/list_window.h"
#include "game/base/menu_bar.h"
#include "game/state/crests.h"
#include "game/state/records.h"

namespace {

// The confirmation asked when no unit can take the picked crest; the remaining constants are the
// help pages, the list title and the sound used by the sale.
constexpr u16 kTakeCrestQuestion = 8;
constexpr u16 kFuseCrestQuestion = 9;
constexpr u16 kNoTakerMessage = 16;
constexpr i32 kHelpCrestTaken = 40;
constexpr i32 kHelpCrestFused = 41;
constexpr u32 kCrestTitle = 7;
constexpr int kSeTrained = 10;

// Step 0 of the sale. Rows 6 to 11 pick nothing. The crest is stored as row + 1 in pick (row 2
// gives pick 3), and that value is later passed to TrainCrest. savedPick is written before the
// gold check, so a refused pick is still remembered.
int PickCrest(i32 row) {
  ListWindowState& w = g_listWindow;
  if (row >= 6) return 0;
  w.savedPick = static_cast<u8>(row);
  if (g_progress.gold < kCrestTrainingPrice) return RefuseWithNotice(kNotEnoughGold, kCrestTitle);
  PlaySe(kSeQuestion, 0);
  w.pick = static_cast<u8>(row + 1);
  w.step = 1;
  w.page = 0;
  w.columnSet = 0;
  // Lists the units for step 1. -1 is a failure, and a positive count shows the first page. A
  // count of 0 means no unit can take the crest: the notice is shown and the screen drops back to
  // step 0.
  const i32 n = BuildListForMode(0);
  if (n == -1) return -1;
  if (n > 0) return ShowListPage(n) == -1 ? -1 : 0;
  if (AskConfirmation(kNoTakerMessage, 1, kSeRefusal) == -1) return -1;
  PlaySe(kSeDecline, 0);
  w.step = 0;
  RedrawListScreen(kCrestTitle, 0);
  return 0;
}

int TrainUnit(i32 row) {
  ListWindowState& w = g_listWindow;
  // Rows index the sorted list twelve to a page: row 3 on page 1 is entry 15.
  UnitRecord* unit = SortedListUnit(12 * w.page + row);
  if (unit == nullptr || unit->name[0] == 0) return 0;
  const u32 title = static_cast<u32>(w.columnSet + 1);
  PlaySe(kSeQuestion, 0);
  RedrawCursor(g_screen);
  // A unit with crest 0 is asked whether to take the crest. Any other unit is asked whether to
  // fuse it.
  const u16 question = unit->crest == 0 ? kTakeCrestQuestion : kFuseCrestQuestion;
  const int answer = ShowMessageWindowModal(kMessageY, question, kMessageYesNo, 0, -1, nullptr);
  if (answer == -1) return -1;
  // The gold is checked again: the price must never take it below zero.
  if (answer != kAnswerYes || g_progress.gold < kCrestTrainingPrice) {
    RedrawListScreen(title, 1);
    return 0;
  }
  g_progress.gold -= kCrestTrainingPrice;
  PlaySe(kSeTrained, 0);
  // A nonzero answer from TrainCrest means the crests were fused, and it chooses which help page
  // follows.
  const int fused = TrainCrest(unit, w.pick);
  RedrawListScreen(title, 1);
  ShowTrainedCrest(unit->crest);
  if (ShowBaseHelp(fused != 0 ? kHelpCrestFused : kHelpCrestTaken) == -1) return -1;
  // The window goes back to step 0 with no list mode before the crest command runs again. Its
  // answer becomes this one's.
  w.step = 0;
  w.listMode = LIST_NONE;
  w.columnSet = 0;
  return HandleMenuCommand(kCrestCommand, 1, 0);
}

}  // namespace

// Rows outside 0..11 are ignored. The window's step decides whether the row picks a crest or names
// the unit that takes it.
int BuyCrestTraining(i32 row) {
  if (row < 0 || row >= 12) return 0;
  return g_listWindow.step == 0 ? PickCrest(row) : TrainUnit(row);
}
