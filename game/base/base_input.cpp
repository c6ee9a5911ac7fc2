// The base scene's input task: clicks and keys become commands of the menu bar, right clicks step
// back out of the lists.
#include "engine/buttons.h"
#include "engine/input.h"
#include "engine/message_dialog.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "engine/window_main.h"
#include "game/base/base_buttons.h"
#include "game/base/base_scene.h"
#include "game/base/help_widgets.h"
#include "game/base/list_modes.h"
#include "game/base/list_window.h"
#include "game/base/menu_bar.h"
#include "game/state/armoury.h"
#include "game/state/records.h"
#if TOOLS_EDITION
#include "game/base/rare_weapon_dialog.h"
#endif

namespace {

constexpr u16 kExchangeCommand = LIST_EXCHANGE + 26;

bool InPhaseIndicator(i32 x, i32 y) { return x >= 230 && x < 230 + 187 && y >= 22 && y < 22 + 19; }

bool IsRowButton(u16 id) { return id >= kFirstRowButton && id <= kLastRowButton; }

// Shows the exchange's unit list again for the armoury place picked.
int ShowExchangeUnits() {
  const i32 n = BuildListForMode(1);
  if (n == -1) return -1;
  return ShowListPage(n);
}

// Back to the exchange's first list.
int BackToArmoury() {
  g_listWindow.step = 0;
  return HandleMenuCommand(kExchangeCommand, 1, 0);
}

// A right click (or Shift) on a unit detail page: back to the list it came from.
int LeaveDetailPage() {
  ListWindowState& w = g_listWindow;
  PlaySe(16, 0);
  ResetInput();
  w.step = 0;
  if (w.listMode == LIST_EXCHANGE) {
    w.step = 1;
    w.pick = w.savedPick;
    return ShowExchangeUnits();
  }
  return HandleMenuCommand(static_cast<u16>(26 + w.listMode), 1, w.page);
}

// A right click in the second list of a two-step command.
int LeaveSecondList(u16 pointed) {
  ListWindowState& w = g_listWindow;
  PlaySe(16, 0);
  ResetInput();
  if (w.listMode == LIST_EXCHANGE) {
    if (g_armoury[w.pick].name[0] != 0) return BackToArmoury();
    // Taking weapons off: a unit row shows that unit; off the rows the armoury list comes back.
    if (IsRowButton(pointed)) {
      w.savedPick = w.pick;
      return ClickRosterRow(pointed - kFirstRowButton);
    }
    if (CountArmoury() == 0) return 0;
    CompactArmoury();
    return BackToArmoury();
  }
  if (w.listMode == LIST_CREST_TRAINING) {
    w.step = 0;
    return HandleMenuCommand(kCrestCommand, 1, 0);
  }
  return 0;
}

// The take-off choice of the exchange: an empty weapon picked for every unit that carries one.
int StartTakeOff() {
  ListWindowState& w = g_listWindow;
  const i32 count = CountArmoury();
  if (count >= kArmouryPlaces) {
    if (ShowMessageDialogF("%s", Cp932("武器のストックが多すぎて、装備の交換を行えません").c_str()) == -1) return -1;
    PlaySe(2, 0);
    return 0;
  }
  if (CountArmedUnits() == 0) {
    PlaySe(2, 0);
    return 0;
  }
  w.pick = static_cast<u8>(count);
  g_armoury[count] = WeaponRecord{};
  w.step = 1;
  w.page = 0;
  w.columnSet = 2;
  return ShowExchangeUnits();
}

// A right click in a first list.
int RightClickFirstList(u16 pointed) {
  const ListWindowState& w = g_listWindow;
  const bool onRow = IsRowButton(pointed);
  if (w.listMode == LIST_FORMATION) return RightClickFormation(onRow ? 1 : 0, pointed - kFirstRowButton);
  if (w.listMode == LIST_EXCHANGE) return StartTakeOff();
  if (onRow) {
    if (w.listMode == LIST_ROSTER) return HandleMenuCommand(pointed, 0, 0);
    if (w.listMode == LIST_DISMISS || w.listMode == LIST_TEAM) return ClickRosterRow(pointed - kFirstRowButton);
  }
  if (g_progress.phase == 3) {
    PlaySe(16, 0);
    CloseListWindow();
  } else {
    PlaySe(2, 0);
  }
  return 0;
}

int StepBack(u16 keys, u16 pointed) {
  const ListWindowState& w = g_listWindow;
  int answer = 0;
  if (w.step == 2) {
    answer = LeaveDetailPage();
  } else if (w.step == 1) {
    answer = LeaveSecondList(pointed);
  } else if (keys == kInRight) {
    answer = RightClickFirstList(pointed);
  }
  if (answer == -1) return -1;
  ResetInput();
  return answer;
}

}  // namespace

i32 HandleBaseSceneInput(i32) {
#if TOOLS_EDITION
  if (g_inputKeys == kInCtrl && (GetKeyStateIfActive('I') & 0x8000) != 0) {
    g_rareWeaponCount = 20;
    PlaySe(0, 0);
    if (ShowRareWeaponDialog() == -1) return -1;
    ResetInput();
    PlaySe(1, 0);
    return 0;
  }
#endif
  const u16 clicked = g_buttons.ClickedId();
  if (clicked != 0) return HandleMenuCommand(clicked, 0, 0);

  u16 keys = g_inputKeys;
  if (g_listWindow.step == 2 && ((g_mainWindow.flags & CWind::kLeftUpSeen) != 0 || keys == kInEnter)) keys = kInRight;
  const u16 pointed = g_buttons.pointedId;

  if (keys == kInRight || keys == kInShift) return StepBack(keys, pointed);
  if (keys == kInTab) return HandleMenuCommand(kRecordsButton, 0, 0);
  if (keys == kInEsc) return HandleMenuCommand(kSystemButton, 0, 0);
  if ((keys & kInLeft) == 0) {
    const u16 id = TranslateMenuKey();
    if (id == 0) return 0;
    ResetInput();
    return HandleMenuCommand(id, 0, 0);
  }
  if ((g_progress.phase == 1 || g_progress.phase == 2) && InPhaseIndicator(g_mouseX, g_mouseY)) {
    PlaySe(16, 0);
    const int ended = EndPhase(kEndPhaseCommand);
    ResetInput();
    return ended == -1 ? -1 : 0;
  }
  const i32 place = HitTestMapPlace(0);
  if (place == 0) return 0;
  ResetInput();
  return HandleMenuCommand(static_cast<u16>(place + 37), 0, 0);
}
