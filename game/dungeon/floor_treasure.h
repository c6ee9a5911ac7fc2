// The treasure of the floor being entered.
#pragma once

#include "game/dungeon/dungeon_records.h"

// Rolls the floor's treasure into its state and the floor treasure table and lays it on (x, y).
void PlaceFloorTreasure(TreasureState* state, int x, int y);
