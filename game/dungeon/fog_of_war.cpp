// The unseen bits of a floor: restored from the explored map of a revisited floor, and cleared
// around the hero.
#include <algorithm>

#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/map_probes.h"

// Floors above the area's deepest opened floor are fully revealed. A visited floor copies its
// stored map, where nonzero means unseen. A first visit only marks every stored cell unseen.
void RestoreExploredMap(int dungeon, int floor) {
  if (dungeon < 0 || dungeon >= kExploredDungeons || floor < 0 || floor >= kFloorRows) return;
  const AreaProgressRecord& area = g_areaProgress[dungeon];
  u8* stored = g_exploredMaps[dungeon];
  if (floor < area.deepestOpened) {
    for (MapCell& c : g_map) c.flags &= ~CELL_UNSEEN;
  } else if (area.visits[floor] != 0) {
    for (int i = 0; i < kMapCells; ++i) {
      if (stored[i] != 0)
        g_map[i].flags |= CELL_UNSEEN;
      else
        g_map[i].flags &= ~CELL_UNSEEN;
    }
  } else {
    std::fill(stored, stored + kMapCells, u8{1});
  }
}

// Clears unseen flags over a rotated rectangle of 29 diagonal rows of 11 cells; for example, row 0
// runs from (x-12, y-2) to (x-2, y-12).
void RevealAroundPlayer(int x, int y) {
  for (int r = 0; r < 29; ++r) {
    const int sx = x - 12 + r / 2;
    const int sy = y - 2 + (r + 1) / 2;
    for (int c = 0; c <= 10; ++c) {
      if (IsInMap(sx + c, sy - c)) g_map[(sy - c) * kMapSize + sx + c].flags &= ~CELL_UNSEEN;
    }
  }
}
