// Pillars and floor patterns, the last passes of a floor.
#include "engine/random.h"
#include "game/dungeon/map_tiling.h"

namespace {

bool IsKeyPoint(i32 x, i32 y) {
  for (int k = 0; k < kKeyPointCount; ++k)
    if (g_dungeonState.keyX[k] == x && g_dungeonState.keyY[k] == y) return true;
  return false;
}

// Plain floor, no pillar, and every neighbour floor without a pillar.
bool CanStandPillar(const MapCell* map, i32 x, i32 y) {
  const MapCell& c = map[y * kMapSize + x];
  if (c.terrain != kTilePlainFloor || (c.flags & CELL_BLOCKED) != 0) return false;
  for (i32 dy = -1; dy <= 1; ++dy) {
    for (i32 dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      const MapCell& n = map[(y + dy) * kMapSize + x + dx];
      if (n.terrain == 0 || (n.flags & CELL_BLOCKED) != 0) return false;
    }
  }
  return true;
}

}  // namespace

void ScatterPillars(MapCell* map, i32 width, i32 height, i32 count) {
  i32 tries = 0;
  while (tries < count) {
    const i32 x = g_random.Range(2, width - 3);
    const i32 y = g_random.Range(2, height - 3);
    if (IsKeyPoint(x, y)) continue;
    ++tries;
    // Only a floor narrower than five cells could draw a cell on the map's rim.
    if (x < 1 || y < 1 || x > kMapSize - 2 || y > kMapSize - 2) continue;
    if (!CanStandPillar(map, x, y)) continue;
    MapCell& c = map[y * kMapSize + x];
    c.flags |= CELL_BLOCKED;
    c.object = static_cast<u8>(g_random.Range(kObjectPillarFirst, kObjectPillarLast));
  }
}

void PatternFloorTiles(MapCell* map) {
  static constexpr u8 kPatternFirstTile[2] = {1, 41};
  for (i32 by = 0; by < 42; ++by) {
    for (i32 bx = 0; bx < 42; ++bx) {
      const i32 p = g_random.Mod(2);
      for (i32 dy = 0; dy < 3; ++dy) {
        for (i32 dx = 0; dx < 3; ++dx) {
          MapCell& c = map[(by * 3 + dy) * kMapSize + bx * 3 + dx];
          if (c.terrain == kTilePlainFloor) c.terrain = static_cast<u8>(kPatternFirstTile[p] + dy * 3 + dx);
        }
      }
    }
  }
}
