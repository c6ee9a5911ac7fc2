// Small questions about a unit that the battle rules ask again and again.
#pragma once

#include "game/state/records.h"
#include "game/state/unit_stats.h"

// The monster a unit is (its sprite set is the monster's id + 10); 0 for any other unit.
inline int MonsterId(const UnitRecord* unit) {
  return unit->unitClass == CLASS_MONSTER && unit->spriteSet > 10 ? unit->spriteSet - 10 : 0;
}

// Member slot 0 of its team.
inline bool IsTeamLeader(const UnitRecord* unit) { return ((unit->slotBits >> 1) & 0x1F) == 0; }

inline bool IsHero(const UnitRecord* unit) { return unit == &g_units[kHeroUnit]; }

inline bool InPlayerTeam(const UnitRecord* unit) { return unit->team == g_playerTeam; }
