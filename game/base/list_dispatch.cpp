// The list window's two tables over the 16 list modes: what draws a mode's rows and what a click on
// one of its rows does.
#include "engine/buttons.h"
#include "engine/input.h"
#include "engine/text_draw.h"
#include "game/base/base_scene.h"
#include "game/base/list_modes.h"
#include "game/base/list_window.h"

namespace {

using DrawRows = void (*)(const SurfaceDesc& surface);
using RowAction = int (*)(i32 row);

int NoRowAction(i32) { return 0; }

// Indexed by list mode - 1. Auto-organise and end of phase act at once and have no list.
const DrawRows kDrawRows[16] = {
    DrawUnitRows,  DrawRecruitRows,       DrawUnitRows, DrawShopRows,   DrawArmouryRows, DrawEquipRows,
    DrawCrestTrainingRows, DrawUnitRows,  DrawFormation, nullptr,       DrawRankingRows, DrawFloorRows,
    DrawFloorRows, DrawFloorRows,         DrawCaveRow,  nullptr,
};
const RowAction kRowActions[16] = {
    ClickRosterRow,   HireRecruit,       DismissUnit,       BuyWeapon,      SellWeapon,   ExchangeWeapon,
    BuyCrestTraining, ToggleTeamMember,  ClickFormationRow, NoRowAction,    ChallengeRival, EnterDungeon,
    EnterDungeon,     EnterDungeon,      EnterCave,         NoRowAction,
};

bool ModeHasList(u8 mode) { return mode >= 1 && mode <= 16; }

}  // namespace

void DrawListContents(const SurfaceDesc& surface) {
  const ListWindowState& w = g_listWindow;
  if (w.listSuspended || !ModeHasList(w.listMode)) return;
  if (w.step == 2) {
    DrawUnitDetail(surface, w.pick);
  } else if (kDrawRows[w.listMode - 1]) {
    kDrawRows[w.listMode - 1](surface);
  }
  if (w.listMode == LIST_FORMATION || w.keyboardPosition == 255) return;
  // The function keys that choose the rows, beside them.
  for (i32 i = 0; i < 12 && g_buttons.Find(static_cast<u16>(kFirstRowButton + i)); ++i) {
    const i32 y = 89 + 23 * i;
    const i32 x = DrawAsciiText(surface, 612, y, "F", 0);
    DrawNumber(surface, x, y, i + 1, 0, 0, 0);
  }
}

int DispatchListRowAction(i32 row) {
  const u8 mode = g_listWindow.listMode;
  if (!ModeHasList(mode)) return 0;
  const int answer = kRowActions[mode - 1](row);
  if (answer != -1) {
    g_buttons.ResetHot();
    ResetInput();
  }
  return answer;
}
