// Stand-in until treasure and the loot bag are built: no treasure is laid.
#include "game/dungeon/floor_treasure.h"

void PlaceFloorTreasure(TreasureState*, int, int) {}
