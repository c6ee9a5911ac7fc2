// What a battle leaves on the company: experience scaled by level, levels and their stat gains,
// the gold of the battle and the loot put into the armoury.
#pragma once

#include "engine/types.h"
#include "game/base/force_max.h"
#include "game/state/records.h"
#include "game/state/saturating_counter.h"
#include "game/state/unit_stats.h"

constexpr u8 kLevelCap = kForceMaxLevel;  // a level byte from here on is FORCE MAX

// The battle experience as experience points: skill 4 adds 30 % (at most 9990), then a tenth,
// then less the higher the level (in the first game nothing at the level cap). The result is written back into battleExp, where GainLevels
// reads it, and answered.
i32 ScaleBattleExperience(UnitRecord& unit);
// Turns battleExp + the experience byte into levels: each hundred is a level and the rest stays as
// the experience byte; battleExp becomes 0. Answers the levels and the summed stat gains (the level
// byte itself is raised by the caller). At the cap nothing is gained and the experience byte is 99
// (in the first game experience + battleExp, at most 99).
i32 GainLevels(UnitRecord& unit, i32& gainAtk, i32& gainDef, i32& gainSpd);
// Applies the growth page to one unit after GainLevels: FORCE MAX for stats over 600, the gains
// clamped to 0..300, and the levels below the cap (the first game: no FORCE MAX by stats, 0..500).
void ApplyGrowth(UnitRecord& unit, i32 levels, i32 gainAtk, i32 gainDef, i32 gainSpd);
#if KESTREL_GAME == 1
// Gold of a dungeon expedition: a base from the kills, the dungeon and the 0-based floor, and a bonus
// for a cleared floor; both halved once the floor's clear counter (already raised for this clear)
// is 2 or more in dungeons 0..2. No kill makes the base 1.
struct ExpeditionPay {
  i32 base;
  i32 bonus;
};
ExpeditionPay ExpeditionGold(i32 kills, int dungeon, int floor, bool cleared, int clears);
#else
// Gold of a dungeon or cave expedition that ended on the 0-based floor.
i32 ExpeditionGold(i32 kills, i32 floor);
#endif
// Puts the loot bag into the armoury after the weapons already there and empties the bag; a
// weapon that finds no place among the 48 is dropped. Answers the weapons stored.
int StoreLoot();
