// What a battle leaves on the company: experience scaled by level, levels and their stat gains,
// the gold of the battle and the loot put into the armoury.
#pragma once

#include "engine/types.h"
#include "game/state/records.h"

constexpr u8 kLevelCap = 90;            // a level byte from here on is FORCE MAX
constexpr i32 kCounterMax = 2147483646;  // battle, knock-out and kill counters stop here

// 1 when either skill is the given one.
int HasSkill(const UnitRecord& unit, int skill);
// The battle experience as experience points: skill 4 adds 30 % (at most 9990), then a tenth,
// then less the higher the level. The result is written back into battleExp, where GainLevels
// reads it, and answered.
i32 ScaleBattleExperience(UnitRecord& unit);
// Turns battleExp + the experience byte into levels: each hundred is a level and the rest stays as
// the experience byte; battleExp becomes 0. Answers the levels and the summed stat gains (the level
// byte itself is raised by the caller). At the cap the experience byte is 99 and nothing is gained.
i32 GainLevels(UnitRecord& unit, i32& gainAtk, i32& gainDef, i32& gainSpd);
// Applies the growth page to one unit after GainLevels: FORCE MAX for stats over 600, the gains
// clamped to 0..300, and the levels below the cap.
void ApplyGrowth(UnitRecord& unit, i32 levels, i32 gainAtk, i32 gainDef, i32 gainSpd);
// Gold of a dungeon or cave expedition that ended on the 0-based floor.
i32 ExpeditionGold(i32 kills, i32 floor);
// A counter + 1, stopping at kCounterMax.
u32 BumpCounter(u32 value);
// Puts the loot bag into the armoury after the weapons already there and empties the bag; a
// weapon that finds no place among the 48 is dropped. Answers the weapons stored.
int StoreLoot();
