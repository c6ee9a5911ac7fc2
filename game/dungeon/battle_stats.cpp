// Battle stats: the unit's totals with the force-up bonuses of its skill and state.
#include <algorithm>

#include "game/dungeon/map_probes.h"
#include "game/state/company_counts.h"
#include "game/state/unit_stats.h"

namespace {

constexpr int kForceUpSkill = 26;

void RefreshTeamForce(const UnitRecord& unit) {
  if (unit.team >= 0 && unit.team < kTeamCount) g_teams[unit.team].force = SumTeamForce(unit.team);
}

}  // namespace

// Base stats are computed, then force. Skill 26 in either slot scales the stats by 20, and a
// force-up state scales them again by 30, 50 or 60, so both can apply. Force and team force are
// recomputed only after some scaling.
void RecomputeBattleStats(int unitIndex) {
  UnitRecord* unit = &g_units[unitIndex];
  RecalcUnitStats(unit, 1);
  RecomputeForce(unitIndex);
  bool scaled = false;
  if (unit->skill1 == kForceUpSkill || unit->skill2 == kForceUpSkill) {
    ScaleCombatStats(unit, 20);
    scaled = true;
  }
  int percent = 0;
  if (unit->state == UNIT_FORCEUP_OPENING)
    percent = 30;
  else if (unit->state == UNIT_FORCEUP_LOWHP)
    percent = 50;
  else if (unit->state == UNIT_FORCEUP_REVENGE)
    percent = 60;
  if (percent != 0) {
    ScaleCombatStats(unit, percent);
    scaled = true;
  }
  if (scaled) {
    RecomputeForce(unitIndex);
    RefreshTeamForce(*unit);
  }
}

// An unnamed slot is skipped. Team force is refreshed here even when nothing was scaled, which
// RecomputeBattleStats alone would not do.
void EndForceUp(int unitIndex) {
  if (g_units[unitIndex].name[0] == 0) return;
  RecomputeBattleStats(unitIndex);
  RefreshTeamForce(g_units[unitIndex]);
}

// Starts at index 1, and skips unnamed, escaped and teamless units.
void RecomputeTeamBattleStats() {
  for (int i = 1; i < kUnitCount; ++i) {
    const UnitRecord& u = g_units[i];
    if (u.name[0] == 0 || u.state == UNIT_ESCAPED || u.team == -1) continue;
    RecomputeBattleStats(i);
  }
}
