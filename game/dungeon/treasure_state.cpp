/*
 * Resets each dungeon floor's treasure state to its table kind, with counter zero.
 */
#include "game/dungeon/floor_tables.h"
#include "game/state/dungeon_records.h"

void ResetTreasureState() {
  for (int d = 0; d < kDungeonCount; ++d)
    for (int f = 0; f < kFloorRows; ++f) g_treasureState[d][f] = TreasureState{g_floorTreasures[d][f].kind, 0};
}
