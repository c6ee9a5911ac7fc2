// The loot bag: weapons from chests and orbs and the weapons that fallen monsters drop.
#pragma once

#include "game/dungeon/floor_tables.h"
#include "game/state/records.h"

// Makes the weapon a treasure record describes and appends it to the bag; 1 when added, 0 when the
// bag is full.
int AddWeaponToBag(const FloorTreasure& record);
// 1 when the fallen monster dropped a weapon into the bag.
int TryMonsterDrop(const UnitRecord* attacker, const UnitRecord* defender);
