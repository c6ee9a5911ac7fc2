// What a unit meets on a cell: free floor, an ally, an enemy, the treasure, or nothing to enter.
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/map_probes.h"
#include "game/state/teams.h"

namespace {

// The orb of the current floor still lies there.
bool IsUntakenOrb() {
  // An out-of-range dungeon or floor counts as having no orb.
  const DungeonState& s = g_dungeonState;
  if (s.dungeon >= kDungeonCount || s.floor >= kFloorRows) return false;
  const TreasureState& t = g_treasureState[s.dungeon][s.floor];
  return t.kind == kTreasureOrb && t.counter == 0;
}

}  // namespace

// 1 when the cell is on the map, empty or held by this unit, unblocked, with nonzero terrain and
// no treasure.
int IsCellFreeFor(int unitIndex, int x, int y) {
  if (!IsInMap(x, y)) return 0;
  const MapCell& c = g_map[y * kMapSize + x];
  return (c.occupant == 0 || c.occupant == unitIndex) && (c.flags & CELL_BLOCKED) == 0 && c.terrain != 0 &&
         c.treasure == 0;
}

// cellIndex is written only for on-map cells. A treasure cell is PROBE_TREASURE for the hero, or
// for an orb-breaking weapon while the orb is untaken, and blocked for every other unit.
ProbeResult ProbeCell(const UnitRecord* unit, int x, int y, int* cellIndex) {
  if (!IsInMap(x, y)) return PROBE_BLOCKED;
  const int index = y * kMapSize + x;
  *cellIndex = index;
  const MapCell& c = g_map[index];
  if ((c.flags & CELL_BLOCKED) != 0 || c.terrain == 0) return PROBE_BLOCKED;
  if (c.treasure != 0) {
    const bool hero = unit == &g_units[kHeroUnit];
    const bool breaksOrb = IsUntakenOrb() && unit->weapon.effect == kOrbBreakingEffect;
    return hero || breaksOrb ? PROBE_TREASURE : PROBE_BLOCKED;
  }
  if (c.occupant == 0) return PROBE_FREE;
  return IsSameSide(unit, &g_units[c.occupant]) ? PROBE_ALLY : PROBE_ENEMY;
}

// Step codes below 8 are blocked; the low 3 bits give the direction.
ProbeResult ProbeDirection(const UnitRecord* unit, int stepCode, int* cellIndex) {
  if (stepCode < 8) return PROBE_BLOCKED;
  i32 x = unit->x;
  i32 y = unit->y;
  OffsetByDirection(&x, &y, stepCode & 7);
  return ProbeCell(unit, x, y, cellIndex);
}

// Tries all 8 directions from startDirection, wrapping, so a start of 6 checks 6, 7, 0 … 5.
// Returns the first direction with an enemy, or -1 if none has one.
int FindEnemyDirection(const UnitRecord* unit, int startDirection) {
  for (int i = 0; i < 8; ++i) {
    const int d = (startDirection + i) & 7;
    int cell = 0;
    if (ProbeDirection(unit, 8 + d, &cell) == PROBE_ENEMY) return d;
  }
  return -1;
}
