// Striking and shooting, shots in flight, the hit chance and the resolution of one blow.
#pragma once

#include "engine/types.h"
#include "game/state/records.h"

// By AttackType: the shot kind, the cells a shot flies, the cells the AI looks along.
extern const u8 g_shotKindByAttack[4];
extern const u8 g_shotRangeByAttack[4];
extern const u8 g_aiShotRangeByAttack[4];

// Once per tick while the unit attacks: a melee blow at frame 4, a shot launched at frame 4 (a
// bow's at frame 7). 1 when the hero has fallen, else 0.
int StrikeOrShoot(UnitRecord* unit);
// Once per tick while the unit has a shot: it flies one cell and may hit. 1 when the hero has
// fallen, else 0.
int UpdateShot(UnitRecord* unit);
// The hit chance 3..100 when the blow hits, 0 when it misses.
int RollHitChance(const UnitRecord* attacker, const UnitRecord* defender);
// Damage, effects, knock-out and experience of one blow; 1 when the defender is the hero and has
// fallen, else 0.
int ResolveAttack(UnitRecord* attacker, UnitRecord* defender, int percent);
