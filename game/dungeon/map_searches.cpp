// The free-cell searches and the search for the nearest unit of another side.
//
// The square searches look at squares of side 3, 5, 7, ... around a centre, each row by row and left
// to right. Every cell inside a square was already looked at in the smaller squares, so only its
// ring is visited: the first hit in row order is the same.
#include <algorithm>

#include "engine/random.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/map_probes.h"
#include "game/state/teams.h"

namespace {

// Calls test on the ring at distance r around (x, y) in row order, skipping cells off the map;
// stops at the first cell for which test answers true and stores it.
template <typename Test>
bool SearchRing(i32 x, i32 y, i32 r, Test test, i32* foundX, i32* foundY) {
  const i32 left = std::max(x - r, 0);
  const i32 right = std::min(x + r, kMapSize - 1);
  auto hit = [&](i32 cx, i32 cy) {
    if (!test(cx, cy)) return false;
    *foundX = cx;
    *foundY = cy;
    return true;
  };
  for (i32 cy = std::max(y - r, 0); cy <= y + r && cy < kMapSize; ++cy) {
    if (cy == y - r || cy == y + r) {
      for (i32 cx = left; cx <= right; ++cx)
        if (hit(cx, cy)) return true;
    } else {
      // Inside the square only its two sides belong to the ring.
      if (x - r >= 0 && hit(x - r, cy)) return true;
      if (x + r < kMapSize && hit(x + r, cy)) return true;
    }
  }
  return false;
}

}  // namespace

int FindNearestFreeCell(i32* x, i32* y) {
  const i32 sx = std::clamp<i32>(*x, 1, 126);
  const i32 sy = std::clamp<i32>(*y, 1, 126);
  *x = sx;
  *y = sy;
  if (IsCellFreeFor(0, sx, sy)) return sy * kMapSize + sx;
  auto isFree = [](i32 cx, i32 cy) { return IsCellFreeFor(0, cx, cy) != 0; };
  for (i32 r = 1; r <= 127; ++r) {
    if (SearchRing(sx, sy, r, isFree, x, y)) return *y * kMapSize + *x;
  }
  // The whole map is taken: the start cell, whoever stands there.
  return sy * kMapSize + sx;
}

int FindRandomFreeCell(i32* x, i32* y, int px, int py, int r) {
  for (int i = 0; i < 300; ++i) {
    const i32 cx = g_random.Range(10, 118);
    const i32 cy = g_random.Range(10, 118);
    if (IsCellFreeFor(0, cx, cy) && !IsPointInBox(cx, cy, px, py, r)) {
      *x = cx;
      *y = cy;
      return cy * kMapSize + cx;
    }
  }
  for (int i = 0; i < 300; ++i) {
    i32 cx = g_random.Range(10, 118);
    i32 cy = g_random.Range(10, 118);
    if (IsCellFreeFor(0, cx, cy)) {
      const int cell = FindNearestFreeCell(&cx, &cy);
      *x = cx;
      *y = cy;
      return cell;
    }
  }
  return -1;
}

int FindNearestOtherSide(i32* x, i32* y, int radius, const UnitRecord* leader, int* sameSideUnit) {
  *sameSideUnit = 0;
  if (leader != nullptr && leader->hp > 0 && !IsUnitInBox(leader, *x, *y, 4)) return -1;
  if (radius < 1) return -1;
  const i32 cx = *x;
  const i32 cy = *y;
  if (!IsInMap(cx, cy)) return -1;
  const int side = GetUnitSide(g_map[cy * kMapSize + cx].occupant);
  // An empty cell holds no unit, so it has no side to differ.
  auto otherSide = [side](i32 px, i32 py) {
    const u8 occupant = g_map[py * kMapSize + px].occupant;
    if (occupant == 0) return false;
    const int team = g_units[occupant].team;  // the side of its team, as GetUnitSide answers it
    return (team >= 0 && team < kTeamCount ? g_teams[team].side : -1) != side;
  };
  for (i32 r = 1; 2 * r + 1 <= 2 * radius; ++r) {
    if (SearchRing(cx, cy, r, otherSide, x, y)) return *y * kMapSize + *x;
  }
  return -1;
}
