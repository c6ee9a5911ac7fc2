// The small rules a blow, a trap or a death applies to a unit: statuses, damage modifiers, instant
// death, hit reactions and force-ups, area damage, healing and pushing.
#pragma once

#include "engine/types.h"
#include "game/state/records.h"

// Ticks a status lasts, by UnitState.
extern const u8 g_statusDuration[10];

// Crest 1 or skill 2: statuses last half as long.
int HasStatusResist(const UnitRecord* unit);
// Attacking with a weapon of the Motion of future effect: the attack runs twice as fast.
int IsFastAttacker(const UnitRecord* unit);
// 0 the state may be applied, 1 not applicable, 2 resisted.
int CheckStatusImmunity(UnitRecord* unit, int state);
// 1 when the state took hold.
int ApplyStatus(UnitRecord* unit, int state, int effectAnim);

// Change the damage in place: 0 unchanged, 1 reduced by a quarter, 2 halved or capped, 3 immune
// (magic only).
int ApplyMagicDamageModifier(const UnitRecord* unit, int* damage);
int ApplyPhysicalDamageModifier(const UnitRecord* unit, int* damage);
int IsHeavyUnit(const UnitRecord* unit);
// 1 when it took effect (or the unit was already at HP 0), 0 when the unit is immune.
int ApplyInstantDeath(UnitRecord* unit);

// After every hit that did not kill: the stun, the HP bar and the low-HP and opening force-ups.
void ApplyHitReactions(UnitRecord* unit);
// The team mates of a fallen unit that have the revenge skill get their force-up.
void TriggerRevengeForceUp(const UnitRecord* deadUnit);

// Damage that never kills; sparedSide 255 spares nobody. 1 when the unit took it.
int ApplyAreaDamage(UnitRecord* unit, int damage, int sparedSide, int effectAnim, int effectFrame);
// The same on the 8 neighbours of the unit; the number hit.
int ApplyAreaDamageAround(const UnitRecord* unit, int damage, int sparedSide, int effectAnim);
void HealUnit(UnitRecord* unit, int amount);
void HealTeam(int team);
// Moves the unit one cell in the direction when that cell is free.
void PushUnit(UnitRecord* unit, int direction);
