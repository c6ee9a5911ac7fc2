// Damage to the units around a point, healing and pushing.
#include <algorithm>

#include "engine/random.h"
#include "game/dungeon/battle_rules.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/effect_anims.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/unit_movement.h"
#include "game/state/teams.h"
#include "game/state/unit_slots.h"

namespace {

constexpr int kHealAnim = 49;

}  // namespace

// Returns 0 for a unit that cannot be hit or is on the spared side. An immune unit, with modifier
// result 3, shows the resist animation and keeps its HP. HP is clamped to at least 1, so hp 30
// with damage 50 leaves 1.
int ApplyAreaDamage(UnitRecord* unit, int damage, int sparedSide, int effectAnim, int effectFrame) {
  if (CanBeHit(unit) == 0 || GetUnitSide(GetUnitIndex(unit)) == sparedSide) return 0;
  if (ApplyMagicDamageModifier(unit, &damage) == 3) {
    unit->effectId = kResistAnim;
    unit->effectFrame = 0;
    return 0;
  }
  unit->hp = static_cast<u8>(std::clamp(unit->hp - damage, 1, kMaxHp));
  unit->effectId = static_cast<u8>(effectAnim);
  unit->effectFrame = static_cast<u8>(effectFrame);
  ApplyHitReactions(unit);
  return 1;
}

// Checks all 8 neighbouring cells and skips off-map or empty ones. The effect frame hit & 3
// staggers the animations 0, 1, 2, 3, 0 across the units hit.
int ApplyAreaDamageAround(const UnitRecord* unit, int damage, int sparedSide, int effectAnim) {
  int hit = 0;
  for (int d = 0; d < 8; ++d) {
    i32 x = unit->x;
    i32 y = unit->y;
    OffsetByDirection(&x, &y, d);
    if (!IsInMap(x, y)) continue;
    const u8 occupant = g_map[y * kMapSize + x].occupant;
    if (occupant == 0) continue;
    if (ApplyAreaDamage(&g_units[occupant], damage, sparedSide, effectAnim, hit & 3) != 0) ++hit;
  }
  return hit;
}

// Units at HP 0, escaped units and downed units are not healed. The heal animation is started only
// when no other effect is playing, or when a heal is already running, which it restarts.
void HealUnit(UnitRecord* unit, int amount) {
  if (unit->hp == 0 || unit->state == UNIT_ESCAPED || unit->state == UNIT_DOWN) return;
  unit->hp = static_cast<u8>(std::clamp(unit->hp + amount, 0, kMaxHp));
  if (unit->effectId == 0 || unit->effectId == kHealAnim) {
    unit->effectId = kHealAnim;
    unit->effectFrame = 0;
  }
}

// Each member draws its own amount: g_random.Range(85, 110) for the player's team and Range(50,
// 80) for others. Slot 0 and out-of-range slots are skipped.
void HealTeam(int team) {
  if (team < 0 || team >= kTeamCount) return;
  const bool player = team == g_playerTeam;
  for (const u16 member : g_teams[team].members) {
    if (member == 0 || member >= kUnitCount) continue;
    const int amount = player ? g_random.Range(85, 110) : g_random.Range(50, 80);
    HealUnit(&g_units[member], amount);
  }
}

// The direction is masked to 0..7 and passed as 8 + d, because ProbeDirection blocks step codes
// below 8.
void PushUnit(UnitRecord* unit, int direction) {
  const int d = direction & 7;
  int cell = 0;
  if (ProbeDirection(unit, 8 + d, &cell) != PROBE_FREE) return;
  ShiftUnit(unit, GetUnitIndex(unit), d);
}
