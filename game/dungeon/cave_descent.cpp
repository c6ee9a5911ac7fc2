// Descending the cave: the next floor is built and faded in while the dungeon scene's tasks stay
// queued; the base and the expedition's hand-over are not touched.
#include "game/dungeon/cave_descent.h"

#include <algorithm>

#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/message_window.h"
#include "engine/sound.h"
#include "engine/task_list.h"
#include "engine/transition.h"
#include "engine/window_main.h"
#include "game/scene/scene_loading.h"
#include "game/scene/scene_services.h"
#include "game/scene/title_card.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_scene.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/map_probes.h"
#include "game/state/company_counts.h"
#include "game/state/saturating_counter.h"

// After a cleared floor, skill 5 restores full HP and others gain 150. Otherwise the battle is
// counted, a knockout too at HP 0, and skill 5 gains 100, escaped units gain nothing and others
// gain 50. HP never drops below 1, so a downed unit with no skill comes back at 50.
void RestoreMemberForNextFloor(UnitRecord& unit, int floorCleared) {
  const int h = unit.hp;
  const bool tough = unit.skill1 == 5 || unit.skill2 == 5;
  if (floorCleared) {
    unit.state = UNIT_GOOD;
    unit.hp = static_cast<u8>(tough ? kMaxHp : std::min(h + 150, kMaxHp));
    return;
  }
  unit.battles = BumpCounter(unit.battles);
  if (h == 0) unit.knockouts = BumpCounter(unit.knockouts);
  int hp = h;
  if (tough) {
    hp = h + 100;
  } else if (unit.state != UNIT_ESCAPED) {
    hp = h + 50;
  }
  unit.hp = static_cast<u8>(std::clamp(hp, 1, kMaxHp));
  unit.state = UNIT_GOOD;
}

#if !TOOLS_EDITION && KESTREL_GAME != 1
u8 g_secondFloorNoticeShown = 0;

namespace {

constexpr int kFirstMonsterSet = 10;
constexpr int kLastFloor = 23;
constexpr u16 kSecondFloorMessage = 4;
constexpr u16 kLastFloorMessage = 5;

// True when any pair in this floor's spawn row names the monster.
bool FloorNeedsMonster(int dungeon, int floor, int monster) {
  const SpawnEntry& row = g_spawnTable[dungeon][floor];
  return std::any_of(std::begin(row.pairs), std::end(row.pairs),
                     [monster](const SpawnPair& p) { return p.monster == monster; });
}

void RestoreTeam(int cleared) {
  if (g_playerTeam < 0 || g_playerTeam >= kTeamCount) return;
  for (u16 index : g_teams[g_playerTeam].members) {
    if (index == 0 || index >= kUnitCount) continue;
    RestoreMemberForNextFloor(g_units[index], cleared);
  }
}

}  // namespace

// Returns -1 for a bad dungeon or past the last floor index 23. The title card shows the floor
// counted from one. Stats are recomputed on both sides of the team's restore so that the floor is
// entered with forces that match the restored HP.
int DescendToNextFloor() {
  DungeonState& d = g_dungeonState;
  // The next floor follows the floor being played, not the floor the expedition started on.
  const int dungeon = d.dungeon;
  const int floor = d.floor + 1;
  if (dungeon >= kDungeonCount || floor > kLastFloor) return -1;
  const int cleared = (d.viewFlags & VIEW_STAGE_CLEARED) != 0 ? 1 : 0;
  const int tileset = PickFloorTileset(floor);
  g_buttons.Clear();
  if (ShowDungeonTitleCard(dungeon, floor + 1, 1, 31, 1) == -1 || StopBgm() == -1) return -1;
  RecomputeStatsAndForces();
  RestoreTeam(cleared);
  RecomputeStatsAndForces();
  if (EnterFloor(dungeon, floor) == -1) return -1;
  RecomputeTeamBattleStats();
  if (LoadDungeonImages(tileset) == -1) return -1;
  // Sprite sets from 10 on hold monsters 0 and up, and each set the new floor does not spawn is
  // released before its sprites load.
  for (int set = kFirstMonsterSet; set < kSpriteSetCount; ++set) {
    if (!FloorNeedsMonster(dungeon, floor, set - kFirstMonsterSet)) g_spriteSets[set].Release();
  }
  if (LoadDungeonSprites(kCaveDungeon, tileset, floor, 0) == -1) return -1;
  PlayFloorBgm(tileset, floor);
  if (MeltIntoFloor() == -1) return -1;
  PlaySe(26, 0);
  // The notice appears only the first time floor index 1 is reached in a run; every other descent
  // waits 200 ms or for a key instead.
  if (g_secondFloorNoticeShown == 0 && floor == 1) {
    g_secondFloorNoticeShown = 1;
    if (ShowMessageWindowModal(100, kSecondFloorMessage, kMessageOk, 0, 0, nullptr) == -1) return -1;
  } else if (WaitMsOrKey(200) == -1) {
    return -1;
  }
  ResetInput();
  if (RunTransition(g_screen, kTransFadeIn, DrawDungeonScene, 50) == -1) return -1;
  g_tasks.Resume(kTaskCursor);
  ResetInput();
  g_frameInterval = kDungeonFrameInterval;
  g_dungeonSceneReady = 1;
  g_mainWindow.wheelCount = 0;
  // Reaching the last floor plays a sound and shows its message after the fade-in.
  if (floor == kLastFloor) {
    PlaySe(0, 0);
    if (ShowMessageWindowModal(100, kLastFloorMessage, kMessageOk, 0, 0, nullptr) == -1) return -1;
    ResetInput();
  }
  return 0;
}
#endif
