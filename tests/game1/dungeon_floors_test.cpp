// Game I's floors: the shut boss floor and its fight, the fixed treasures found once per game, and
// the boss's fall on a last floor. The rows come from game I's tables, whatever their values.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/task_list.h"
#include "game/dungeon/combat.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/floor_treasure.h"
#include "game/dungeon/loot_bag.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/simulation.h"
#include "game/state/game_tables.h"
#include "game/state/records.h"
#include "tests/dungeon/battle_fixture.h"
#include "tests/game1/shared_screens.h"
#include "tools/ktool/sim_company.h"

namespace {

class Game1FloorTest : public BattleTest {
 protected:
  // Pending task requests are applied and all tasks removed on both sides of each test, and
  // TearDown also clears the shared screens.
  void SetUp() override {
    BattleTest::SetUp();
    g_tasks.ApplyRequests();
    g_tasks.RemoveAll();
  }
  void TearDown() override {
    g_tasks.ApplyRequests();
    g_tasks.RemoveAll();
    ClearSharedScreens();
  }

  // The terrain tiles of the 3 by 3 block around key point k.
  static std::vector<int> BlockAt(int k) {
    // Tiles are taken row by row from the top-left, so index 4 is the key point itself.
    std::vector<int> tiles;
    const DungeonState& s = g_dungeonState;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) tiles.push_back(Cell(s.keyX[k] + dx, s.keyY[k] + dy).terrain);
    return tiles;
  }

  static std::vector<int> Tiles(int first) {
    std::vector<int> tiles;
    // These are nine consecutive tile numbers in the same row order as BlockAt.
    for (int t = first; t < first + 9; ++t) tiles.push_back(t);
    return tiles;
  }

  static int TreasureCells() {
    int n = 0;
    for (const MapCell& c : g_map) n += c.treasure != 0;
    return n;
  }

  static UnitRecord& Hero() { return g_units[kHeroUnit]; }
};

TEST_F(Game1FloorTest, TheUnfoughtBossFloorIsShutAtBothEndsAndItsFightOnlyAtTheGate) {
  for (int d = 0; d < kAreaCount; ++d) {
    SCOPED_TRACE(d);
    const int last = g_lastFloor[d];
    ASSERT_EQ(g_floorInfo[d][last].layoutType, LAYOUT_BOSS);
    MakeSimCompany(3);
    g_progress.areaState[d] = 0;
    // With areaState 0, key point 0 is blocked by tiles 61 onward and key point 1 by tiles 51
    // onward. The floor has no treasure, no enemies and an empty team 1.
    ASSERT_EQ(EnterFloor(d, last), 0);
    EXPECT_EQ(BlockAt(0), Tiles(61));
    EXPECT_EQ(BlockAt(1), Tiles(51));
    EXPECT_EQ(TreasureCells(), 0);
    EXPECT_EQ(g_dungeonState.enemiesLeft, 0);
    EXPECT_EQ(g_teams[1].members[0], 0);

    // Starting the fight sets areaState to 1 and moves the 61 block to key point 1. Key point 0's
    // centre becomes neither 61 nor 51.
    ASSERT_EQ(StartBossFight(), 0);
    EXPECT_EQ(g_progress.areaState[d], 1);
    EXPECT_EQ(BlockAt(1), Tiles(61));
    EXPECT_NE(BlockAt(0)[4], 61);
    EXPECT_NE(BlockAt(0)[4], 51);
    // Monsters are only expected when the spawn row's first pair names one.
    if (g_spawnTable[d][last].pairs[0].monster != 0) {  // the boss fight's monsters, when the row has any
      EXPECT_NE(g_teams[1].members[0], 0);
      EXPECT_GT(g_dungeonState.enemiesLeft, 0);
    }
  }
}

TEST_F(Game1FloorTest, TheBossFightHealsNobody) {
  const int d = 0;
  MakeSimCompany(4);
  ASSERT_EQ(EnterFloor(d, g_lastFloor[d]), 0);
  g_units[2].hp = 100;
  g_units[3].skill1 = 5;  // the skill that heals 100 in game II's fight
  g_units[3].hp = 90;
  g_units[4].hp = 0;
  g_units[4].state = UNIT_ESCAPED;
  Hero().hp = 180;
  // Units 2 and 3 and the hero keep their hp, even unit 3 with skill 5. Only the escaped unit at 0
  // hp comes back, with 1, and all four end in UNIT_GOOD.
  ASSERT_EQ(StartBossFight(), 0);
  EXPECT_EQ(g_units[2].hp, 100);
  EXPECT_EQ(g_units[3].hp, 90);
  EXPECT_EQ(g_units[4].hp, 1) << "the fallen come back with 1";
  EXPECT_EQ(Hero().hp, 180);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(g_units[i].state, UNIT_GOOD);
}

// A floor of dungeons 0..2 whose fixed treasure is a chest, outside the boss floors.
bool FindChestFloor(int* dungeon, int* floor) {
  // Areas are scanned in order, then floors below the last one. The first chest found wins, and
  // false leads the callers to skip.
  for (int d = 0; d < kAreaCount; ++d)
    for (int f = 0; f < g_lastFloor[d]; ++f)
      if (g_floorTreasures[d][f].kind == kTreasureChest && g_floorInfo[d][f].layoutType != LAYOUT_BOSS) {
        *dungeon = d;
        *floor = f;
        return true;
      }
  return false;
}

TEST_F(Game1FloorTest, AFloorsTreasureIsFoundOncePerGame) {
  int d = 0, f = 0;
  if (!FindChestFloor(&d, &f)) GTEST_SKIP() << "game I's tables hold no chest yet";
  MakeSimCompany(1);
  ResetDungeonProgress();
  const TreasureState before = g_treasureState[d][f];
  ASSERT_EQ(before.kind, kTreasureChest);
  const FloorTreasure row = g_floorTreasures[d][f];

  ASSERT_EQ(EnterFloor(d, f), 0);
  const DungeonState& s = g_dungeonState;
  EXPECT_EQ(Cell(s.keyX[3], s.keyY[3]).treasure, kTreasureChest);
  EXPECT_EQ(TakeTreasure(&Hero()), 1);
  EXPECT_EQ(g_progress.lootCount, 1);
  // Ten ticks leave the counter at 7, and later visits keep it there.
  for (int tick = 0; tick < 10; ++tick) TickTreasureTaken();
  EXPECT_EQ(g_treasureState[d][f].counter, 7);

  // Every later visit shows it taken and gives nothing more; the fixed row is never rewritten.
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_EQ(EnterFloor(d, f), 0);
    EXPECT_EQ(Cell(s.keyX[3], s.keyY[3]).treasure, kTreasureChest);
    EXPECT_EQ(g_treasureState[d][f].counter, 7);
    EXPECT_EQ(TakeTreasure(&Hero()), 0);
    EXPECT_EQ(g_progress.lootCount, 1);
    EXPECT_EQ(IsFloorTreasureGone(d, f), 1);
  }
  // Comparing the bytes shows that taking the chest never alters the fixed table row.
  EXPECT_EQ(std::memcmp(&g_floorTreasures[d][f], &row, sizeof row), 0);

  // Only a new game puts it back.
  ResetDungeonProgress();
  EXPECT_EQ(g_treasureState[d][f].kind, before.kind);
  EXPECT_EQ(g_treasureState[d][f].counter, 0);
}

TEST_F(Game1FloorTest, WithAFullBagTheTreasureWaitsForALaterVisit) {
  int d = 0, f = 0;
  if (!FindChestFloor(&d, &f)) GTEST_SKIP() << "game I's tables hold no chest yet";
  MakeSimCompany(1);
  ResetDungeonProgress();
  // A full bag keeps the chest off the map and leaves its state untouched. With 9 in the bag, the
  // next visit places it at key point 3.
  g_progress.lootCount = kLootBagSize;
  ASSERT_EQ(EnterFloor(d, f), 0);
  EXPECT_EQ(TreasureCells(), 0);
  EXPECT_EQ(g_treasureState[d][f].kind, kTreasureChest);
  EXPECT_EQ(g_treasureState[d][f].counter, 0);
  g_progress.lootCount = 9;
  ASSERT_EQ(EnterFloor(d, f), 0);
  const DungeonState& s = g_dungeonState;
  EXPECT_EQ(Cell(s.keyX[3], s.keyY[3]).treasure, kTreasureChest);
}

TEST_F(Game1FloorTest, TakingTheTreasureNeverSetsTheOrbFlag) {
  MakeSimCompany(1);
  g_dungeonState.dungeon = 0;
  g_dungeonState.floor = 1;
  // Templates are added until the bag is full, and none of them sets the orb flag.
  for (int t = 0; t < kWeaponTemplateCount && g_progress.lootCount < kLootBagSize; ++t) {
    FloorTreasure record{};
    record.weaponTemplate = static_cast<u8>(t);
    AddWeaponToBag(record);
  }
  EXPECT_EQ(g_progress.flags & PF_ORB_WEAPON_FOUND, 0u);
}

TEST_F(Game1FloorTest, TheBossFallingOnALastFloorKnocksOutEveryMonster) {
  for (int d = 0; d < kAreaCount; ++d) {
    for (const int floor : {static_cast<int>(g_lastFloor[d]), g_lastFloor[d] - 1}) {
      SCOPED_TRACE(::testing::Message() << "dungeon " << d << " floor " << floor);
      // Setup is rerun for each floor so each pass starts from fresh units.
      BattleTest::SetUp();
      g_dungeonState.dungeon = static_cast<u8>(d);
      g_dungeonState.floor = static_cast<u16>(floor);
      UnitRecord& boss = Fighter(40, 61, 60, 1);
      boss.unitClass = CLASS_MONSTER;
      UnitRecord& other = Fighter(41, 80, 80, 2);
      other.unitClass = CLASS_MONSTER;
      g_dungeonState.enemiesLeft = 2;
      boss.hp = 0;
      boss.state = UNIT_DOWN;
      // The boss is already down with statusTimer 1, so this UpdateUnits handles its fall. Only on
      // the last floor does the team-2 monster go down too, otherwise it keeps 200 hp.
      boss.statusTimer = 1;
      ASSERT_EQ(UpdateUnits(), 0);
      if (floor == g_lastFloor[d]) {
        EXPECT_EQ(other.hp, 0);
        EXPECT_EQ(other.state, UNIT_DOWN);
      } else {
        EXPECT_EQ(other.hp, 200);
        EXPECT_EQ(other.state, UNIT_GOOD);
      }
      // Tasks that UpdateUnits may have queued are cleared before the next pass.
      g_tasks.ApplyRequests();
      g_tasks.RemoveAll();
    }
  }
}

}  // namespace
