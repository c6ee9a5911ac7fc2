// Every floor row of the first game's three dungeons, and the one floor of dungeon 3, makes a map and
// its monsters; a fixed seed makes the same map every time.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "game/dungeon/floor_generator.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/monster_spawn.h"
#include "game/state/teams.h"
#include "tests/dungeon/dungeon_fixture.h"
#include "tests/dungeon/map_hash.h"

namespace {

class Game1Floors : public DungeonTest {
 protected:
  // The row's map from a fixed place in the random sequence; its hash, or 0 when it failed.
  static u32 Generate(int dungeon, int floor) {
    ClearMap();
    g_random.Reseed(99, 0);
    const FloorInfo& info = g_floorInfo[dungeon][floor];
    if (GenerateFloor(info.seed, dungeon, floor, info.layoutType) != 0) return 0;
    return MapHash();
  }
};

}  // namespace

TEST_F(Game1Floors, EveryRowGeneratesTheSameMapTwiceAndSpawnsItsMonsters) {
  std::vector<std::pair<int, int>> rows;
  for (int d = 0; d < 3; ++d)
    for (int f = 0; f < kFloorRows; ++f) rows.emplace_back(d, f);
  rows.emplace_back(kCaveDungeon, 0);
  for (const auto& [d, f] : rows) {
    SCOPED_TRACE(testing::Message() << "dungeon " << d << " floor " << f);
    const u32 first = Generate(d, f);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(Generate(d, f), first);
    // The start and the gate are key points inside the carved area.
    const FloorInfo& info = g_floorInfo[d][f];
    for (int k = 0; k < kKeyPointCount; ++k) {
      EXPECT_GT(g_dungeonState.keyX[k], 0);
      EXPECT_LE(g_dungeonState.keyX[k], std::min<int>(info.width, kMaxCarvedSize));
      EXPECT_GT(g_dungeonState.keyY[k], 0);
      EXPECT_LE(g_dungeonState.keyY[k], std::min<int>(info.height, kMaxCarvedSize));
    }
    const int teams = SpawnFloorMonsters(d, f);
    EXPECT_EQ(teams, std::min(1 + g_spawnTable[d][f].extraGroups, kTeamCount - 1));
    const int leader = g_teams[1].members[0];
    ASSERT_GT(leader, 0);
    EXPECT_EQ(g_units[leader].spriteSet, g_spawnTable[d][f].pairs[0].monster + 10);
  }
}

// A row with a seed keeps its map whatever the random sequence was before.
TEST_F(Game1Floors, ASeededRowIgnoresTheRandomSequenceBefore) {
  const u32 first = Generate(1, 7);
  ClearMap();
  g_random.Reseed(12345, 17);
  ASSERT_EQ(GenerateFloor(g_floorInfo[1][7].seed, 1, 7, g_floorInfo[1][7].layoutType), 0);
  EXPECT_EQ(MapHash(), first);
}
