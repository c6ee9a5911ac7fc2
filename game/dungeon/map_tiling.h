// The passes that turn a carved layout into the tiles of the 128 x 128 map: heights and floor,
// gate blocks, wall and slope shapes, edge pieces, pillars and floor patterns.
#pragma once

#include "engine/types.h"
#include "game/state/dungeon_records.h"

// Every pattern cell (c, r) of value low..high gives map cell (x0 + c, y0 + r) height value - 1 and
// the terrain tile; other values leave the cell as it is.
void StampHeightPattern(MapCell* map, const u8* pattern, i32 cols, i32 rows, i32 x0, i32 y0, i32 low, i32 high,
                        u8 terrain);
// The 3 x 3 cells around (x, y) get the tiles first .. first + 8, row by row.
void PlaceGateBlock(MapCell* map, i32 x, i32 y, u8 firstTile);
// c is not below a and b but below d.
int IsRidgeCell(i32 c, i32 a, i32 b, i32 d);
// c is below a and b.
int IsValleyCell(i32 c, i32 a, i32 b);
void AutoTileWalls(MapCell* map);
void AutoTileEdges(MapCell* map);
void ScatterPillars(MapCell* map, i32 width, i32 height, i32 count);
void PatternFloorTiles(MapCell* map);

// Tile codes.
constexpr u8 kTilePlainFloor = 1;
constexpr u8 kTileSecondGateBlock = 51;
constexpr u8 kTileGateBlock = 61;
constexpr u8 kObjectPillarFirst = 71;
constexpr u8 kObjectPillarLast = 72;
