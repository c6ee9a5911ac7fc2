// The floor's treasure: rolling it when a floor is entered, taking it, and the taken counter that
// the dungeon view animates.
#pragma once

#include "game/state/dungeon_records.h"
#include "game/state/records.h"

// Game II rolls the current floor's treasure into its state and the floor treasure table (floors 4,
// 9, 14, 19 and 23 hold one); game I keeps the state it has. Either lays it on (x, y); none while the
// loot bag is full.
void PlaceFloorTreasure(TreasureState* state, int x, int y);
// A unit of the player's team moving onto the treasure: 1 when taken, else 0.
int TakeTreasure(UnitRecord* unit);
// Advances a taken counter of 1..6 of the current floor (once per tick).
void TickTreasureTaken();
// 1 when the floor has no treasure or it was taken.
int IsFloorTreasureGone(int dungeon, int floor);
