// The ranking battle's set-up: the rivals' armies from their tables, the reserve squads, the arena
// and the scene entry with its hand-over through the dungeon scene's way out.
#include "game/dungeon/ranking_battle.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/strings.h"
#include "game/base/base_scene.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/monster_spawn.h"
#include "game/dungeon/monster_templates.h"
#include "game/state/rival_stats.h"
#include "game/state/new_game.h"
#include "game/state/recruits.h"
#include "game/state/teams.h"
#include "tests/dungeon/dungeon_scene_fixture.h"

namespace {

// Hired mercenaries in slots 2.., outside any team; the first `down` of them at 0 HP.
void HireIdle(int count, int down = 0) {
  // Each pass generates a fresh recruit into g_recruits[0] and turns it into unit 2 + k, so count
  // recruits fill units 2 to count + 1.
  for (int k = 0; k < count; ++k) {
    GenerateRecruit(0);
    CreateUnitFromRecruit(2 + k, g_recruits[0]);
    // The living ones get 200 HP.
    g_units[2 + k].hp = k < down ? 0 : 200;
  }
}

// Collects the sizes of the non-empty teams from first to last, in team order. Teams without a
// leader are skipped, so the vector lists only formed squads.
std::vector<int> TeamSizes(int first, int last) {
  std::vector<int> sizes;
  for (int t = first; t <= last; ++t) {
    if (g_teams[t].members[0] != 0) sizes.push_back(CountTeamMembers(t));
  }
  return sizes;
}

class RankingBattleTest : public DungeonTest {
 protected:
  // ClearMonsters runs after the dungeon fixture's set-up, so each test starts with no spawned
  // units.
  void SetUp() override {
    DungeonTest::SetUp();
    ClearMonsters();
  }
};

// --- The rivals' armies -------------------------------------------------------------------------

struct ArmyCase {
  int rival;
  // The squad count SpawnRivalArmy must return.
  int squads;
  int units;  // the ranking's army size
};

class RivalArmyTest : public RankingBattleTest, public ::testing::WithParamInterface<ArmyCase> {};

// The floor is set to the rival's index first. The army table must agree with the case as squads
// times (squadSize + 1); for example, rival 0's 4 squads of 11 troops plus a leader give 48.
TEST_P(RivalArmyTest, SquadsOfALeaderAndTroopsWithTheRivalsOwnAbilities) {
  const ArmyCase c = GetParam();
  g_dungeonState.floor = static_cast<u16>(c.rival);
  ASSERT_EQ(SpawnRivalArmy(c.rival), c.squads);
  EXPECT_EQ(g_rivalArmies[c.rival].squads * (g_rivalArmies[c.rival].squadSize + 1), c.units);
  int units = 0;
  for (int t = 1; t <= c.squads; ++t) {
    EXPECT_EQ(g_teams[t].mode, TEAM_AI);
    EXPECT_EQ(g_teams[t].side, 2);
    units += CountTeamMembers(t);
  }
  EXPECT_EQ(units, c.units);
  // The team just past the last squad stays empty.
  EXPECT_EQ(g_teams[c.squads + 1].members[0], 0) << "no squad beyond the table's";

  const RivalBossRecord& r = g_rivalBosses[c.rival];
  // Team 1's leader is the boss. It takes its name, two skills, weapon effect, crest and drop
  // template from the rival's boss record, and its sprite set from the army's first pair.
  const UnitRecord& boss = g_units[g_teams[1].members[0]];
  EXPECT_EQ(std::string(boss.name), Cp932(r.name));
  EXPECT_EQ(boss.skill1, r.skill1);
  EXPECT_EQ(boss.skill2, r.skill2);
  EXPECT_EQ(boss.weapon.effect, r.weaponEffect);
  EXPECT_EQ(boss.crest, r.crest);
  EXPECT_EQ(boss.weapon.dropTemplate, r.dropTemplate);
  EXPECT_EQ(boss.spriteSet, g_rivalArmies[c.rival].pairs[0].type);

  // Every troop of types 10..12 but the boss carries the rival's per-type crest, effect and skills.
  for (int t = 1; t <= c.squads; ++t) {
    // Slot 0 of team 1 is the boss and is skipped, while the leaders of later squads are checked
    // like troops.
    for (int slot = t == 1 ? 1 : 0; slot < kTeamMembers; ++slot) {
      const int i = g_teams[t].members[slot];
      if (i == 0) continue;
      const UnitRecord& u = g_units[i];
      ASSERT_GE(u.spriteSet, kFirstOverriddenTroop) << "rival armies hold only troop types 10..12 under the boss";
      // k picks the per-type entry: type 10 gives 0 and type 12 gives 2.
      const int k = u.spriteSet - kFirstOverriddenTroop;
      EXPECT_EQ(u.crest, r.troopCrests[k]);
      EXPECT_EQ(u.weapon.effect, r.troopEffects[k]);
      EXPECT_EQ(u.skill1, r.troopSkills[k][0]);
      EXPECT_EQ(u.skill2, r.troopSkills[k][1]);
    }
  }
}

// Each case gives the rival, its squads and its army size; the sizes fall from 48 for rival 0 to
// 12 for rivals 9 and 10.
INSTANTIATE_TEST_SUITE_P(Rivals, RivalArmyTest,
                         ::testing::Values(ArmyCase{0, 4, 48}, ArmyCase{1, 3, 39}, ArmyCase{2, 3, 36},
                                           ArmyCase{3, 3, 33}, ArmyCase{4, 3, 30}, ArmyCase{5, 2, 30},
                                           ArmyCase{6, 2, 24}, ArmyCase{7, 3, 24}, ArmyCase{8, 2, 18},
                                           ArmyCase{9, 1, 12}, ArmyCase{10, 1, 12}));

// Rival 10's troops stand at level 0 or 1, and its boss at level 1.
TEST_F(RankingBattleTest, TheLastRivalsTroopsStandAtLevelsZeroAndOne) {
  g_dungeonState.floor = 10;
  SpawnRivalArmy(10);
  for (int slot = 1; slot < kTeamMembers; ++slot) {
    const int i = g_teams[1].members[slot];
    if (i != 0) {
      EXPECT_LE(g_units[i].level, 1);
    }
  }
  EXPECT_EQ(g_units[g_teams[1].members[0]].level, 1) << "the boss's own level";
}

TEST_F(RankingBattleTest, OverridesTouchOnlyTroopTypesTenToTwelve) {
  UnitRecord& u = MakeUnit(40, 5, 5);
  u.crest = 3;
  // Types below 10 and above 12 leave the crest as it was.
  for (int type : {1, 2, 9, 13}) {
    ApplyRivalOverrides(0, 40, type);
    EXPECT_EQ(u.crest, 3) << "type " << type;
  }
  // Type 12 takes rival 0's third per-type crest.
  ApplyRivalOverrides(0, 40, 12);
  EXPECT_EQ(u.crest, g_rivalBosses[0].troopCrests[2]);
}

// --- Reserve squads -----------------------------------------------------------------------------

struct ReserveCase {
  int idle;
  int down;  // of the idle ones, at 0 HP
  // The expected sizes of the reserve squads, in team order.
  std::vector<int> sizes;
};

class ReserveTest : public RankingBattleTest, public ::testing::WithParamInterface<ReserveCase> {};

// Up to five living idle mercenaries form one squad. Six or more are split into three, with the
// remainder going to the later squads: 10 gives 3, 3, 4 and 11 gives 3, 4, 4. Those at 0 HP are
// not counted, so 7 with 2 down give one squad of 5.
TEST_P(ReserveTest, IdleLivingMercenariesFormOneSquadOrThree) {
  const ReserveCase& c = GetParam();
  HireIdle(c.idle, c.down);
  const int first = 2;
  const int next = SplitIntoReserveTeams(first);
  EXPECT_EQ(TeamSizes(first, kTeamCount - 1), c.sizes);
  // The return is the first team after the reserve, and g_firstReserveTeam is 0 when no squad was
  // formed.
  EXPECT_EQ(next, first + static_cast<int>(c.sizes.size()));
  EXPECT_EQ(g_firstReserveTeam, c.sizes.empty() ? 0 : first);
  for (int t = first; t < next; ++t) {
    EXPECT_EQ(g_teams[t].mode, TEAM_RESERVE);
    EXPECT_EQ(g_teams[t].side, g_teams[g_playerTeam].side);
  }
  // The fallen stay out: the set-up clears the statuses only after the squads were formed.
  for (int k = 0; k < c.down; ++k) EXPECT_EQ(g_units[2 + k].team, -1);
}

INSTANTIATE_TEST_SUITE_P(Counts, ReserveTest,
                         ::testing::Values(ReserveCase{0, 0, {}}, ReserveCase{1, 0, {1}}, ReserveCase{5, 0, {5}},
                                           ReserveCase{6, 0, {2, 2, 2}}, ReserveCase{9, 0, {3, 3, 3}},
                                           ReserveCase{10, 0, {3, 3, 4}}, ReserveCase{11, 0, {3, 4, 4}},
                                           ReserveCase{7, 2, {5}}, ReserveCase{2, 2, {}}));

// Of the seven hired, the two in the player's team are left out, so the other five form a single
// squad.
TEST_F(RankingBattleTest, MercenariesInThePlayersTeamStayOutOfTheReserve) {
  HireIdle(7);
  AddToTeam(g_playerTeam, 2);
  AddToTeam(g_playerTeam, 3);
  SplitIntoReserveTeams(2);
  EXPECT_EQ(TeamSizes(2, kTeamCount - 1), std::vector<int>{5});
}

// --- The arena ----------------------------------------------------------------------------------

struct FightsCase {
  u32 before;
  u32 after;
};

class FightsTest : public RankingBattleTest, public ::testing::WithParamInterface<FightsCase> {};

// InitRankingBattle(10) adds one fight to rival 10's count.
TEST_P(FightsTest, TheFightIsCountedSaturating) {
  g_progress.rankingBattle = 1;
  g_rivalStats[10].fights = GetParam().before;
  ASSERT_EQ(InitRankingBattle(10), 0);
  EXPECT_EQ(g_rivalStats[10].fights, GetParam().after);
}

// The count stops at 2147483646: 2147483645 rises to it and 2147483646 stays there. A count of
// 0x80000000 ends at 1, as 0 does.
INSTANTIATE_TEST_SUITE_P(Counts, FightsTest,
                         ::testing::Values(FightsCase{0, 1}, FightsCase{41, 42}, FightsCase{2147483645, 2147483646},
                                           FightsCase{2147483646, 2147483646}, FightsCase{0x80000000u, 1}));

// Rival 10 with three idle mercenaries gives dungeon 0, floor 10 and 12 enemies, which is rival
// 10's army size.
TEST_F(RankingBattleTest, TheArenaShowsWholeWithTheArmyAndTheReservePlaced) {
  g_progress.rankingBattle = 1;
  HireIdle(3);
  ASSERT_EQ(InitRankingBattle(10), 0);
  const DungeonState& s = g_dungeonState;
  EXPECT_EQ(s.dungeon, 0);
  EXPECT_EQ(s.floor, 10);
  // The floor timer starts at 1000, written as 1800 - 800.
  EXPECT_EQ(s.floorTicks, 1800u - 800u);
  EXPECT_EQ(s.enemiesLeft, 12);
  EXPECT_EQ(s.viewFlags & (VIEW_MCIRCLE | VIEW_TREASURE), 0);
  const UnitRecord& hero = g_units[kHeroUnit];
  EXPECT_EQ(hero.x, s.keyX[0]);
  EXPECT_EQ(hero.y, s.keyY[0]);
  int unseen = 0, gates = 0;
  // The whole map is shown: no cell is left unseen and none carries a gate.
  for (const MapCell& cell : g_map) {
    unseen += (cell.flags & CELL_UNSEEN) != 0;
    gates += (cell.flags & CELL_GATE) != 0;
  }
  EXPECT_EQ(unseen, 0);
  EXPECT_EQ(gates, 0);
  // Squad 1 and the reserve squad (team 2) stand on the arena.
  ASSERT_EQ(g_firstReserveTeam, 2);
  for (int team : {1, 2}) {
    const UnitRecord& leader = g_units[g_teams[team].members[0]];
    EXPECT_EQ(g_map[leader.y * kMapSize + leader.x].occupant, g_teams[team].members[0]) << "team " << team;
  }
  // The reserve squad counts as being on the hero's side.
  EXPECT_EQ(IsSameSide(&hero, &g_units[g_teams[2].members[0]]), 1);
}

// --- The scene ----------------------------------------------------------------------------------

class RankingSceneTest : public DungeonSceneTest {};

// With handover floor 9 the scene fights rival 9. It installs the dungeon draw task and the
// ranking tick, sets the dungeon frame interval, loads the tile sheet and sprite sets 1, 2 and 10
// to 12, and counts one fight for rival 9.
TEST_F(RankingSceneTest, EnterFightAndHandOverTheWin) {
  HireIdle(2);
  g_progress.rankingBattle = 1;
  g_progress.depthTotal = 7;
  g_sceneHandover.dungeon = 0;
  g_sceneHandover.floor = 9;
  ASSERT_EQ(EnterRankingBattleScene(0), 1);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &DrawDungeonScene);
  EXPECT_EQ(TaskAt(kTaskSceneInput), &TickRankingBattleScene);
  EXPECT_EQ(g_frameInterval, kDungeonFrameInterval);
  EXPECT_FALSE(g_tileSheet.Empty());
  for (int set : {1, 2, 10, 11, 12}) EXPECT_FALSE(g_spriteSets[set].Empty()) << "set " << set;
  EXPECT_EQ(g_rivalStats[9].fights, 1u);

  const u32 ticks = g_dungeonState.floorTicks;
  // An ordinary tick returns 0 and advances floorTicks by one.
  EXPECT_EQ(TickRankingBattleScene(0), 0);
  EXPECT_EQ(g_dungeonState.floorTicks, ticks + 1);

  // With the stage flagged cleared, a yes answer prepared and Space held, the tick returns 1. It
  // then hands over to the base scene with outcome 1 for the same dungeon and floor.
  g_dungeonState.viewFlags |= VIEW_STAGE_CLEARED;
  AnswerYes();
  ResetInput();
  g_inputKeys = kInSpace;
  EXPECT_EQ(TickRankingBattleScene(0), 1);
  const SceneHandover& h = g_sceneHandover;
  EXPECT_EQ(h.entryCode, ENTRY_FROM_BATTLE);
  EXPECT_EQ(h.dungeon, 0);
  EXPECT_EQ(h.floor, 9);
  EXPECT_EQ(h.outcome, 1);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &EnterBaseScene);
  EXPECT_EQ(g_progress.depthTotal, 7) << "a ranking battle books no floor";
  EXPECT_EQ(g_firstReserveTeam, 2) << "the results dissolve the reserve";
}

}  // namespace

namespace {

// --- The records' sums --------------------------------------------------------------------------

struct SumCase {
  // The label becomes the instantiated test's name through the generator below.
  const char* name;
  std::vector<std::pair<u32, u32>> records;  // (fights, wins) of rivals 0..
  i32 wins;
  i32 losses;
};

class SumRivalStatsTest : public ::testing::TestWithParam<SumCase> {};

// Wins are summed, and losses are fights minus wins, over rivals 0 to 10. In Some that gives 1 + 5
// = 6 wins and 2 + 2 = 4 losses.
TEST_P(SumRivalStatsTest, WinsAndLossesOverTheElevenRivals) {
  ClearRivalStats();
  const SumCase& c = GetParam();
  for (std::size_t r = 0; r < c.records.size(); ++r) {
    g_rivalStats[r].fights = c.records[r].first;
    g_rivalStats[r].wins = c.records[r].second;
  }
  i32 wins = -1, losses = -1;
  // Both outputs start at -1, so the test shows the call writes them even when every record is
  // zero.
  SumRivalStats(&wins, &losses);
  EXPECT_EQ(wins, c.wins);
  EXPECT_EQ(losses, c.losses);
}

// In Overflow, two records of 2000000000 wins would sum to 4000000000, but the expected wins stop
// at 2147483646. Losses are 0 because fights equal wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, SumRivalStatsTest,
    ::testing::Values(SumCase{"None", {}, 0, 0},
                      SumCase{"Some", {{3, 1}, {0, 0}, {5, 5}, {2, 0}}, 6, 4},
                      // Record 11 and beyond belong to no rival.
                      SumCase{"OnlyElevenRecords", {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0},
                                                     {1, 0}, {1, 0}, {1, 0}, {9, 9}}, 0, 11},
                      SumCase{"Overflow", {{2000000000, 2000000000}, {2000000000, 2000000000}}, 2147483646, 0}),
    [](const ::testing::TestParamInfo<SumCase>& p) { return p.param.name; });

}  // namespace

namespace {

// The battle played by its frame tasks without input until the scene leaves: against the top rival
// the hero alone falls, and the hand-over says so.
TEST_F(RankingSceneTest, PlayedUntilTheSceneLeaves) {
  // Handover floor 0 makes this a fight against rival 0.
  g_progress.rankingBattle = 1;
  g_sceneHandover.dungeon = 0;
  g_sceneHandover.floor = 0;
  ASSERT_EQ(EnterRankingBattleScene(0), 1);
  AnswerYes();
  int frames = 0;
  // Each frame advances g_frameTicks, clears input and runs every task. The loop ends when the
  // draw task becomes EnterBaseScene or after 20000 frames, and a -1 from RunAll fails the test.
  for (; frames < 20000 && TaskAt(kTaskSceneDraw) != &EnterBaseScene; ++frames) {
    ++g_frameTicks;
    ResetInput();
    ASSERT_NE(g_tasks.RunAll(), -1);
  }
  ASSERT_EQ(TaskAt(kTaskSceneDraw), &EnterBaseScene) << "the battle did not end in " << frames << " frames";
  EXPECT_EQ(TaskAt(kTaskSceneInput), nullptr);
  EXPECT_EQ(g_sceneHandover.entryCode, ENTRY_FROM_BATTLE);
  EXPECT_EQ(g_sceneHandover.floor, 0);
  // Outcome 2 marks the loss, against 1 for the win in the test above. The fight is counted but no
  // win is.
  EXPECT_EQ(g_sceneHandover.outcome, 2);
  EXPECT_EQ(g_rivalStats[0].fights, 1u);
  EXPECT_EQ(g_rivalStats[0].wins, 0u) << "wins are the results' to count";
}

}  // namespace
