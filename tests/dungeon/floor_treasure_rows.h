// The floor-treasure rows as the program starts with them. Entering a treasure floor rewrites its
// row, and a new game takes its treasure kinds from the rows, so a test that reads them puts them
// back first.
#pragma once

#include <cstring>

#include "game/dungeon/floor_tables.h"

struct FloorTreasureRows {
  FloorTreasure rows[kDungeonCount][kFloorRows];
};

// Copied before main: the table is constant-initialised, so no test has run yet.
inline const FloorTreasureRows kStartingFloorTreasures = [] {
  FloorTreasureRows t{};
  std::memcpy(t.rows, g_floorTreasures, sizeof t.rows);
  return t;
}();

inline void RestoreFloorTreasures() {
  std::memcpy(g_floorTreasures, kStartingFloorTreasures.rows, sizeof g_floorTreasures);
}
