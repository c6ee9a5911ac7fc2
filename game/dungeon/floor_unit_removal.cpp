/*
 * Takes a unit off the floor: it leaves its cell, is marked escaped at 0 HP with shot and effect
 * reset, then abilities, stats and team force are recomputed.
 */
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/map_probes.h"
#include "game/state/company_counts.h"
#include "game/state/unit_stats.h"

void RemoveUnitFromFloor(int unitIndex) {
  UnitRecord& u = g_units[unitIndex];
  LeaveCell(unitIndex);
  u.hp = 0;
  u.state = UNIT_ESCAPED;
  ClearShotMark(&u);
  u.shotKind = 0;
  u.shotRange = 0;
  u.shotStep = 0;
  u.effectId = 0;
  u.effectFrame = 0;
  UpdateMapAbilities(1, 1);
  RecalcUnitStats(&u, 1);
  RecomputeForce(unitIndex);
  if (u.team >= 0 && u.team < kTeamCount) g_teams[u.team].force = SumTeamForce(u.team);
}
