// Entering a floor: the floor state reset, the map generated and populated, gates, traps, abilities
// and fog, and the visit counted.
#include <algorithm>

#include "engine/random.h"
#include "engine/surface.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/floor_generator.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/floor_treasure.h"
#include "game/dungeon/lighting.h"
#include "game/dungeon/monster_spawn.h"
#include "game/dungeon/sound_cues.h"
#include "game/dungeon/traps.h"
#include "game/state/teams.h"

namespace {

// Area state of a dungeon: 0 boss not fought, 1 boss fight begun, 2 cleared.

u16 SaturatingIncrement(u16 value) { return value == 65535 ? value : static_cast<u16>(value + 1); }

}  // namespace

// Wipes every map cell, the view list, and the floor's timers and flags. A minimapMode of 0
// becomes 2, while 1 and 2 are kept.
void ResetFloorState(int dungeon, int floor) {
  DungeonState& s = g_dungeonState;
  s.floorTicks = 0;
  s.viewFlags = 0;
  std::fill(std::begin(g_map), std::end(g_map), MapCell{});
  ClearViewList();
  s.noticeTimer = 0;
  if (s.minimapMode == 0) s.minimapMode = 2;
  s.dungeon = static_cast<u8>(dungeon);
  s.floor = static_cast<u16>(floor);
  // The view clip is rebuilt from the current screen pixels on each floor.
  g_mapViewClip = SurfaceDesc{g_screen.bits, 0, 0, 640, 382, -1};  // no colour key
  BuildLightMasks();
  ResetSoundCues();
}

int EnterFloor(int dungeon, int floor) {
  ResetFloorState(dungeon, floor);

  const FloorInfo& info = g_floorInfo[dungeon][floor];
  const u8 areaState = g_progress.areaState[dungeon];
  int layout = info.layoutType;
  // A boss layout is generated empty while area state is 0. Once the boss fight has begun or the
  // area is cleared, it is built as an ordinary room floor.
  const bool emptyBossFloor = layout == LAYOUT_BOSS && areaState == 0;
  if (layout == LAYOUT_BOSS && areaState != 0) layout = LAYOUT_ROOMS;

  if (GenerateFloor(info.seed, dungeon, floor, layout) != 0) return -1;
  DungeonState& s = g_dungeonState;

  UnitRecord& hero = g_units[kHeroUnit];
  // Generation fills keyX and keyY. Key 0 is the hero's start and key 3 the treasure's place.
  hero.x = s.keyX[0];
  hero.y = s.keyY[0];
  hero.action = static_cast<u8>(g_random.Range(0, 7));

  // An empty boss floor gets no treasure and no monsters. Other floors place the treasure, then
  // place teams by the spawned monster count.
  if (emptyBossFloor) {
    ClearMonsters();
  } else {
    PlaceFloorTreasure(&g_treasureState[dungeon][floor], s.keyX[3], s.keyY[3]);
    const int count = SpawnFloorMonsters(dungeon, floor);
    PlaceTeams(count);
  }
  PlaceAllUnits();

  // A floor's boss is met only until the floor is first cleared.
  const int boss = g_teams[1].members[0];
  // Team 1's first member is the unit removed. The cave is exempt, since it keeps no per-floor
  // clear counts.
  if (dungeon != kCaveDungeon && g_areaProgress[dungeon].clears[floor] != 0 && boss != 0) RemoveUnitFromFloor(boss);

  ScatterTraps(FloorTrapCount(dungeon, floor));

  // Two gates appear on an empty boss floor and on each cave floor except the last cave layout.
  // Other floors get one.
  int gates = emptyBossFloor ? 2 : 1;
  if (dungeon == kCaveDungeon && layout != LAYOUT_LAST_CAVE) gates = 2;
  UpdateMapAbilities(0, gates);

  RevealAroundPlayer(hero.x, hero.y);
  // Enemies are counted after placement and the boss removal.
  s.enemiesLeft = static_cast<u16>(CountOpposingUnits(g_playerTeam));
  RestoreExploredMap(dungeon, floor);

  if (emptyBossFloor) s.viewFlags &= ~VIEW_TREASURE;

  // Nothing is counted while the boss fight is under way. The cave counts an expedition only when
  // floor 0 is entered.
  if (areaState != kBossFightBegun) {
    if (dungeon == kCaveDungeon) {
      if (floor == 0) g_caveProgress.expeditions = SaturatingIncrement(g_caveProgress.expeditions);
    } else {
      g_areaProgress[dungeon].visits[floor] = SaturatingIncrement(g_areaProgress[dungeon].visits[floor]);
    }
  }
  return 0;
}
