// The blocking sequences of a floor. Each runs its own waits and fades and passes -1 up when the
// program is closing or memory ran out.
#include <algorithm>

#include "engine/ck12.h"
#include "engine/colour_tables.h"
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/message_window.h"
#include "engine/sound.h"
#include "engine/task_list.h"
#include "engine/text_draw.h"
#include "engine/transition.h"
#include "game/scene/scene_services.h"
#include "game/scene/title_card.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_scene.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/dungeon_sequences.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/simulation.h"

namespace {

constexpr int kStageClearFrames = 66;
// The stage-clear picture is scene frame 25; counters 0 to 65 draw it, and counter 66 or any later
// one finishes the sequence through FinishStageClear.
constexpr int kStageClearPicture = 25;
// Clear counts stop at the u16 maximum instead of wrapping to 0.
constexpr u16 kMaxClears = 65535;

bool OnLastFloor() {
  const DungeonState& d = g_dungeonState;
  return d.floor == g_lastFloor[d.dungeon % kDungeonCount];
}

// The stage-clear banner picture at counter n: where it stands and how dark it is (-1 unlit).
void StageClearPlace(int n, int* y, int* level) {
  // Three phases. Counters 0 to 15 slide the banner up from below while it brightens: n 0 gives y
  // 298 at level 16, and n 15 gives y 178 at level 1. Counters 16 to 48 hold it fully lit at y
  // 170. From 49 it rises 12 pixels a frame while darkening, so n 52 gives y 122 at level 4, with
  // the level capped at 16.
  if (n < 16) {
    *y = 170 + 8 * (16 - n);
    *level = 16 - n;
  } else if (n <= 48) {
    *y = 170;
    *level = 0;
  } else {
    *y = 170 - 12 * (n - 48);
    *level = std::min(n - 48, 16);
  }
}

// Counter 66: the floor is cleared; the books, the ending on a first clear of the last floor, and the
// gate question. 1 or -1.
i32 FinishStageClear() {
  DungeonState& d = g_dungeonState;
  // Drops VIEW_STAGE_CLEARING and sets VIEW_STAGE_CLEARED in one assignment, keeping the other
  // view flags.
  d.viewFlags = static_cast<u8>((d.viewFlags & ~VIEW_STAGE_CLEARING) | VIEW_STAGE_CLEARED);
  // Ranking battles skip the clear counts, the ending and the clear music, and go straight to the
  // banner and the gate.
  if (g_progress.rankingBattle == 0) {
    bool first = false;
    // For the cave, a first clear means the game is not yet marked cleared, and no per-floor
    // counts are kept for it. Elsewhere a floor is first cleared when it is the deepest one
    // opened, which also opens the next floor (deepestOpened 3 on floor 3 becomes 4).
    if (d.dungeon == kCaveDungeon) {
      first = (g_progress.flags & PF_GAME_CLEARED) == 0;
    } else if (d.dungeon < kAreaCount && d.floor < kFloorRows) {
      AreaProgressRecord& area = g_areaProgress[d.dungeon];
      if (area.clears[d.floor] < kMaxClears) ++area.clears[d.floor];
      if (area.deepestOpened == d.floor) {
        area.deepestOpened = static_cast<u8>(d.floor + 1);
        first = true;
      }
    }
    // On the last floor a first clear plays the ending and ends the task. A repeat clear starts
    // the clear music here instead of at counter 17.
    if (OnLastFloor()) {
#if KESTREL_GAME == 1
      // Game I: the first clear of a dungeon's last floor clears the dungeon.
      if (first && d.dungeon < kAreaCount) g_progress.areaState[d.dungeon] = 2;
#endif
      if (first) return PlayDungeonEnding(d.dungeon) == -1 ? -1 : 1;
      PlayBgm(11, 1, 0);
    }
  }
  DrawStageClearBanner(g_screen, 5);
  // The offer passed to LeaveByGate is 0 only on cave floor 23, and 1 on every other floor.
  const int offer = d.dungeon == kCaveDungeon && d.floor == 23 ? 0 : 1;
  const int r = LeaveByGate(offer, 1);
  if (r == -1) return -1;
  // A result of 0 from LeaveByGate shows the dungeon button again. Any other non-fatal result
  // still ends the task with 1.
  if (r == 0 && ShowDungeonButton(1) == -1) return -1;
  return 1;
}

}  // namespace

i32 PlayStageClearSequence(i32 n) {
  if (n >= kStageClearFrames) return FinishStageClear();
  // Counter 0 stops the floor music and plays the clear sound. Counter 48, the last held frame,
  // plays a second sound just before the banner leaves.
  if (n == 0) {
    StopBgm();
    PlaySe(8, 0);
  }
  if (n == 17 && !OnLastFloor()) PlayBgm(11, 1, 0);
  if (n == 48) PlaySe(11, 0);
  int y, level;
  StageClearPlace(n, &y, &level);
  // Level 0 draws the picture as it is, and any positive level darkens it through g_lightRemap.
  g_sceneImage.DrawRemapped(g_screen, g_screen, 0, y, kStageClearPicture, level > 0 ? g_lightRemap[level] : nullptr);
  return 0;
}

int PlayReturnedPlayerSequence() {
  g_tasks.Suspend(kTaskCursor);
  UnitRecord& hero = g_units[kHeroUnit];
  // Eight frames of the fall. The hero's status timer drops once per frame, and on the frame it
  // goes from 1 to 0 the hero is taken off the floor. A timer already at 0 is left alone.
  for (int frame = 0; frame < 8; ++frame) {
    if (WaitForFrameTick() == -1) return -1;
    if (hero.statusTimer != 0) {
      const u8 was = hero.statusTimer--;
      if (was == 1) RemoveUnitFromFloor(kHeroUnit);
    }
    DrawDungeonFrame(g_screen, kHeroUnit);
    if (hero.state == UNIT_ESCAPED) {
      DrawPanel(g_screen, 218, 200, 204, 22, 86, 16, g_lightRemap[4]);
      DrawAsciiText(g_screen, 226, 204, "- RETURNED PLAYER -", 0);
    }
    if (PresentFrame(1) == -1) return -1;
  }
  StopBgm();
  ResetInput();
  if (RunTransition(g_screen, kTransTintDissolve, nullptr, 80) == -1) return -1;
  ResetInput();
  if (WaitMs(1000) == -1) return -1;
  ResetInput();
  // A fixed 1 s pause comes first, then up to 15 s that a key can end, before the title card.
  if (WaitMsOrKey(15000) == -1) return -1;
  PlaySe(17, 0);
  if (ShowDungeonTitleCard(0, 0, 0, 31, 1) == -1) return -1;
  ResetInput();
  if (WaitMsOrKey(2000) == -1) return -1;
  ResetInput();
  if (RunTransition(g_screen, kTransFadeOut, DrawWhiteScreen, 50) == -1) return -1;
  ClearScreen();
  if (PresentFrame(1) == -1) return -1;
  // LeaveDungeonScene(0) keeps the tick task, and its 0 becomes this sequence's 1.
  return LeaveDungeonScene(0) == -1 ? -1 : 1;
}

int AskGateQuestion(int picture) {
  return ShowMessageWindowModal(100, static_cast<u16>(picture), 2, 0, 27, nullptr);
}

// afterClear goes straight to LeaveDungeonScene as removeTick, so a nonzero value also removes the
// tick task.
int PlayGateLeaving(int afterClear) {
  if (ShowDungeonTitleCard(0, 0, 0, 31, 1) == -1) return -1;
  StopBgm();
  if (WaitMsOrKey(2000) == -1) return -1;
  ResetInput();
  if (RunTransition(g_screen, kTransFadeOut, DrawWhiteScreen, 50) == -1) return -1;
  ClearScreen();
  if (PresentFrame(1) == -1) return -1;
  return LeaveDungeonScene(afterClear);
}

int PlayBossFightOpening(int titleDungeon) {
  ResetInput();
  if (ShowDungeonTitleCard(titleDungeon, 0, 0, 16, 2) == -1) return -1;
  ResetInput();
  if (WaitMsOrKey(3000) == -1) return -1;
  PlaySe(9, 0);
  ResetInput();
  return MeltToColour(-5, 16);
}

int PlayBossFightFadeIn() {
  ResetInput();
  // Each fade step draws through DrawDungeonScene, so the floor must already be rebuilt.
  return RunTransition(g_screen, kTransFadeIn, DrawDungeonScene, 50);
}

i32 DrawFullScreenPicture(i32) {
  K12Frame f;
  // The frame is centred in 480 rows. A 400-row frame lands at y 40, or at y 20 when the lift is
  // 20. A frame that cannot be read counts as height 0.
  const int height = g_sceneImage.GetFrame(g_pictureIndex, &f) ? f.height : 0;
#if KESTREL_GAME == 1
  const int lift = 0;
#else
  const int lift = 20;
#endif
  g_sceneImage.DrawClipped(g_screen, g_screen, 0, (480 - height) / 2 - lift, g_pictureIndex);
  return 0;
}

int ShowPicture(int picture, u32 ms) {
  // g_pictureIndex must be set before the fades, because DrawFullScreenPicture reads it on every
  // step.
  g_pictureIndex = static_cast<u8>(picture);
  ResetInput();
  if (RunTransition(g_screen, kTransFadeIn, DrawFullScreenPicture, 50) == -1) return -1;
  ResetInput();
  if (WaitMsOrKey(ms) == -1) return -1;
  ResetInput();
  if (RunTransition(g_screen, kTransFadeOut, DrawFullScreenPicture, 50) == -1) return -1;
  ClearScreen();
  if (PresentFrame(1) == -1) return -1;
  ResetInput();
  return 0;
}

#if KESTREL_GAME != 1
int PlayDungeonEnding(int) {
  PlayBgm(17, 1, 0);
  ResetInput();
  if (RunTransition(g_screen, kTransFadeOut, DrawDungeonScene, 50) == -1) return -1;
  ClearScreen();
  if (PresentFrame(1) == -1) return -1;
  // The game-cleared flag is set before the pictures, so a fatal result while they show leaves it
  // set.
  g_progress.flags |= PF_GAME_CLEARED;
  if (WaitMs(500) == -1) return -1;
  // The pictures run in order, and the first fatal result skips the rest. The last one is held for
  // 8 s, the other two for 5.2 s.
  if (ShowPicture(76, 5200) == -1 || ShowPicture(77, 5200) == -1 || ShowPicture(78, 8000) == -1) return -1;
  // The tick task goes with the scene, so that no later tick can open the gate question.
  return LeaveDungeonScene(1);
}
#endif
