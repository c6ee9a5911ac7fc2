/*
 * Defines the one dungeon block and the references that name its parts, and resets it for a new
 * game.
 */
#include "game/state/dungeon_records.h"

#include <cstring>

DungeonBlock g_dungeonBlock;
CaveProgress& g_caveProgress = g_dungeonBlock.caveProgress;
AreaProgressRecord (&g_areaProgress)[kAreaCount] = g_dungeonBlock.areaProgress;
TreasureState (&g_treasureState)[kDungeonCount][kFloorRows] = g_dungeonBlock.treasureState;
MapCell (&g_map)[kMapCells] = g_dungeonBlock.map;
u8 (&g_exploredMaps)[kExploredDungeons][kMapCells] = g_dungeonBlock.exploredMaps;
DungeonState& g_dungeonState = g_dungeonBlock.dungeonState;

void ResetDungeonProgress() {
  std::memset(&g_dungeonBlock, 0, sizeof g_dungeonBlock);
  // Treasure kinds are set after the zeroing, which would otherwise wipe them.
  ResetTreasureState();
}
