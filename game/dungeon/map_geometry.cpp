// Distances, boxes and direction steps on the map.
#include <cstdlib>

#include "game/dungeon/directions.h"
#include "game/dungeon/map_probes.h"

// The larger axis gap: from (0, 0) to (3, 5) is 5, so a diagonal step costs one.
int GetChebyshevDistance(int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x0 - x1);
  const int dy = std::abs(y0 - y1);
  return dx > dy ? dx : dy;
}

int GetUnitDistance(const UnitRecord* a, const UnitRecord* b) { return GetChebyshevDistance(a->x, a->y, b->x, b->y); }

int IsInMap(int x, int y) { return x >= 0 && x <= 127 && y >= 0 && y <= 127; }

// The box is 2r + 1 cells wide; r 0 matches only the centre.
int IsPointInBox(int x, int y, int cx, int cy, int r) {
  return cx - r <= x && x <= cx + r && cy - r <= y && y <= cy + r;
}

int IsUnitInBox(const UnitRecord* unit, int x, int y, int r) { return IsPointInBox(unit->x, unit->y, x, y, r); }

void OffsetByDirection(i32* x, i32* y, int direction) {
  // Masking with 7 wraps directions: 9 steps like 1.
  if (direction < 0) return;
  *x += g_dirDx[direction & 7];
  *y += g_dirDy[direction & 7];
}
