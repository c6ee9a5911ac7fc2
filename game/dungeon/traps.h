// Traps on the floor: the trap type 1..6 lies in bits 5..7 of a cell's flags.
#pragma once

#include "game/state/records.h"

// How many traps a floor gets when it is entered.
int FloorTrapCount(int dungeon, int floor);
// Up to count traps on random free cells away from the hero; stops when no cell is found.
void ScatterTraps(int count);
// Springs the trap under a unit that ended a step on it (never a monster); a trap never kills.
void TriggerTrap(UnitRecord* unit);
