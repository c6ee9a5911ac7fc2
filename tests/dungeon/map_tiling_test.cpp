#include "game/dungeon/map_tiling.h"

#include "tests/dungeon/dungeon_fixture.h"

namespace {

class MapTilingTest : public DungeonTest {
 protected:
  // The 3 x 3 block around (10, 10): heights row by row, all with plain floor.
  static void Heights(std::initializer_list<int> rows) {
    ClearMap();
    int i = 0;
    for (int h : rows) {
      MapCell& c = Cell(9 + i % 3, 9 + i / 3);
      c.terrain = kTilePlainFloor;
      c.height = static_cast<i8>(h);
      ++i;
    }
  }
  // Floor on (10, 10) with the terrain t and on the neighbours named by "NSWE".
  static void Neighbours(const char* present, u8 t) {
    ClearMap();
    Cell(10, 10).terrain = t;
    for (const char* p = present; *p; ++p) {
      if (*p == 'N') Cell(10, 9).terrain = 1;
      if (*p == 'S') Cell(10, 11).terrain = 1;
      if (*p == 'W') Cell(9, 10).terrain = 1;
      if (*p == 'E') Cell(11, 10).terrain = 1;
    }
  }
};

struct WallCase {
  std::initializer_list<int> heights;
  u8 code;
};

struct EdgeCase {
  const char* present;
  u8 terrain;
  u8 object;
  u8 terrainAfter;
};

}  // namespace

TEST_F(MapTilingTest, StampHeightPatternTakesOnlyValuesInRange) {
  ClearMap();
  const u8 pattern[6] = {0, 1, 5, 9, 2, 3};
  StampHeightPattern(g_map, pattern, 3, 2, 1, 1, 1, 8, 1);
  EXPECT_EQ(Cell(1, 1).terrain, 0);
  EXPECT_EQ(Cell(2, 1).terrain, 1);
  EXPECT_EQ(Cell(2, 1).height, 0);
  EXPECT_EQ(Cell(3, 1).height, 4);
  EXPECT_EQ(Cell(1, 2).terrain, 0);
  EXPECT_EQ(Cell(3, 2).height, 2);
}

TEST_F(MapTilingTest, GateBlockTilesRunRowByRow) {
  ClearMap();
  PlaceGateBlock(g_map, 20, 30, kTileGateBlock);
  EXPECT_EQ(Cell(19, 29).terrain, 61);
  EXPECT_EQ(Cell(21, 29).terrain, 63);
  EXPECT_EQ(Cell(19, 30).terrain, 64);
  EXPECT_EQ(Cell(20, 30).terrain, 65);
  EXPECT_EQ(Cell(21, 31).terrain, 69);
}

TEST_F(MapTilingTest, WallShapesFollowTheFirstRuleThatHolds) {
  const WallCase cases[] = {
      {{1, 1, 1, 1, 1, 1, 1, 1, 1}, 1},   // flat: unchanged
      {{1, 1, 1, 1, 1, 1, 1, 1, 2}, 10},  // higher to the south-east
      {{1, 1, 1, 1, 1, 1, 1, 2, 1}, 11},  // higher to the south
      {{2, 1, 1, 1, 1, 1, 1, 1, 1}, 14},  // higher to the north-west
      {{1, 1, 1, 1, 1, 2, 1, 2, 1}, 18},  // a valley between south and east
      {{1, 2, 1, 1, 1, 2, 1, 1, 1}, 21},  // a valley between east and north
  };
  for (const WallCase& c : cases) {
    Heights(c.heights);
    AutoTileWalls(g_map);
    EXPECT_EQ(Cell(10, 10).terrain, c.code);
  }
}

TEST_F(MapTilingTest, EdgePiecesByTheFloorAround) {
  const EdgeCase cases[] = {
      {"NWE", 1, 25, 1},   // nothing south: a straight edge
      {"NW", 1, 27, 1},    // nothing south or east: a corner
      {"NE", 1, 28, 1},    // nothing south or west
      {"NW", 17, 30, 17},  // the corner on a slope gets its finishing piece
      {"NW", 10, 27, 1},   // wall shape 10 on an edge becomes plain floor
      {"NS", 1, 26, 1},    // nothing east
      {"S", 1, 29, 1},
      {"NSE", 1, 22, 1},   // nothing west
      {"NSE", 11, 0, 11},
      {"SE", 1, 24, 1},    // nothing west or north
      {"SE", 17, 22, 17},
      {"SE", 11, 23, 11},
      {"SWE", 1, 23, 1},   // nothing north
      {"SWE", 17, 0, 17},
      {"NSWE", 1, 0, 1},   // inside
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.present);
    Neighbours(c.present, c.terrain);
    AutoTileEdges(g_map);
    EXPECT_EQ(Cell(10, 10).object, c.object);
    EXPECT_EQ(Cell(10, 10).terrain, c.terrainAfter);
  }
}

TEST_F(MapTilingTest, PillarsStandAwayFromKeyPointsVoidAndEachOther) {
  FloorEverywhere();
  Cell(60, 60).terrain = 0;
  for (int k = 0; k < kKeyPointCount; ++k) {
    g_dungeonState.keyX[k] = static_cast<i16>(20 + 8 * k);
    g_dungeonState.keyY[k] = 20;
  }
  ScatterPillars(g_map, 126, 126, 3000);
  int pillars = 0;
  for (int y = 0; y < kMapSize; ++y) {
    for (int x = 0; x < kMapSize; ++x) {
      const MapCell& c = Cell(x, y);
      const bool blocked = (c.flags & CELL_BLOCKED) != 0;
      EXPECT_EQ(blocked, c.object == 71 || c.object == 72);
      if (!blocked) continue;
      ++pillars;
      EXPECT_TRUE(x >= 2 && x <= 123 && y >= 2 && y <= 123);
      for (int k = 0; k < kKeyPointCount; ++k)
        EXPECT_FALSE(x == g_dungeonState.keyX[k] && y == g_dungeonState.keyY[k]);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx == 0 && dy == 0) continue;
          EXPECT_NE(Cell(x + dx, y + dy).terrain, 0);
          EXPECT_EQ(Cell(x + dx, y + dy).flags & CELL_BLOCKED, 0);
        }
    }
  }
  EXPECT_GT(pillars, 100);
}

TEST_F(MapTilingTest, FloorPatternsFillWholeBlocksAndDrawOncePerBlock) {
  FloorEverywhere();
  g_random.Reseed(9, 0);
  PatternFloorTiles(g_map);
  EXPECT_EQ(g_random.draws(), 42u * 42u);
  for (int by = 0; by < 42; ++by) {
    for (int bx = 0; bx < 42; ++bx) {
      const int base = Cell(bx * 3 + 1, by * 3 + 1).terrain - 4;  // the middle tile is base + 4
      ASSERT_TRUE(base == 1 || base == 41) << bx << "," << by;
      for (int i = 0; i < 9; ++i) {
        const MapCell& c = Cell(bx * 3 + i % 3, by * 3 + i / 3);
        if (c.terrain != 0) {
          EXPECT_EQ(c.terrain, base + i);
        }
      }
    }
  }
  EXPECT_EQ(Cell(126, 50).terrain, 1);  // beyond the 42 blocks
}
