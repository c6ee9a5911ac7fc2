/*
 * Decides how many traps a floor gets and writes them into random free cells, with each trap's
 * type stored in a cell's top three flag bits.
 */
#include "engine/random.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/traps.h"

int FloorTrapCount(int dungeon, int floor) {
  switch (dungeon) {
    case 0: return floor / 2;
    case 1: return floor / 2 + 3;
    // Example: dungeon 2, floor 8 gives (8 + 6) × 15 = 210 traps; dungeon 3, floor 12 gives (6 +
    // 10) × 10 = 160.
    case 2: return (floor + 6) * (floor == 8 || floor == 9 ? 15 : 1);
    default: return (floor / 2 + 10) * (floor == 12 || floor == 22 ? 10 : 1);
  }
}

void ScatterTraps(int count) {
  const UnitRecord& hero = g_units[kHeroUnit];
  for (int i = 0; i < count; ++i) {
    i32 x = 0;
    i32 y = 0;
    const int cell = FindRandomFreeCell(&x, &y, hero.x, hero.y, 12);
    if (cell < 0) return;
    // Types 4..6 are rerolled on a 30% chance each time, which makes them rarer. Type 7 is never
    // scattered.
    int type = g_random.Mod(6) + 1;
    while (type >= 4 && g_random.Mod(100) < 30) type = g_random.Mod(6) + 1;
    MapCell& c = g_map[cell];
    c.flags = static_cast<u8>((c.flags & ~CELL_TRAP_MASK) | (type << 5));
  }
}
