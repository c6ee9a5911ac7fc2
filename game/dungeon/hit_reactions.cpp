// What a hit that does not kill does to a unit, and the revenge of a fallen unit's team mates.
#include "game/dungeon/battle_rules.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/sound_cues.h"
#include "game/dungeon/unit_traits.h"
#include "game/state/unit_slots.h"

namespace {

// Writes the forced-up state and its timer before RecomputeBattleStats runs on the unit's index,
// then plays the force-up cue.
void ForceUp(UnitRecord* unit, int state, int timer) {
  unit->state = static_cast<u8>(state);
  unit->statusTimer = static_cast<u8>(timer);
  RecomputeBattleStats(GetUnitIndex(unit));
  CueForceUp();
}

}  // namespace

void ApplyHitReactions(UnitRecord* unit) {
  unit->stunTimer = 4;
  unit->hpBarTimer = 32;
  // Down units and units already in revenge force-up keep their state and get only the timers
  // above. Skill 25 wins over 27: a unit with both at 60 hp gets the low-hp force-up with timer
  // 255.
  if (unit->state == UNIT_DOWN || unit->state == UNIT_FORCEUP_REVENGE) return;
  if (HasSkill(unit, 25) && unit->hp < 61)
    ForceUp(unit, UNIT_FORCEUP_LOWHP, 255);
  else if (HasSkill(unit, 27) && unit->state == UNIT_GOOD)
    ForceUp(unit, UNIT_FORCEUP_OPENING, 64);
}

void TriggerRevengeForceUp(const UnitRecord* deadUnit) {
  // A team index outside 0..kTeamCount - 1 triggers nothing.
  if (deadUnit->team < 0 || deadUnit->team >= kTeamCount) return;
  for (const u16 member : g_teams[deadUnit->team].members) {
    if (member == 0 || member >= kUnitCount) continue;
    UnitRecord* u = &g_units[member];
    if (u->state == UNIT_ESCAPED || u->state == UNIT_DOWN || u->hp == 0 || !HasSkill(u, 24)) continue;
    ForceUp(u, UNIT_FORCEUP_REVENGE, 255);
  }
}
