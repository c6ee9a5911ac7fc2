// The command dispatcher of the base: every click, key and programmatic switch of the list window
// passes through HandleMenuCommand, which opens the list of a command or acts at once.
#include <cstring>

#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/cursor.h"
#include "engine/dialogs.h"
#include "engine/input.h"
#include "engine/message_window.h"
#include "engine/sound.h"
#include "game/base/base_buttons.h"
#include "game/base/base_scene.h"
#include "game/scene/back_buffer.h"
#include "game/base/help_widgets.h"
#include "game/base/list_modes.h"
#include "game/base/list_window.h"
#include "game/base/map_abilities.h"
#include "game/base/menu_bar.h"
#if KESTREL_GAME == 1
#include "game/base/town_game1.h"
#endif
#include "game/state/armoury.h"
#include "game/state/company_counts.h"
#include "game/state/records.h"

namespace {

constexpr u16 kNewPlaceMessage = 23;
constexpr u16 kUnarmedMessage = 25;

// Whether the player has agreed to visit dungeons 1 and 2 in this run of the program.
u8 g_dungeonVisited[2] = {0, 0};

// Closes the list after a declined question; 0.
int DeclineAndClose() {
  PlaySe(1, 0);
  CloseListWindow();
  ResetInput();
  return 0;
}

// The first visit of a new dungeon asks first in the early turns. 1 go on, 0 declined, -1.
int ConfirmNewDungeon(int index, u16 lastTurnAsked) {
  // The question is asked only up to lastTurnAsked and only until it is agreed to once: dungeon 1
  // asks while the turn is at most 1, dungeon 2 while it is at most 2.
  if (g_progress.turn > lastTurnAsked || g_dungeonVisited[index]) return 1;
  RedrawCursor(g_screen);
  const int answer = ShowMessageWindowModal(100, kNewPlaceMessage, kMessageYesNo, 0, 3, nullptr);
  if (answer == -1) return -1;
  if (answer != kAnswerYes) return DeclineAndClose();
  // Once agreed, the question is not asked again.
  g_dungeonVisited[index] = 1;
  DrawHeaderBar(g_backBuffer, g_backBuffer, 1);
  return 1;
}

// The equipment exchange's first list; with an empty armoury it goes straight to the units, with
// an empty weapon picked (taking weapons off).
i32 OpenExchange() {
  ListWindowState& w = g_listWindow;
  // Later steps of the exchange are rebuilt by BuildListForMode.
  if (w.step != 0) return BuildListForMode(0);
  SortArmouryByPrice();
  DrawListFrame(g_backBuffer, 6, 1, 0);
  const i32 n = CountArmoury();
  if (n != 0) return n;
  w.pick = 0;
  w.step = 1;
  w.page = 0;
  w.columnSet = 2;
  // Pick 0 now points at a zeroed entry; column set 2 and step 1 open the unit list unfiltered.
  std::memset(&g_armoury[0], 0, sizeof g_armoury[0]);
  return BuildListForMode(1);
}

// Outputs go through the pointers: setting again asks HandleMenuCommand to run its loop once more
// with the formation command.
int AutoOrganise(u16* id, int* silent, i32* page, bool* again) {
  const int r = AutoOrganiseTeam(g_playerTeam);
  if (r == -1) return -1;
  // Any answer but 1 ends the command with nothing more.
  if (r != 1) return 0;
  // From turn 4 on, organising does not offer to end the phase.
  if (g_progress.turn >= 4) {
    ResetInput();
    return 0;
  }
  const int ended = EndPhase(kEndPhaseCommand);
  if (ended == -1) return -1;
  ResetInput();
  if (ended == 0) {
    // Declined: the formation screen follows.
    *id = kFormationCommand;
    *silent = 0;
    *page = 0;
    *again = true;
  }
  return 0;
}

int EndOfPhaseCommand(u16 id) {
  // In phase 2, an unarmed member of the player's team brings up a warning question before the
  // phase ends.
  if (g_progress.phase == 2 && TeamHasUnarmedMember(g_playerTeam)) {
    PlaySe(18, 0);
    RedrawCursor(g_screen);
    const int answer = ShowMessageWindowModal(100, kUnarmedMessage, kMessageYesNo, 0, 3, nullptr);
    if (answer == -1) return -1;
    if (answer != kAnswerYes) return DeclineAndClose();
  }
  if (EndPhase(id) == -1) return -1;
  ResetInput();
  return 0;
}

}  // namespace

// Records, system, row and grid clicks answer at once; commands, tabs and page buttons go through
// the loop, which runs twice only when auto-organise hands over to the formation screen.
int HandleMenuCommand(u16 buttonId, int silent, i32 page) {
  ListWindowState& w = g_listWindow;
  u16 id = buttonId;
  if (id == kRecordsButton) return ShowRecordsScreen() == -1 ? -1 : 0;
  if (id == kSystemButton) {
    const int r = RunSystemDialog();
    if (r == -1) return -1;
    if (r == 1) {
      CloseListWindow();
      RedrawHeaderBar(g_backBuffer, 1);
    }
    ResetInput();
    g_buttons.SetNodeState(g_buttons.Find(kSystemButton), kButtonNormal);
    return 0;
  }
  if (id >= kFirstRowButton && id <= kLastRowButton) return DispatchListRowAction(id - kFirstRowButton);
  if (id >= kFirstGridCell && id <= kLastGridCell) return ClickFormationCell(id - kFirstGridCell);

  for (bool again = true; again;) {
    again = false;
    if (id >= kFirstCommand && id <= kLastCommand) {
      // A command's list mode is its id less 26; the lines below disable command listMode + 26 to
      // mark it chosen.
      const u8 mode = static_cast<u8>(id - 26);
      if (w.listMode == LIST_EXCHANGE && mode != LIST_EXCHANGE) LeaveEquipmentExchange();
      // Reopening the same mode keeps its step; a new mode starts at step 0.
      if (mode != w.listMode) w.step = 0;
      w.listMode = mode;
    }
    if (id >= kFirstTab && id <= kLastTab) {
      w.columnSet = static_cast<u8>(id - kFirstTab);
      // A tab keeps the page being shown instead of the page passed in.
      page = w.page;
    }
    g_buttons.ResetHot();
    ResetCommandButtons();
    if (!silent) PlaySe(16, 0);

    bool noId = false;
    if (id == kPageBack) {
      if (w.page > 0) --w.page;
      // Page buttons change the page relative to the current one and are not marked chosen below.
      noId = true;
    } else if (id == kPageForward) {
      ++w.page;
      noId = true;
    } else {
      // Clamped to the byte's range: page 300 becomes 255, and ShowListPage then steps back to the
      // last page that has entries.
      w.page = static_cast<u8>(page < 0 ? 0 : page > 255 ? 255 : page);
    }

    HideColumnTabs();
    HidePageButtons();
    RemoveFormationButtons();
    // The end-of-phase command draws the header with 0, every other command with 1.
    DrawHeaderBar(g_backBuffer, g_backBuffer, id == kEndPhaseCommand ? 0 : 1);

#if KESTREL_GAME == 1
    if (IsListModeLocked(w.listMode, g_progress.phase, g_progress.turn)) return RefuseLockedCommand();
#endif
    i32 n = 0;
    switch (w.listMode) {
      case LIST_ROSTER:
      case LIST_DISMISS:
        n = BuildListForMode(0);
        break;
      case LIST_HIRE:
        DrawListFrame(g_backBuffer, 4, 0, 0);
        n = CountRecruits();
        break;
      case LIST_SHOP:
        DrawListFrame(g_backBuffer, 5, 0, 0);
        n = CountShopWeapons();
        break;
      case LIST_SELL:
        SortArmouryByPrice();
        DrawListFrame(g_backBuffer, 5, 1, 0);
        n = CountArmoury();
        break;
      case LIST_EXCHANGE:
        n = OpenExchange();
        break;
      case LIST_CREST_TRAINING:
        if (w.step != 0) {
          n = BuildListForMode(0);
        } else {
          DrawListFrame(g_backBuffer, 7, 0, 0);
          // The first step of crest training lists a fixed six rows.
          n = 6;
        }
        break;
      case LIST_TEAM:
        RefreshMapAbilities();
        n = BuildListForMode(0);
        break;
      case LIST_FORMATION:
        RefreshMapAbilities();
        n = OpenFormation();
        break;
      case LIST_AUTO_ORGANISE: {
        const int r = AutoOrganise(&id, &silent, &page, &again);
        if (r == -1) return -1;
        if (!again) return 0;
        // The continue applies to the for loop, which runs again because again is set.
        continue;
      }
      case LIST_RANKING:
        DrawListFrame(g_backBuffer, 10, 0, 0);
        n = CountRankingRows();
        break;
      case LIST_DUNGEON_0:
        DrawListFrame(g_backBuffer, 9, 1, 0);
        n = CountStartFloors(0);
        break;
      case LIST_DUNGEON_1:
      case LIST_DUNGEON_2: {
        const int index = w.listMode - LIST_DUNGEON_1;
        const int go = ConfirmNewDungeon(index, w.listMode == LIST_DUNGEON_1 ? 1 : 2);
        // Answers 0 after a declined question, which has closed the list, or -1.
        if (go != 1) return go;
        DrawListFrame(g_backBuffer, 9, 1, 0);
        // The start-floor count is indexed by the list, so LIST_DUNGEON_1 uses 1 and
        // LIST_DUNGEON_2 uses 2, while g_dungeonVisited uses 0 and 1.
        n = CountStartFloors(index + 1);
        break;
      }
      case LIST_CAVE: {
        HideColumnTabs();
        g_buttons.ResetHot();
        DrawHeaderBar(g_screen, g_screen, 0);
        DrawBaseOverlays(g_screen, 2);
        const int r = EnterCave(0);
        // EnterCave's nonzero answers go straight to the caller; 0 closes the list.
        if (r != 0) return r;
        CloseListWindow();
        ResetInput();
        return 0;
      }
      case LIST_END_OF_PHASE:
        return EndOfPhaseCommand(id);
      default:
        n = 0;
        break;
    }
    if (n == -1) return -1;

    // Disabled marks the chosen command or tab; DrawMenuBar gives a disabled command the blinking
    // bar.
    if (!noId) g_buttons.SetState(id, kButtonDisabled);
    if (w.listMode != LIST_NONE) g_buttons.SetState(static_cast<u16>(w.listMode + 26), kButtonDisabled);
    return ShowListPage(n) == -1 ? -1 : 0;
  }
  return 0;
}

int AskConfirmation(u16 picture, u8 type, i32 se) {
  // A negative se plays no sound.
  if (se >= 0) PlaySe(se, 0);
  HideColumnTabs();
  g_buttons.ResetHot();
  // The command of the open list stays marked as chosen behind the question.
  g_buttons.SetState(static_cast<u16>(g_listWindow.listMode + 26), kButtonDisabled);
  DrawHeaderBar(g_screen, g_screen, 1);
  DrawBaseOverlays(g_screen, 1);
  // The answer is passed back unchanged, -1 included.
  return ShowMessageWindowModal(100, picture, type, 0, -1, nullptr);
}

int ShowBaseHelp(i32 picture) { return ShowHelpPicture(g_helpImage, picture, nullptr, 0); }

void ClearHelpPanel() {
  SurfaceDesc box;
  box.x = 112;
  box.y = 373;
  box.width = 488;
  box.height = 100;
  // Frame 0 is drawn into both the back buffer and the screen, so a later redraw from the back
  // buffer keeps the panel clear.
  g_sceneImage.DrawClipped(g_backBuffer, box, 0, 0, 0);
  g_sceneImage.DrawClipped(g_screen, box, 0, 0, 0);
}

void RedrawListScreen(u32 title, u8 pageFlag) {
  // The total FORCE is summed before the header is drawn.
  g_progress.totalForce = SumPlayerForce();
  DrawHeaderBar(g_backBuffer, g_backBuffer, 1);
  DrawListFrame(g_backBuffer, title, pageFlag, 0);
}

void RedrawHeaderBar(const SurfaceDesc& surface, int refreshTotal) {
  if (refreshTotal) g_progress.totalForce = SumPlayerForce();
  SurfaceDesc top = surface;
  top.height = 46;
  // Only the header's rows are drawn, so the open list keeps its page tab and the tab its label:
  // DrawHeaderBar, which starts a screen, would clear the page flag.
  const u8 pageFlag = g_listWindow.pageFlag;
  DrawHeaderBar(surface, top, 0);
  g_listWindow.pageFlag = pageFlag;
}
