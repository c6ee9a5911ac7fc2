/*
 * Writes terrain, height and object codes into the 128 x 128 map array. StampHeightPattern and
 * PlaceGateBlock lay down heights and tiles. AutoTileWalls then reads each cell's eight
 * neighbouring heights to pick a wall or slope terrain. AutoTileEdges reads which orthogonal
 * neighbours are void (terrain 0) to pick an edge object, and it tests the terrains 11 and 17 that
 * the wall pass sets. Both auto passes visit only 1..126 on each axis, so their neighbour reads
 * never leave the array.
 */
#include "game/dungeon/map_tiling.h"

namespace {

// Row-major with no bounds check; callers keep coordinates on the map.
MapCell& At(MapCell* map, i32 x, i32 y) { return map[y * kMapSize + x]; }

// The edge pieces' finishing touch on slopes and one wall shape.
void FinishEdge(MapCell& c) {
  // Terrains 17 and 21 get object 30, 11 and 19 get object 31, and 10 turns back into plain floor.
  const u8 t = c.terrain;
  if (t == 17 || t == 21)
    c.object = 30;
  else if (t == 11 || t == 19)
    c.object = 31;
  else if (t == 10)
    c.terrain = kTilePlainFloor;
}

}  // namespace

void StampHeightPattern(MapCell* map, const u8* pattern, i32 cols, i32 rows, i32 x0, i32 y0, i32 low, i32 high,
                        u8 terrain) {
  for (i32 r = 0; r < rows; ++r) {
    for (i32 c = 0; c < cols; ++c) {
      const i32 v = pattern[r * cols + c];
      if (v < low || v > high) continue;
      MapCell& cell = At(map, x0 + c, y0 + r);
      // Heights are one below the pattern value: a value of 3 gives height 2.
      cell.height = static_cast<i8>(v - 1);
      cell.terrain = terrain;
    }
  }
}

void PlaceGateBlock(MapCell* map, i32 x, i32 y, u8 firstTile) {
  // Tiles run row by row: a first tile of 61 puts 61 top left, 65 in the centre and 69 bottom
  // right.
  u8 tile = firstTile;
  for (i32 dy = -1; dy <= 1; ++dy)
    for (i32 dx = -1; dx <= 1; ++dx) At(map, x + dx, y + dy).terrain = tile++;
}

int IsRidgeCell(i32 c, i32 a, i32 b, i32 d) { return c >= a && c >= b && c < d; }

int IsValleyCell(i32 c, i32 a, i32 b) { return c < a && c < b; }

void AutoTileWalls(MapCell* map) {
  for (i32 y = 1; y <= 126; ++y) {
    for (i32 x = 1; x <= 126; ++x) {
      MapCell& cell = At(map, x, y);
      if (cell.terrain == 0) continue;
      const i32 c = cell.height;
      const i32 n = At(map, x, y - 1).height;
      const i32 s = At(map, x, y + 1).height;
      const i32 w = At(map, x - 1, y).height;
      const i32 e = At(map, x + 1, y).height;
      const i32 nw = At(map, x - 1, y - 1).height;
      const i32 ne = At(map, x + 1, y - 1).height;
      const i32 sw = At(map, x - 1, y + 1).height;
      const i32 se = At(map, x + 1, y + 1).height;
      // The first test that matches wins, so a cell fitting the tests for both 10 and 11 gets 10.
      // Heights are never changed here, so later cells see the same neighbours.
      if (IsRidgeCell(c, s, e, se))
        cell.terrain = 10;
      else if (IsRidgeCell(c, e, w, s))
        cell.terrain = 11;
      else if (IsRidgeCell(c, s, w, sw))
        cell.terrain = 12;
      else if (IsRidgeCell(c, s, n, w))
        cell.terrain = 13;
      else if (IsRidgeCell(c, n, w, nw))
        cell.terrain = 14;
      else if (IsRidgeCell(c, e, w, n))
        cell.terrain = 15;
      else if (IsRidgeCell(c, n, e, ne))
        cell.terrain = 16;
      else if (IsRidgeCell(c, n, s, e))
        cell.terrain = 17;
      else if (IsValleyCell(c, s, e))
        cell.terrain = 18;
      else if (IsValleyCell(c, s, w))
        cell.terrain = 19;
      else if (IsValleyCell(c, w, n))
        cell.terrain = 20;
      else if (IsValleyCell(c, e, n))
        cell.terrain = 21;
    }
  }
}

void AutoTileEdges(MapCell* map) {
  for (i32 y = 1; y <= 126; ++y) {
    for (i32 x = 1; x <= 126; ++x) {
      MapCell& cell = At(map, x, y);
      const u8 t = cell.terrain;
      if (t == 0) continue;
      const bool n = At(map, x, y - 1).terrain != 0;
      const bool s = At(map, x, y + 1).terrain != 0;
      const bool w = At(map, x - 1, y).terrain != 0;
      const bool e = At(map, x + 1, y).terrain != 0;
      // South void: object 25 with floor both east and west, 28 with floor only to the east, 27
      // when east is void.
      if (!s) {
        cell.object = e ? (w ? 25 : 28) : 27;
        FinishEdge(cell);
      } else if (!e) {
        cell.object = n ? 26 : 29;
        FinishEdge(cell);
      } else if (!w && n) {
        cell.object = t == 11 ? 0 : 22;
      } else if (!w) {
        cell.object = 24;
        if (t == 17)
          cell.object = 22;
        else if (t == 11)
          cell.object = 23;
      } else if (!n) {
        cell.object = t == 17 ? 0 : 23;
      } else {
        // All four neighbours are solid: an object left by an earlier pass is kept, cleared or
        // finished according to the terrain.
        const u8 o = cell.object;
        if (o == 22 && t == 11)
          cell.object = 0;
        else if (o >= 25 && o <= 29)
          FinishEdge(cell);
        else if (o == 23 && t == 17)
          cell.object = 0;
        else if (o == 24 && t == 17)
          cell.object = 22;
        else if (o == 24 && t == 11)
          cell.object = 23;
      }
    }
  }
}
