// Whether a unit can act or be hit, and how far it looks for enemies.
#include "game/dungeon/map_probes.h"

// Sight of a non-leader, indexed by unit class; classes 5 and up start from 0.
const u8 g_sightByClass[5] = {16, 4, 4, 3, 6};

namespace {

constexpr int kSightSkill = 3;

bool IsLeader(const UnitRecord* unit) { return ((unit->slotBits >> 1) & 0x1F) == 0; }

}  // namespace

int CannotAct(int unitIndex) {
  const UnitRecord& u = g_units[unitIndex];
  return u.hp == 0 || u.stunTimer != 0 || u.attackRecovery != 0 || u.action >= ACTION_STEP ||
         u.state == UNIT_FREEZE;
}

int CanBeHit(const UnitRecord* unit) {
  if (unit->hp == 0 || unit->stunTimer != 0) return 0;
  const bool stepping = unit->action >= ACTION_STEP && unit->action < ACTION_ATTACK;
  // A unit in frames 0 to 2 of a step cannot be hit; attacking or standing units can.
  return stepping && unit->frame <= 2 ? 0 : 1;
}

int GetSightRange(const UnitRecord* unit) {
  if (unit->state == UNIT_BLIND) return 0;
  const bool leader = IsLeader(unit);
  int sight = 16;
  if (!leader) sight = unit->unitClass < 5 ? g_sightByClass[unit->unitClass] : 0;
  if (unit->skill1 == kSightSkill || unit->skill2 == kSightSkill) sight += 4;
  // Example: a leader with the sight skill in a ranking battle sees (16 + 4) * 2 = 40.
  if (leader && g_progress.rankingBattle != 0) sight *= 2;
  return sight;
}
