// A unit's totals from its base stats, weapon, magic effect and skills; the skills' awakening and
// random choice.
#pragma once

#include "engine/types.h"
#include "game/state/records.h"

// A skill counts when it stands in either slot.
inline bool HasSkill(const UnitRecord& unit, int skill) { return unit.skill1 == skill || unit.skill2 == skill; }
inline bool HasSkill(const UnitRecord* unit, int skill) { return HasSkill(*unit, skill); }

// x / d rounded half up (negative results truncated toward zero); 0 for d = 0.
i32 RoundDiv(i32 x, i32 d);
// Awakens a skill, then recomputes total attack, hit, defence and speed (with the equipped weapon
// when withWeapon is not 0). FORCE is not touched. Nothing for a null unit.
void RecalcUnitStats(UnitRecord* unit, int withWeapon);
// Awakens dormant skill I at 10 kills, else dormant skill II at 50 kills; 1 when one awoke.
int AwakenSkill(UnitRecord* unit);
// Skill II as the lists show it: -1 while it is not yet known.
int GetShownSecondSkill(const UnitRecord* unit);
// Attack, defence and speed totals + percent (truncated), each limited to 0..65535.
void ScaleCombatStats(UnitRecord* unit, int percent);
// A random skill id 0..27 other than exclude that the class may draw; rarer (1) makes rare skills
// rarer still.
int PickRandomSkill(int unitClass, int exclude, int rarer);
