// Stand-in until monster spawning is built: a floor is cleared of the previous floor's monsters and
// gets none of its own.
#include "game/dungeon/monster_spawn.h"

#include <cstring>

#include "game/state/records.h"

int SpawnFloorMonsters(int, int) {
  ClearMonsters();
  return 0;
}

void ClearMonsters() {
  std::memset(&g_units[kFirstSpawnedUnit], 0, sizeof(UnitRecord) * (kUnitCount - kFirstSpawnedUnit));
  std::memset(&g_teams[1], 0, sizeof(TeamRecord) * (kTeamCount - 1));
}
