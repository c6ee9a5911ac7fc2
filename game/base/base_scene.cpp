// The base scene's entry task, its draw task and the list window's life.
#include "game/base/base_scene.h"

#include <cstring>
#include <string_view>

#include "engine/buttons.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/message_box.h"
#include "engine/score_list.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "engine/surface.h"
#include "engine/task_list.h"
#include "game/scene/back_buffer.h"
#include "game/base/help_widgets.h"
#include "game/base/list_modes.h"
#include "game/base/menu_bar.h"
#include "game/scene/scene_loading.h"
#include "game/scene/scene_services.h"
#include "game/scene/scene_tasks.h"
#if KESTREL_GAME == 1
#include "game/base/town_game1.h"
#endif
#include "game/state/company_counts.h"
#include "game/state/new_game.h"
#include "game/state/records.h"
#include "game/state/shop.h"

ListWindowState g_listWindow;

namespace {

constexpr u32 kSortedListEntries = 48;
constexpr u16 kBaseFrameInterval = 40;
constexpr u16 kRosterCommand = LIST_ROSTER + 26;
constexpr u16 kHireCommand = LIST_HIRE + 26;
constexpr i32 kFirstPhaseBanner = 13;

#if TOOLS_EDITION
// The instructions box shown after a game is loaded in the tools edition.
constexpr const char* kToolsCaption = "Kestrelmoor裏技ツールNew";
constexpr const char* kToolsInstructions =
    "＜操作方法＞\n※「人員一覧」を表示している画面で行ってください\n\n"
    "・レベルキャップ解放（FORCE MAXを解除）\n　'R' を押しながら、キャラをクリック\n\n"
    "・キャラの名前変更\n　'N' を押しならが、キャラをクリック\n\n"
    "・レア武器＆超レア武器の追加（武器庫には、空きが必要）\n　Ctrl + 'I' を押す（武器の選択画面へ）\n";

void ShowToolsInstructions() {
  PlaySe(0, 0);
  ShowMessageBox(0, Cp932(kToolsInstructions), Cp932(kToolsCaption));
  PlaySe(3, 0);
}
#endif

// The name typed in the name entry, bounded by its field.
std::string_view EnteredName() {
  const char* name = g_sceneHandover.enteredName;
  return std::string_view(name, strnlen(name, sizeof g_sceneHandover.enteredName - 1));
}

// Gives the renamed unit the name typed in the name entry.
void ApplyEnteredName() {
  const u8 unit = g_sceneHandover.namedUnit;
  if (unit < 1 || unit > 37) return;  // only the hero and the hired mercenaries have names to change
  char* name = g_units[unit].name;
  const std::string_view entered = EnteredName();
  std::memset(name, 0, sizeof g_units[unit].name);
  std::memcpy(name, entered.data(), entered.size());
}

// Steps 1 to 4: records, pictures, music, and the base melted in.
int PrepareBase(u8 code) {
  ResetListWindowState();
  SetFrameInterval(&kBaseFrameInterval);
  // The list rows live for the whole run: entering the base again allocates nothing new.
  if (g_sortedList.count() < kSortedListEntries && g_sortedList.Alloc(kSortedListEntries) == -1) return -1;
  if (LoadBaseImages() == -1) return -1;

#if KESTREL_GAME == 1
  const int track = code == ENTRY_NEW_GAME || code == ENTRY_FROM_BATTLE ? 12 : 4;
#else
  const int track = code == ENTRY_NEW_GAME ? 1 : code == ENTRY_FROM_BATTLE ? 12 : 4;
#endif
  if (PlayBgm(track, 1, 0) == -1 || WaitMs(400) == -1) return -1;
  PlaySe(11, 0);
  g_buttons.Clear();
  RecomputeStatsAndForces();

  if (code == ENTRY_NEW_GAME) {
    CreateNewGameHero(EnteredName(), g_sceneHandover.heroChoice);
    if (RefreshShopStock() == -1) return -1;
  } else if (code == ENTRY_FROM_BATTLE) {
    if (RefreshShopStock() == -1) return -1;
  }

  g_progress.totalForce = SumPlayerForce();
#if KESTREL_GAME == 1
  if (AreAllDungeonsCleared()) g_progress.flags |= PF_ALL_DUNGEONS_CLEARED;
#endif
  DrawHeaderBar(g_backBuffer, g_backBuffer, -1);
  return MeltInScene(code == ENTRY_RENAMED ? -5 : 0, -1);
}

// Phase 1 of a new turn after a battle, or of a new game.
int BeginFirstPhase() {
  if (StopBgm() == -1) return -1;
  g_progress.phase = 1;
  if (ShowPhaseBanner(kFirstPhaseBanner) == -1) return -1;
  if (PlayBgm(4, 1, 0) == -1 || WaitMs(100) == -1) return -1;
  return OpenMenuBar(0);
}

int ReturnFromBattle() {
  if (ShowBattleResults(g_sceneHandover.outcome) == -1) return -1;
  if (g_progress.turn < 9999) ++g_progress.turn;
  if (BeginFirstPhase() == -1) return -1;
  u16 command = CountHiredMercenaries() < 11 ? kHireCommand : kRosterCommand;
#if KESTREL_GAME == 1
  if (ShowTurnEventPicture(g_progress.turn, &command) == -1) return -1;
#endif
  const int warned = CheckArmouryOverflow(3);
  if (warned == -1) return -1;
  if (warned == 0 && HandleMenuCommand(command, 1, 0) == -1) return -1;
  g_sceneHandover.entryCode = ENTRY_NEW_GAME;
  return 0;
}

#if !TOOLS_EDITION && KESTREL_GAME != 1
// The first arrival of a company that never met the base (a save written by game I has no hero
// created) starts as a new game without making a hero; a cave boss fight left unfinished is
// forgotten, and a cleared game keeps the cave cleared.
void ApplyRegularEntryRules() {
  if (g_sceneHandover.entryCode != ENTRY_NEW_GAME && (g_progress.flags & PF_HERO_CREATED) == 0) {
    g_progress.flags |= PF_HERO_CREATED;
    g_sceneHandover.entryCode = ENTRY_NEW_GAME;
    g_progress.phase = 0;
    RecoverAllMercenaries();
  }
  u8& caveState = g_progress.areaState[3];
  if (caveState == 1) caveState = 0;
  if ((g_progress.flags & PF_GAME_CLEARED) != 0) caveState = 2;
}
#endif

}  // namespace

i32 EnterBaseScene(i32) {
  // Game I's saves never carry the hero flag: its own base has no first-arrival rule.
#if !TOOLS_EDITION && KESTREL_GAME != 1
  ApplyRegularEntryRules();
#endif
  const u8 code = g_sceneHandover.entryCode;
  if (PrepareBase(code) == -1) return -1;
  if (code != ENTRY_RENAMED && ShowPhaseBanner(kArrivalBanner) == -1) return -1;
  DrawHeaderBar(g_backBuffer, g_backBuffer, 0);
  ResetInput();
  g_tasks.Resume(kTaskCursor);

  if (code == ENTRY_NEW_GAME) {
    if (ShowTutorial(0) == -1 || BeginFirstPhase() == -1) return -1;
#if KESTREL_GAME == 1
    // A new game opens on the hire list, its menu entry blinking under the first help.
    if (ShowTutorial(1) == -1 || ShowTutorial(2) == -1 || HandleMenuCommand(kHireCommand, 1, 0) == -1) return -1;
#endif
  } else if (code == ENTRY_FROM_BATTLE) {
    if (ReturnFromBattle() == -1) return -1;
  }
#if TOOLS_EDITION
  if (code == ENTRY_LOADED) ShowToolsInstructions();
#endif

  if (g_progress.phase != 0 && g_sceneHandover.entryCode != ENTRY_NEW_GAME) {
    if (g_sceneHandover.entryCode == ENTRY_LOADED) {
      if (ShowPhaseBanner(g_progress.phase + 12) == -1 || OpenMenuBar(0) == -1) return -1;
      if (g_progress.phase <= 2 && HandleMenuCommand(kRosterCommand, 1, 0) == -1) return -1;
    } else if (g_sceneHandover.entryCode == ENTRY_RENAMED) {
      if (OpenMenuBar(1) == -1) return -1;
      PlaySe(16, 0);
      ApplyEnteredName();
      // Only hiring renames a unit in the regular edition, so the hire list comes back.
      if (HandleMenuCommand(TOOLS_EDITION ? kRosterCommand : kHireCommand, 1, 0) == -1) return -1;
    }
  }

  ResetInput();
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(DrawBaseScene), kPrioritySceneDraw) == -1 ||
      QueueSceneTask(kTaskSceneInput, TASK_FN(HandleBaseSceneInput), kPrioritySceneInput) == -1) {
    return -1;
  }
  return 1;
}

i32 DrawBaseScene(i32) {
  ShowBackBuffer();
  DrawListContents(g_screen);
  DrawBaseOverlays(g_screen, 0);
  return 0;
}

void ResetListWindowState() {
  ListWindowState& w = g_listWindow;
  w.menu = 0;
  w.listMode = LIST_NONE;
  w.columnSet = 0;
  w.page = 0;
  w.step = 0;
  w.pick = 0;
  w.pageFlag = 0;
  w.listSuspended = 0;
  w.listTitle = 0;
  w.keyboardPosition = 255;
}

int LeaveBaseScene() {
  g_buttons.ResetHot();
  g_buttons.Clear();
  // The list rows stay allocated for the next visit of the base.
  if (StopBgm() == -1) return -1;
  ResetInput();
  g_tasks.Suspend(kTaskCursor);
  return 0;
}

void CloseListWindow() {
  if (g_listWindow.listMode == LIST_EXCHANGE) LeaveEquipmentExchange();
  ResetMenuButtons();
  g_listWindow.listMode = LIST_NONE;
  g_listWindow.pageFlag = 0;
  DrawHeaderBar(g_backBuffer, g_backBuffer, 0);
  ShowBackBuffer();
}
