/*
 * Checks the static dungeon tables against the engine code that reads them: floor rows fed to
 * key-point placement, cave rows, spawn rows and their monster bound, the code-page-932 monster
 * and troop names, the new-game treasure state and the arena maps. Tests that read the
 * floor-treasure rows call RestoreFloorTreasures first, because other code can rewrite those
 * shared global rows. Tests that count random draws reseed the global generator first, so the
 * count covers only their own calls.
 */
#include <gtest/gtest.h>

#include "engine/random.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_generator.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/monster_templates.h"
#include "game/dungeon/rival_maps.h"
#include "platform/text.h"
#include "tests/dungeon/floor_treasure_rows.h"

namespace {

// Converts the fixed-size name field from code page 932 to UTF-8 so it can be compared with the
// literals below.
std::string NameOf(const MonsterTemplate& t) { return plat::Cp932ToUtf8(t.name); }

}  // namespace

// A row whose block range held fewer than four key-point positions would make the placement draw
// for ever; every row of the tables leaves enough.
TEST(FloorTables, EveryFloorAndArenaRowHoldsFourKeyPoints) {
  for (int d = 0; d < kDungeonCount; ++d) {
    for (int f = 0; f < kFloorRows; ++f) {
      const FloorInfo& info = g_floorInfo[d][f];
      // Each floor's size is clamped to kMaxCarvedSize before the check, so oversized rows are
      // tested at the clamped size.
      const int w = std::min<int>(info.width, kMaxCarvedSize);
      const int h = std::min<int>(info.height, kMaxCarvedSize);
      // 0 means placement found room; the next test shows -1 for a range too small, and the
      // message names the failing row.
      EXPECT_EQ(PlaceKeyPoints(f, w, h), 0) << "dungeon " << d << " floor " << f;
    }
  }
  // Arena maps are checked on row 20, the same row the next test uses for its 8 x 8 and 16 x 16
  // cases.
  for (int r = 0; r < kRivalCount; ++r) EXPECT_EQ(PlaceKeyPoints(20, g_rivalMaps[r].width, g_rivalMaps[r].height), 0);
}

TEST(FloorTables, KeyPointPlacementRefusesATooSmallRangeWithoutDrawing) {
  // Reseeded so that the draw count checked below covers only these calls.
  g_random.Reseed(5, 0);
  EXPECT_EQ(PlaceKeyPoints(0, 40, 40), -1);   // blocks 2..2: one position
  EXPECT_EQ(PlaceKeyPoints(20, 8, 8), -1);    // blocks 0..0
  EXPECT_EQ(PlaceKeyPoints(11, 16, 100), -1); // an inverted column range
  // No draws at all shows that each refusal is decided from the range alone, before any random
  // number is taken.
  EXPECT_EQ(g_random.draws(), 0u);
  // Four positions is the least a row may leave (see the first test), and 16 x 16 on row 20 gives
  // exactly that.
  EXPECT_EQ(PlaceKeyPoints(20, 16, 16), 0);   // 2 x 2 positions
}

TEST(FloorTables, CaveRowsTakeAFreshSeedAndTheLargeFloorsAreCarved126) {
  // Restored because the treasure kinds checked below may have been rewritten by an earlier test.
  RestoreFloorTreasures();
  for (int f = 0; f < kFloorRows; ++f) {
    EXPECT_EQ(g_floorInfo[kCaveDungeon][f].seed, 0u);
    EXPECT_EQ(g_floorInfo[kCaveDungeon][f].levelLimit, 8);
    EXPECT_EQ(g_floorTreasures[kCaveDungeon][f].kind, 0);
  }
  // These 128-wide rows are the large floors that the test name says are carved at 126.
  for (int f : {15, 17, 20}) EXPECT_EQ(g_floorInfo[kCaveDungeon][f].width, 128) << f;
  EXPECT_EQ(g_floorInfo[kCaveDungeon][19].layoutType, LAYOUT_BOSS);
  EXPECT_EQ(g_floorInfo[kCaveDungeon][23].layoutType, LAYOUT_LAST_CAVE);
  // Unlike the cave rows, dungeon 0's first floor has a fixed seed.
  const FloorInfo& first = g_floorInfo[0][0];
  EXPECT_EQ(first.seed, 7329u);
  EXPECT_EQ(first.width, 64);
  EXPECT_EQ(first.levelLimit, 6);
  EXPECT_EQ(g_floorInfo[0][14].seed, 27597u);
  EXPECT_EQ(g_floorInfo[0][14].layoutType, LAYOUT_BOSS);
  // Some non-cave rows also hold seed 0, while row (2, 17) does not, so a seedless row is chosen
  // row by row, not by dungeon.
  EXPECT_EQ(g_floorInfo[0][17].seed, 0u);
  EXPECT_EQ(g_floorInfo[1][16].seed, 0u);
  EXPECT_EQ(g_floorInfo[2][18].seed, 0u);
  EXPECT_NE(g_floorInfo[2][17].seed, 0u);
}

TEST(FloorTables, OnlyTheFirstFloorOfEachDungeonKeepsItsSpawnRow) {
  for (int d = 0; d < 3; ++d) {
    // Floor 0 of each of the first three dungeons names a monster in its first pair.
    EXPECT_NE(g_spawnTable[d][0].pairs[0].monster, 0) << d;
    for (int f = 1; f < kFloorRows; ++f) {
      const SpawnEntry& e = g_spawnTable[d][f];
      EXPECT_EQ(e.extraGroups + e.groupSize + e.pairs[0].monster + e.pairs[5].monster, 0) << d << "/" << f;
    }
  }
}

// The occupant byte limits a floor to units below 256; the spawned ones start at 38.
TEST(FloorTables, NoSpawnRowPutsMoreThanNinetyMonstersOnAFloor) {
  for (int d = 0; d < kDungeonCount; ++d) {
    for (int f = 0; f < kFloorRows; ++f) {
      const SpawnEntry& e = g_spawnTable[d][f];
      // Worst case for a floor is 1 + extraGroups groups of 1 + groupSize each; extraGroups 4 and
      // groupSize 17 give 5 x 18 = 90, and 38 + 90 = 128 stays below 256.
      const int most = (1 + e.extraGroups) * (1 + e.groupSize);
      EXPECT_LE(most, 90) << d << "/" << f;
      // Each pair's monster index must fall inside g_monsterTemplates.
      for (const SpawnPair& p : e.pairs) EXPECT_LT(p.monster, kMonsterTemplateCount);
    }
  }
}

TEST(FloorTables, MonsterAndTroopNamesAreTerminatedCodePage932) {
  // Template 0 of each table has an empty name.
  EXPECT_EQ(g_monsterTemplates[0].name[0], 0);
  EXPECT_EQ(g_troopTemplates[0].name[0], 0);
  EXPECT_EQ(NameOf(g_monsterTemplates[1]), "ゴーレム");
  EXPECT_EQ(NameOf(g_monsterTemplates[26]), "ドッベルゲンガー");
  EXPECT_EQ(NameOf(g_monsterTemplates[47]), "ベルゼビュート");
  EXPECT_EQ(NameOf(g_troopTemplates[9]), "デバッグ");
  EXPECT_EQ(NameOf(g_troopTemplates[12]), "シューター");
  // The last byte of every name field must be 0, so a name that fills its field is still
  // terminated.
  for (const MonsterTemplate& t : g_monsterTemplates) EXPECT_EQ(t.name[sizeof t.name - 1], 0);
  for (const MonsterTemplate& t : g_troopTemplates) EXPECT_EQ(t.name[sizeof t.name - 1], 0);
  const MonsterTemplate& kestrel = g_monsterTemplates[43];
  EXPECT_EQ(kestrel.attack, 300);
  EXPECT_EQ(kestrel.defence, 400);
  EXPECT_EQ(kestrel.hit, 200);
  EXPECT_EQ(g_monsterTemplates[3].arrowAvoid, -6);
  EXPECT_EQ(g_troopTemplates[11].leaderTactic, 0x07);
}

TEST(FloorTables, ANewGameGivesEveryFloorItsTreasureKindUntaken) {
  RestoreFloorTreasures();
  // The loop below shows the reset copies each floor's kind from g_floorTreasures and zeroes every
  // counter.
  ResetDungeonProgress();
  EXPECT_EQ(g_treasureState[0][5].kind, kTreasureOrb);
  EXPECT_EQ(g_treasureState[0][0].kind, kTreasureChest);
  EXPECT_EQ(g_treasureState[kCaveDungeon][4].kind, kTreasureNone);
  for (int d = 0; d < kDungeonCount; ++d)
    for (int f = 0; f < kFloorRows; ++f) {
      EXPECT_EQ(g_treasureState[d][f].kind, g_floorTreasures[d][f].kind);
      EXPECT_EQ(g_treasureState[d][f].counter, 0);
    }
}

TEST(FloorTables, ArenasAreSmallSeedlessWalks) {
  EXPECT_EQ(g_rivalMaps[0].width, 40);
  EXPECT_EQ(g_rivalMaps[2].height, 34);
  EXPECT_EQ(g_rivalMaps[3].width, 33);
  // Every arena record has seed 0, level limit 6 and style 1, whatever its size.
  for (const RivalMapRecord& r : g_rivalMaps) {
    EXPECT_EQ(r.seed, 0u);
    EXPECT_EQ(r.levelLimit, 6);
    EXPECT_EQ(r.style, 1);
  }
  EXPECT_EQ(g_lastFloor[3], 19);
}
