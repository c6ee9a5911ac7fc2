// The figures of the records page: deepest floors, explored and return percentages, the weapon
// magic and role counters, the team's averages and the sums over the rivals.
#include <gtest/gtest.h>

#include <cstring>

#include "game/base/records_screen.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_tables.h"
#include "game/state/rival_stats.h"
#include "game/state/new_game.h"
#include "game/state/records.h"
#include "game/state/teams.h"

namespace {

class RecordsFigures : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState(0);
    std::memset(&g_caveProgress, 0, sizeof g_caveProgress);
    std::memset(g_areaProgress, 0, sizeof(AreaProgressRecord) * kAreaCount);
    std::memset(g_rivalStats, 0, sizeof g_rivalStats);
    for (int i = 1; i <= kLastPlayerUnit; ++i) std::memset(&g_units[i], 0, sizeof g_units[i]);
    std::memset(&g_teams[g_playerTeam], 0, sizeof g_teams[g_playerTeam]);
  }

  // A named member of the player's team with a weapon of the effect (0: none; -1: no weapon).
  static UnitRecord& Member(int index, int crest, int skill1, int skill2, int effect) {
    UnitRecord& u = g_units[index];
    std::strcpy(u.name, "unit");
    u.team = -1;
    u.crest = static_cast<u8>(crest);
    u.skill1 = static_cast<i8>(skill1);
    u.skill2 = static_cast<i8>(skill2);
    if (effect >= 0) {
      std::strcpy(u.weapon.name, "blade");
      u.weapon.effect = static_cast<u8>(effect);
    }
    EXPECT_GE(AddToTeam(g_playerTeam, index), 0);
    return u;
  }
};

TEST_F(RecordsFigures, DeepestFloor) {
  struct Row {
    int dungeon, deepest, visitsThere, caveExpeditions;
    int shown;
  } rows[] = {
      {0, 3, 0, 0, 3},   // opened but not yet entered
      {1, 3, 2, 0, 4},
      {2, 23, 1, 0, 24},
      {2, 24, 0, 0, 24},  // past the table's floors: no visits to look at
      {3, 7, 0, 0, 0},    // the cave before its first expedition
      {3, 7, 0, 5, 8},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.dungeon << " " << r.deepest);
    SetUp();
    if (r.dungeon == kCaveDungeon) {
      g_caveProgress.deepestFloor = static_cast<u8>(r.deepest);
      g_caveProgress.expeditions = static_cast<u16>(r.caveExpeditions);
    } else {
      g_areaProgress[r.dungeon].deepestOpened = static_cast<u8>(r.deepest);
      if (r.deepest < 24) g_areaProgress[r.dungeon].visits[r.deepest] = static_cast<u16>(r.visitsThere);
    }
    EXPECT_EQ(GetDeepestFloor(r.dungeon), r.shown);
  }
}

TEST_F(RecordsFigures, ExploredPercent) {
  struct Row {
    int dungeon;
    int visits, clears;  // spread over floors 0 and 5 for the dungeons; the cave's two counters
    int percent, a, b;
  } rows[] = {
      {0, 0, 0, 0, 0, 0},
      {0, 1000, 1, 1, 1000, 1},  // at least 1 once something was cleared
      {1, 40, 10, 25, 40, 10},
      {2, 10, 30, 100, 10, 30},  // more clears than visits: limited to 100
      {3, 4, 9, 100, 4, 4},      // the cave's returns are lowered to its expeditions
      {3, 8, 2, 25, 8, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.dungeon << " " << r.visits << "/" << r.clears);
    SetUp();
    if (r.dungeon == kCaveDungeon) {
      g_caveProgress.expeditions = static_cast<u16>(r.visits);
      g_caveProgress.leftStanding = static_cast<u16>(r.clears);
    } else {
      AreaProgressRecord& area = g_areaProgress[r.dungeon];
      area.visits[0] = static_cast<u16>(r.visits / 2);
      area.visits[5] = static_cast<u16>(r.visits - r.visits / 2);
      area.clears[0] = static_cast<u16>(r.clears / 2);
      area.clears[5] = static_cast<u16>(r.clears - r.clears / 2);
    }
    i32 a = -1, b = -1;
    EXPECT_EQ(GetExploredPercent(r.dungeon, &a, &b), r.percent);
    EXPECT_EQ(a, r.a);
    EXPECT_EQ(b, r.b);
    if (r.dungeon == kCaveDungeon) {
      EXPECT_EQ(g_caveProgress.leftStanding, r.b);
    }
  }
}

TEST_F(RecordsFigures, ReturnPercent) {
  struct Row {
    int dungeon;
    u32 returns;
    int visits;
    i32 percent;
  } rows[] = {
      {0, 0, 0, 0},
      {0, 1, 1000, 1},
      {1, 3, 2, 150},               // a dungeon's figure is not limited
      {3, 3, 2, 100},               // the cave's is
      {2, 2147483646u, 1, 2147483647},  // the saturated counter x 100 does not wrap
      {3, 2147483646u, 65535, 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.dungeon << " " << r.returns << "/" << r.visits);
    SetUp();
    if (r.dungeon == kCaveDungeon) {
      g_caveProgress.returns = r.returns;
      g_caveProgress.expeditions = static_cast<u16>(r.visits);
    } else {
      g_areaProgress[r.dungeon].returns = r.returns;
      g_areaProgress[r.dungeon].visits[2] = static_cast<u16>(r.visits);
    }
    EXPECT_EQ(GetReturnPercent(r.dungeon), r.percent);
  }
}

TEST_F(RecordsFigures, RoleAndMagicCounters) {
  Member(2, 6, 21, 21, 16);   // crest 6: roles 1 and 2; skill 21 twice: role 1 twice
  Member(3, 12, 20, -20, 16); // crest 12: role 3; skill 20: roles 2 and 3; a dormant skill: nothing
  Member(4, 10, 2, 27, 22);   // crest 10: role 4; skills 2 and 27: role 3 twice
  Member(5, 7, 24, 0, 5);     // crest 7 counts for nothing; skill 24: role 3; effect 5 is no kind
  Member(6, 9, 21, 0, -1).state = UNIT_GOOD;      // no weapon: not counted
  Member(7, 9, 21, 0, 16).state = UNIT_ESCAPED;   // escaped: not counted
  g_units[8] = g_units[2];                        // not in the team: not counted
  g_units[8].team = -1;
  i32 roles[kRoleCounters];
  CountRoles(roles);
  EXPECT_EQ(roles[0], 3);
  EXPECT_EQ(roles[1], 2);
  EXPECT_EQ(roles[2], 5);
  EXPECT_EQ(roles[3], 1);
  i32 magic[kWeaponMagicKinds];
  CountWeaponMagic(magic);
  const i32 expected[kWeaponMagicKinds] = {2, 0, 0, 0, 0, 0, 0, 1};
  for (int k = 0; k < kWeaponMagicKinds; ++k) EXPECT_EQ(magic[k], expected[k]) << k;
}

TEST_F(RecordsFigures, TeamAveragesDivideByEveryMember) {
  // Without members the sums are divided by 1.
  TeamAverages empty = GetTeamAverages();
  EXPECT_EQ(empty.force, 0u);
  EXPECT_EQ(empty.attack, 0u);
  // The sums leave out an escaped member; the divisor counts it (the page's own formula).
  UnitRecord& a = Member(2, 0, 0, 0, -1);
  a.totalAttack = 30, a.totalDefence = 21, a.totalSpeed = 11, a.totalHit = 70, a.force = 62;
  UnitRecord& b = Member(3, 0, 0, 0, -1);
  b.totalAttack = 50, b.totalDefence = 50, b.totalSpeed = 50, b.totalHit = 90, b.force = 150;
  b.state = UNIT_ESCAPED;
  const TeamAverages t = GetTeamAverages();
  EXPECT_EQ(t.force, 62u);
  EXPECT_EQ(t.attack, 15u);
  EXPECT_EQ(t.defence, 10u);
  EXPECT_EQ(t.speed, 5u);
  EXPECT_EQ(t.hit, 35u);
}

TEST_F(RecordsFigures, RivalSums) {
  struct Row {
    u32 fights0, wins0, fights1, wins1;
    i32 wins, losses;
  } rows[] = {
      {0, 0, 0, 0, 0, 0},
      {5, 3, 4, 0, 3, 6},
      {0xFFFFFFFFu, 2000000000u, 0, 2000000000u, 2147483646, 2147483646},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.fights0);
    g_rivalStats[0].fights = r.fights0;
    g_rivalStats[0].wins = r.wins0;
    g_rivalStats[10].fights = r.fights1;
    g_rivalStats[10].wins = r.wins1;
    g_rivalStats[11].fights = 99;  // past the 11 rivals: not counted
    i32 wins = -1, losses = -1;
    SumRivalStats(&wins, &losses);
    EXPECT_EQ(wins, r.wins);
    EXPECT_EQ(losses, r.losses);
  }
}

}  // namespace
