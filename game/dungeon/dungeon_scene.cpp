// The dungeon scene's frame tasks: the set-up with its blocking fade in, the draw task, the tick task
// that reads the player's input and steps the simulation, and leaving with the books and the
// hand-over.
#include <algorithm>
#include <cstdio>

#include "engine/archive.h"
#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/colour_tables.h"
#include "engine/cursor.h"
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/message_window.h"
#include "engine/sound.h"
#include "engine/task_list.h"
#include "engine/transition.h"
#include "engine/window_main.h"
#include "game/scene/scene_handover.h"
#include "game/scene/scene_loading.h"
#include "game/scene/scene_services.h"
#include "game/scene/scene_tasks.h"
#include "game/dungeon/all_dungeons_cleared.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_scene.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/monster_spawn.h"
#include "game/dungeon/simulation.h"
#include "platform/script.h"

u8 g_dungeonHelpShown = 0;

namespace {

constexpr u16 kSaturated = 65535;
constexpr int kHelpMessage = 3;

// The help pictures of the first visit, over the faded-in floor.
int ShowFirstVisitHelp() {
  g_dungeonHelpShown = 1;
  PlaySe(2, 0);
  DrawPanel(g_screen, 4, 2, 316, 66, 40, 18, g_tintTables[1]);
  g_sceneImage.DrawClipped(g_screen, g_screen, 0, 0, 83);
  // The second picture stands above the screen's top by the hero's height; the clipped blitter
  // keeps it inside the screen.
  g_sceneImage.DrawClipped(g_screen, g_screen, 0, -6 * g_units[kHeroUnit].height, 84);
  if (PresentFrame(1) == -1) return -1;
  ResetInput();
  if (WaitMsOrKey(100000) == -1) return -1;
  ResetInput();
  PlaySe(2, 0);
  if (GetFunctionKeyNumber() == 1) {
    if (ShowMessageWindowModal(100, kHelpMessage, 1, 0, 0, nullptr) == -1) return -1;
    ResetInput();
  }
  return 0;
}

void FoldPulses() {
  int v = static_cast<int>((g_frameTicks / 2) % 10);
  g_pulse5 = static_cast<u8>(v > 5 ? 10 - v : v);
  v = static_cast<int>((g_frameTicks / 2) % 20);
  g_pulse10 = static_cast<u8>(v > 10 ? 20 - v : v);
}

// The hero finished a step onto the gate's centre cell while the stage is not being cleared.
bool HeroSteppedOntoGate() {
  const UnitRecord& hero = g_units[kHeroUnit];
  if (hero.action < 8 || hero.action > 15 || hero.frame != 7) return false;
  if ((g_dungeonState.viewFlags & VIEW_STAGE_CLEARING) != 0 || !IsInMap(hero.x, hero.y)) return false;
  const u8 flags = g_map[hero.y * kMapSize + hero.x].flags;
  return (flags & CELL_GATE) != 0 && (flags & CELL_GATE_AREA) == 0;
}

// The gate: the boss fight on an unfought boss floor, else the gate question. 0 stay, 1 the scene
// is over, 2 go on to the help, -1 fatal.
int UseGate() {
  const UnitRecord& hero = g_units[kHeroUnit];
  if (hero.hp == 0) return 0;
  const DungeonState& d = g_dungeonState;
  const int dungeon = d.dungeon % kDungeonCount;
  const bool on = hero.x == d.keyX[1] && hero.y == d.keyY[1];
#if KESTREL_GAME == 1
  // Game I: no cleared-game test and no descent.
  const bool cleared = false;
  const int offer = 0;
#else
  const bool cleared = (g_progress.flags & PF_GAME_CLEARED) != 0;
  const int offer = d.dungeon == kCaveDungeon && on && d.floor != 23 ? 1 : 0;
#endif
  if (on && !cleared && g_floorInfo[dungeon][d.floor % kFloorRows].layoutType == LAYOUT_BOSS &&
      g_progress.areaState[dungeon] == 0)
    return StartBossFight() == -1 ? -1 : 0;
  RedrawCursor(g_screen);
  const int r = LeaveByGate(offer, 0);
  if (r == -1 || r == 1) return r;
  return r == 2 ? 0 : 2;
}

// The floor's books outside a ranking battle.
void BookFloor(int dungeon, int floor) {
  if (dungeon < kDungeonCount && g_progress.areaState[dungeon] == 1) g_progress.areaState[dungeon] = 0;
  if (dungeon == kCaveDungeon) {
    g_caveProgress.deepestFloor = static_cast<u8>(std::max<int>(g_caveProgress.deepestFloor, floor));
    if (g_units[kHeroUnit].hp > 0 && g_caveProgress.leftStanding < kSaturated) ++g_caveProgress.leftStanding;
  } else if (dungeon < kExploredDungeons && floor < kFloorRows && g_areaProgress[dungeon].clears[floor] == 0) {
    for (int cell = 0; cell < kMapCells; ++cell) g_exploredMaps[dungeon][cell] = g_map[cell].flags & CELL_UNSEEN;
  }
  int depth = g_caveProgress.deepestFloor;
  for (const AreaProgressRecord& area : g_areaProgress) depth += area.deepestOpened;
  g_progress.depthTotal = static_cast<u16>(depth);
}

}  // namespace

void ReleaseSpriteSets() {
  g_tileSheet.Release();
  for (CK12& set : g_spriteSets) set.Release();
}

#if KESTREL_GAME != 1
int LoadDungeonSprites(int monsterDungeon, int tileset, int floor, int releaseFirst) {
  if (releaseFirst) ReleaseSpriteSets();
  static const char kArchive[] = "data2.qz7";
  if (OpenArchive(kArchive, false) == -1) return -1;
  char path[32];
  std::snprintf(path, sizeof path, "Data2\\DG_tip%02d.k12", tileset + 1);
  if (LoadK12FromArchive(path, g_tileSheet, kArchive) == -1) return -1;
  auto loadSet = [&](int set) {
    if (set <= 0 || set >= kSpriteSetCount || !g_spriteSets[set].Empty()) return 0;
    std::snprintf(path, sizeof path, "Data2\\chr%02d.k12", set);
    return LoadK12FromArchive(path, g_spriteSets[set], kArchive);
  };
  if (loadSet(g_units[kHeroUnit].spriteSet) == -1) return -1;
  for (int set = 3; set <= 8; ++set)
    if (loadSet(set) == -1) return -1;
  if (LoadMonsterGraphics(monsterDungeon, floor) == -1) return -1;
  CloseArchive();
  return 0;
}

void PlayFloorBgm(int, int floor) {
  int track = floor < 10 ? 9 : 10;
  switch (floor) {
    case 4: track = 8; break;
    case 9:
    case 14:
    case 23: track = 16; break;
    case 19: track = 13; break;
    case 20: track = 5; break;
    case 21: track = 6; break;
    case 22: track = 7; break;
    default: break;
  }
  PlayBgm(track, 1, 0);
}
#endif

int MeltIntoFloor() {
  if (ShowDungeonButton(0) == -1) return -1;
  ResetInput();
  if (WaitMsOrKey(2000) == -1) return -1;
  PlaySe(9, 0);
  ResetInput();
  if (MeltToColour(-5, 16) == -1) return -1;
  ApplyScenePalette(1);
  ResetInput();
  return 0;
}

i32 EnterDungeonScene(i32) {
  const int dungeon = g_sceneHandover.dungeon;
  const int floor = g_sceneHandover.floor;
  g_dungeonSceneReady = 0;
#if KESTREL_GAME == 1
  // Game I picks the pictures, the sprites and the music by the dungeon.
  if (EnterFloor(dungeon, floor) == -1) return -1;
  RecomputeTeamBattleStats();
  if (LoadDungeonImages(dungeon) == -1) return -1;
  if (LoadDungeonSprites(dungeon, floor) == -1) return -1;
  PlayFloorBgm(dungeon, floor);
#else
  const int tileset = PickFloorTileset(floor);
  if (EnterFloor(dungeon, floor) == -1) return -1;
  RecomputeTeamBattleStats();
  if (LoadDungeonImages(tileset) == -1) return -1;
  // The monsters' pictures always come from the cave's spawn rows.
  if (LoadDungeonSprites(kCaveDungeon, tileset, floor, 1) == -1) return -1;
  PlayFloorBgm(tileset, floor);
#endif
  if (MeltIntoFloor() == -1) return -1;
  if (RunTransition(g_screen, kTransFadeIn, DrawDungeonScene, 50) == -1) return -1;
  g_tasks.Resume(kTaskCursor);
  ResetInput();
  g_frameInterval = kDungeonFrameInterval;
  if (g_dungeonHelpShown == 0 && g_progress.turn == 1 && ShowFirstVisitHelp() == -1) return -1;
  g_dungeonSceneReady = 1;
  g_mainWindow.wheelCount = 0;
  if (QueueSceneTask(kTaskSceneDraw, TASK_FN(DrawDungeonScene), kPrioritySceneDraw) == -1 ||
      QueueSceneTask(kTaskSceneInput, TASK_FN(TickDungeonScene), kPrioritySceneInput) == -1)
    return -1;
  return 1;
}

i32 DrawDungeonScene(i32) { return DrawDungeonFrame(g_screen, kHeroUnit); }

i32 TickDungeonScene(i32) {
  const u16 clicked = g_buttons.ClickedId();
  FoldPulses();
  DungeonState& d = g_dungeonState;
  if (g_inputKeys & kInTab) {
    d.minimapMode = d.minimapMode == 1 ? 2 : 1;
    g_mainWindow.controlKeys &= static_cast<u16>(~kInTab);
  }
  if (clicked != 0) {
    g_buttons.ResetHot();
    g_inputKeys = kInSpace;
    g_numpadKeys = 0;
  } else if (g_buttons.hotId != 0) {
    g_inputKeys &= static_cast<u16>(~(kInLeft | kInRight));
  }
  // Test tooling only: a scripted run's `hook clear-floor` fells the floor's monsters, which then
  // leave the floor and clear it as the last monster's fall does.
  if (plat::TakeTestHook("clear-floor")) KillAllMonsters();
  bool atGate = (g_inputKeys & kInSpace) != 0 && (d.viewFlags & VIEW_STAGE_CLEARED) != 0;
  if (!atGate) {
    if ((g_inputKeys & kInCtrl) != 0 && (g_inputKeys & kInSpace) == 0 && g_mainWindow.wheelCount == 0) return 0;
    const int r = StepSimulation(g_inputKeys, g_numpadKeys);
    if (r == -1 || r == 1) return r;
    atGate = HeroSteppedOntoGate();
  }
  if (atGate) {
    const int r = UseGate();
    if (r != 2) return r;
  }
  if (g_inputKeys == 0 && g_numpadKeys == 0 && (d.viewFlags & VIEW_STAGE_CLEARING) == 0 &&
      GetFunctionKeyNumber() == 1) {
    PlaySe(2, 0);
    DrawDungeonScene(0);
    if (ShowMessageWindowModal(100, kHelpMessage, 1, 0, 0, nullptr) == -1) return -1;
    ResetInput();
  }
  return 0;
}

int LeaveDungeonScene(int removeTick) {
  ResetInput();
  g_tasks.Suspend(kTaskCursor);
  g_buttons.Clear();
  ReleaseSpriteSets();
  const int dungeon = g_dungeonState.dungeon;
  const int floor = g_dungeonState.floor;
  if (g_progress.rankingBattle == 0) BookFloor(dungeon, floor);
  SceneHandover& h = g_sceneHandover;
  h.dungeon = static_cast<u8>(dungeon);
  h.floor = static_cast<u16>(floor);
  h.outcome = g_units[kHeroUnit].hp == 0 ? 2 : ((g_dungeonState.viewFlags & VIEW_STAGE_CLEARED) != 0 ? 1 : 0);
  h.entryCode = ENTRY_FROM_BATTLE;
  TaskFn next = TASK_FN(EnterBaseScene);
#if KESTREL_GAME == 1
  // The final ending is queued once, after the third dungeon is cleared.
  if (AreAllDungeonsCleared() && g_progress.areaState[kCaveDungeon] == 0 && (g_progress.flags & PF_ALL_DUNGEONS_CLEARED) == 0) {
    g_progress.flags |= PF_ALL_DUNGEONS_CLEARED;
    g_progress.areaState[kCaveDungeon] = 1;
    next = TASK_FN(EnterEndingScene);
  }
#else
  if (g_progress.areaState[kCaveDungeon] < 2 && dungeon < kDungeonCount && floor == g_lastFloor[dungeon] &&
      (g_progress.flags & PF_GAME_CLEARED) != 0) {
    g_progress.areaState[kCaveDungeon] = 2;
    next = TASK_FN(EnterEndingScene);
  }
#endif
  if (QueueSceneTask(kTaskSceneDraw, next, kPrioritySceneDraw) == -1) return -1;
  if (removeTick != 0 && g_tasks.QueueRemove(kTaskSceneInput) == -1) return -1;
  return 0;
}
