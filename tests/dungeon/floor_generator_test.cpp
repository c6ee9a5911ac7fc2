/*
 * Tests the floor generator through what it writes to g_map and to the key points in
 * g_dungeonState. Each generation starts from ClearMap, so the map hash and the checks see only
 * the generator's own writes. The seed alone must decide the map whatever g_random's state, seed 0
 * draws its seed from g_random, and a few seeds keep fixed hashes. CheckFloor runs the structural
 * rules cell by cell over every floor row and every rival arena, and further cases pin the gate
 * tiles, the moved treasure point, the 126-cell carving limit and the refusal of an arena too
 * small for key points.
 */
#include "game/dungeon/floor_generator.h"

#include <cstdlib>
#include <vector>

#include "engine/mem_fail.h"
#include "game/dungeon/floor_tables.h"
#include "tests/dungeon/dungeon_fixture.h"
#include "tests/dungeon/map_hash.h"

namespace {

class FloorGeneratorTest : public DungeonTest {
 protected:
  // A nonzero return is recorded with EXPECT and the hash is still returned, so a failed
  // generation shows up as both an error and a changed hash.
  static u32 Generate(u32 seed, int dungeon, int floor) {
    ClearMap();
    EXPECT_EQ(GenerateFloor(seed, dungeon, floor, g_floorInfo[dungeon][floor].layoutType), 0);
    return MapHash();
  }
  static u32 GenerateArena(u32 seed, int rival) {
    ClearMap();
    EXPECT_EQ(GenerateRankingBattleFloor(seed, g_rivalMaps[rival]), 0);
    return MapHash();
  }

  // A cell is walkable when it has terrain and is not blocked; CheckFloor ties blocking to the
  // pillar objects 71 and 72.
  static bool Walkable(int x, int y) {
    const MapCell& c = Cell(x, y);
    return c.terrain != 0 && (c.flags & CELL_BLOCKED) == 0;
  }

  // except skips one key point, so a key point can be checked for clashes with the others without
  // matching itself.
  static bool IsKeyPoint(int x, int y, int except = -1) {
    for (int k = 0; k < kKeyPointCount; ++k)
      if (k != except && g_dungeonState.keyX[k] == x && g_dungeonState.keyY[k] == y) return true;
    return false;
  }

  // Every property a finished floor of carved size w x h must have.
  static void CheckFloor(int w, int h, bool walkEndsKeyPoint3) {
    const DungeonState& s = g_dungeonState;
    for (int y = 0; y < kMapSize; ++y) {
      for (int x = 0; x < kMapSize; ++x) {
        const MapCell& c = Cell(x, y);
        // Row 0, column 0 and everything beyond the carved w x h stay empty; for w = 80, columns
        // 81 to 127 hold no terrain, object or height.
        if (x == 0 || y == 0 || x > w || y > h) {
          ASSERT_EQ(c.terrain, 0) << x << "," << y;
          ASSERT_EQ(c.object, 0);
          ASSERT_EQ(c.height, 0);
        }
        const u8 t = c.terrain;
        // Terrain lies in 0 to 21, 41 to 49, 51 to 59 or 61 to 69; the gate test below finds its
        // tiles in the last two ranges.
        ASSERT_TRUE(t <= 21 || (t >= 41 && t <= 49) || (t >= 51 && t <= 59) || (t >= 61 && t <= 69)) << int(t);
        ASSERT_TRUE(c.object == 0 || (c.object >= 22 && c.object <= 31) || c.object == 71 || c.object == 72);
        // The generator may set only CELL_BLOCKED and leaves occupant, darkness, treasure and
        // overlay at zero.
        ASSERT_EQ(c.flags & ~CELL_BLOCKED, 0);
        ASSERT_EQ(c.occupant | c.darkness | c.treasure | c.overlay, 0);
        const bool pillar = (c.flags & CELL_BLOCKED) != 0;
        // A cell is blocked exactly when it holds a pillar, and a pillar must be no key point and
        // have all eight neighbours walkable, so it can never seal a passage.
        ASSERT_EQ(pillar, c.object == 71 || c.object == 72);
        if (pillar) {
          ASSERT_FALSE(IsKeyPoint(x, y));
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
              if (dx != 0 || dy != 0) {
                ASSERT_TRUE(Walkable(x + dx, y + dy)) << x << "," << y;
              }
        }
        // Rows, columns and the main diagonal step by one level at most.
        if (t != 0 && x < 127 && y < 127) {
          for (const MapCell* n : {&Cell(x + 1, y), &Cell(x, y + 1), &Cell(x + 1, y + 1)})
            if (n->terrain != 0) {
              ASSERT_LE(std::abs(c.height - n->height), 1) << x << "," << y;
            }
        }
      }
    }
    // Key points: distinct, on walkable floor, and on the block grid (key point 3 of a floor with
    // four walks lies where its walk ended).
    for (int k = 0; k < kKeyPointCount; ++k) {
      const int x = s.keyX[k];
      const int y = s.keyY[k];
      ASSERT_FALSE(IsKeyPoint(x, y, k));
      ASSERT_TRUE(x >= 1 && x <= w && y >= 1 && y <= h) << "key " << k;
      ASSERT_TRUE(Walkable(x, y)) << "key " << k;
      // Key points sit at 4 mod 8, e.g. 20, 28, ..., 76; the one exception is key point 3 of a
      // four-walk layout, which lies wherever its walk ended.
      if (k != 3 || !walkEndsKeyPoint3) {
        ASSERT_EQ(x % 8, 4);
        ASSERT_EQ(y % 8, 4);
      }
    }
    // Floor patterns: a 3 x 3 block holds tiles of one pattern, each at its place.
    for (int by = 0; by < 42; ++by)
      for (int bx = 0; bx < 42; ++bx) {
        // base keeps the first pattern base (1 or 41) found in the block, and each later pattern
        // tile must share it, so one block never mixes the two patterns.
        int base = 0;
        for (int i = 0; i < 9; ++i) {
          const u8 t = Cell(bx * 3 + i % 3, by * 3 + i / 3).terrain;
          const bool pattern = (t >= 1 && t <= 9) || (t >= 41 && t <= 49);
          if (!pattern || t == 1) continue;  // tile 1 is also plain floor
          // Position i counts the 3 x 3 block in rows, so a tile must be base + i: the centre, i =
          // 4, holds 5 or 45. Tile 1 is skipped because it also serves as plain floor.
          const int b = t - i;
          ASSERT_TRUE(b == 1 || b == 41) << int(t) << " at " << i;
          if (base == 0) base = b;
          ASSERT_EQ(b, base);
        }
      }
    // Every walkable cell is reachable from key point 0, stepping to any of eight neighbours.
    std::vector<u8> seen(kMapCells, 0);
    // Depth-first fill from key point 0 over eight-neighbour steps; any walkable cell left
    // unmarked is cut off from the start.
    std::vector<int> stack{s.keyY[0] * kMapSize + s.keyX[0]};
    seen[stack[0]] = 1;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % kMapSize;
      const int y = i / kMapSize;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          // The bounds are tested before Walkable, so Cell is never indexed off the map.
          if (nx < 0 || ny < 0 || nx >= kMapSize || ny >= kMapSize || !Walkable(nx, ny)) continue;
          if (seen[ny * kMapSize + nx]) continue;
          seen[ny * kMapSize + nx] = 1;
          stack.push_back(ny * kMapSize + nx);
        }
    }
    for (int i = 0; i < kMapCells; ++i) {
      if (Walkable(i % kMapSize, i / kMapSize)) {
        ASSERT_TRUE(seen[i]) << "cut off: " << i % kMapSize << "," << i / kMapSize;
      }
    }
  }

  // Counts the cells whose terrain lies in first to last, both ends included.
  static int CountTiles(int first, int last) {
    int n = 0;
    for (const MapCell& c : g_map) n += c.terrain >= first && c.terrain <= last;
    return n;
  }
};

}  // namespace

// Reseeding g_random between two runs must not change the map for seed 4711, while seed 4712 must;
// the arena generator keeps the same rule.
TEST_F(FloorGeneratorTest, ASeedGivesTheSameFloorWhateverCameBefore) {
  const u32 first = Generate(4711, 3, 5);
  g_random.Reseed(99, 1234);
  EXPECT_EQ(Generate(4711, 3, 5), first);
  EXPECT_NE(Generate(4712, 3, 5), first);
  const u32 arena = GenerateArena(77, 4);
  g_random.Reseed(1, 0);
  EXPECT_EQ(GenerateArena(77, 4), arena);
}

// A second Random with the same reseed gives the value that seed 0 should take from g_random;
// generating with that value directly must yield the same map.
TEST_F(FloorGeneratorTest, SeedZeroTakesTheNextValueAsTheSeed) {
  g_random.Reseed(31337, 5);
  Random copy;
  copy.Reseed(31337, 5);
  const u32 next = static_cast<u32>(copy.Next());
  g_random.Reseed(31337, 5);
  const u32 fresh = Generate(0, 3, 0);
  EXPECT_EQ(Generate(next, 3, 0), fresh);
  // Generate(0, ...) used up one value of g_random, so it is reseeded before the arena is tried
  // the same way.
  g_random.Reseed(31337, 5);
  const u32 arena = GenerateArena(0, 0);
  EXPECT_EQ(GenerateArena(next, 0), arena);
}

// Fixed floors: a change of any draw's order or range shows here, and the release and sanitizer
// builds must agree.
TEST_F(FloorGeneratorTest, FixedFloorsKeepTheirMaps) {
  struct Golden {
    u32 seed;
    int dungeon, floor;
    u32 hash;
  };
  const Golden golden[] = {
      {7329, 0, 0, 0xB3164E91u}, {27597, 0, 14, 0xD97D0492u}, {4192, 1, 0, 0x257C7310u},
      {31795, 2, 0, 0x2A48C5F7u}, {1, 3, 15, 0x9721CBD0u},   {2, 3, 23, 0x59F163E1u},
  };
  for (const Golden& g : golden) {
    EXPECT_EQ(Generate(g.seed, g.dungeon, g.floor), g.hash) << g.dungeon << "/" << g.floor;
  }
  EXPECT_EQ(GenerateArena(5, 0), 0xC58543D5u);
}

// Twelve seeds (multiples of 7919) for every floor row and twenty for every rival arena. Width and
// height are capped at 126 to match the carving limit tested below.
TEST_F(FloorGeneratorTest, EveryFloorRowAndArenaHoldsTogether) {
  for (int d = 0; d < kDungeonCount; ++d) {
    for (int f = 0; f < kFloorRows; ++f) {
      const FloorInfo& info = g_floorInfo[d][f];
      for (u32 seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "dungeon " << d << " floor " << f << " seed " << seed);
        Generate(seed * 7919, d, f);
        CheckFloor(std::min<int>(info.width, 126), std::min<int>(info.height, 126),
                   info.layoutType == LAYOUT_FOUR_WALKS);
        // An ASSERT inside CheckFloor returns only from CheckFloor, so this check stops the loops
        // at the first broken floor instead of flooding the output.
        if (HasFatalFailure()) return;
      }
    }
  }
  for (int r = 0; r < kRivalCount; ++r) {
    for (u32 seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(testing::Message() << "rival " << r << " seed " << seed);
      GenerateArena(seed, r);
      CheckFloor(g_rivalMaps[r].width, g_rivalMaps[r].height, false);
      if (HasFatalFailure()) return;
      // Arenas carry no gate tiles at all, neither 51 to 59 nor 61 to 69.
      EXPECT_EQ(CountTiles(51, 69), 0);
    }
  }
}

// With a start gate, key point 1 holds centre tile 55 (51 + 4, the centre of a 3 x 3 pattern) with
// 51 at its upper left, and key point 0 holds 65. Otherwise key point 1 holds 65 with 61 at its
// upper left.
TEST_F(FloorGeneratorTest, GateBlocksByDungeonAndLayout) {
  struct Case {
    int dungeon, floor;
    bool startGate;
  };
  for (const Case& c : {Case{3, 0, true}, Case{3, 19, true}, Case{3, 23, false}, Case{0, 3, false},
                        Case{2, 16, false}}) {
    SCOPED_TRACE(testing::Message() << c.dungeon << "/" << c.floor);
    Generate(1000, c.dungeon, c.floor);
    const DungeonState& s = g_dungeonState;
    EXPECT_EQ(Cell(s.keyX[1], s.keyY[1]).terrain, c.startGate ? 55 : 65);
    EXPECT_EQ(Cell(s.keyX[1] - 1, s.keyY[1] - 1).terrain, c.startGate ? 51 : 61);
    EXPECT_EQ(Cell(s.keyX[0], s.keyY[0]).terrain == 65, c.startGate);
    // A start gate is a single 3 x 3 block, so exactly nine tiles lie in 51 to 59.
    EXPECT_EQ(CountTiles(51, 59), c.startGate ? 9 : 0);
  }
}

// The last walk of a floor with four walks can end on the map's empty border; the treasure's point
// then moves to the nearest floor cell.
TEST_F(FloorGeneratorTest, TreasurePointOffTheFloorMovesOntoIt) {
  // Seed 88 on dungeon 2 floor 4 is a four-walk floor whose last walk ends off the floor, so key
  // point 3 must leave the 4 mod 8 grid and still be walkable.
  for (u32 seed : {88u}) {
    Generate(seed, 2, 4);
    CheckFloor(80, 80, true);
    const int x = g_dungeonState.keyX[3];
    const int y = g_dungeonState.keyY[3];
    EXPECT_NE(x % 8, 4);  // not on the block grid: the walk's end, moved
    EXPECT_TRUE(Walkable(x, y));
  }
}

TEST_F(FloorGeneratorTest, WideFloorsAreCarved126AndKeyPointsFollowTheMargins) {
  for (u32 seed = 1; seed <= 5; ++seed) {
    // Dungeon 3 floor 15 is carved no wider than 126, so row and column 127 stay empty.
    Generate(seed, 3, 15);
    for (int i = 0; i < kMapSize; ++i) {
      EXPECT_EQ(Cell(127, i).terrain, 0);
      EXPECT_EQ(Cell(i, 127).terrain, 0);
    }
  }
  // A 100-wide floor: blocks 2..9 on floor 0 (coordinates 20..76), 0..11 from floor 12 on (4..92).
  for (u32 seed = 1; seed <= 30; ++seed) {
    // Blocks 2 to 9 at 8 * b + 4 give x from 20 to 76 on floor 0.
    Generate(seed, 3, 0);
    for (int k = 0; k < kKeyPointCount; ++k) {
      EXPECT_GE(g_dungeonState.keyX[k], 20);
      EXPECT_LE(g_dungeonState.keyX[k], 76);
    }
  }
}

TEST_F(FloorGeneratorTest, AnArenaTooSmallForKeyPointsIsRefusedUntouched) {
  ClearMap();
  Cell(5, 5).terrain = 9;
  const RivalMapRecord tiny{0, 8, 8, 6, 1};
  g_memFail = 0;
  // An 8 x 8 record is refused with -1 before anything is written: cell (5, 5) keeps terrain 9,
  // and g_memFail, zeroed just before, is still 0.
  EXPECT_EQ(GenerateRankingBattleFloor(123, tiny), -1);
  EXPECT_EQ(Cell(5, 5).terrain, 9);
  EXPECT_EQ(g_memFail.load(), 0u);
}
