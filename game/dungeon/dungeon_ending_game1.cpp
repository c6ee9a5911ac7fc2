// Game I's dungeon ending: the first clear of a dungeon's last floor shows that dungeon's own
// pictures, then returns to the base through the white screen or, after the third dungeon, goes on
// to the final ending.
#if KESTREL_GAME == 1
#include "engine/display.h"
#include "engine/input.h"
#include "engine/transition.h"
#include "game/scene/title_card.h"
#include "game/dungeon/all_dungeons_cleared.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_scene.h"
#include "game/dungeon/dungeon_sequences.h"
#include "game/dungeon/floor_life_cycle.h"

namespace {

// The scene picture frames of dungeon d's ending, and how long each stands.
struct EndingPicture {
  int frame;
  u32 ms;
};

}  // namespace

int PlayDungeonEnding(int dungeon) {
  const int d = dungeon % kAreaCount;
  ResetInput();
  if (RunTransition(g_screen, kTransFadeOut, DrawDungeonScene, 50) == -1) return -1;
  ClearScreen();
  if (PresentFrame(1) == -1) return -1;
  const EndingPicture pictures[] = {{73 + d, 5000}, {76, 5000}, {77 + d, 10000}, {80 + d, 6000}};
  for (const EndingPicture& p : pictures)
    if (ShowPicture(p.frame, p.ms) == -1) return -1;
  // The tick task goes with the scene (as when leaving by the gate after a clear), so that no later
  // tick can open the gate question under the next scene.
  if (AreAllDungeonsCleared()) return LeaveDungeonScene(1) == -1 ? -1 : 0;
  if (ShowDungeonTitleCard(0, 0, 0, 31, 1) == -1) return -1;
  if (WaitMsOrKey(2000) == -1) return -1;
  ResetInput();
  if (RunTransition(g_screen, kTransFadeOut, DrawWhiteScreen, 50) == -1) return -1;
  ClearScreen();
  if (PresentFrame(1) == -1) return -1;
  return LeaveDungeonScene(1) == -1 ? -1 : 0;
}

#endif
