// The results sequence after a battle: the records it changes for the team, the company and the
// ranking, and the pages of the battle lists.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "game/base/battle_results.h"
#include "game/base/growth.h"
#include "game/base/list_modes.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_tables.h"
#include "game/state/rival_stats.h"
#include "game/state/teams.h"
#include "tests/base/base_fixture.h"

namespace {

using base_test::BaseTest;

// The player team is the hero plus units 2 and 3, with turn 4, 3000 gold and a cave expedition to
// floor 2.
class BattleResultsTest : public BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    // Help pages are clicked and questions answered with Enter, each held over several frames.
    platform.onSleep = [this] {
      ++sleeps;
      if (g_listWindow.helpShowing && sleeps % 100 == 0) platform.Click(300, 300);
      // Enter goes down on sleeps 50, 100, ... while a window is open and comes up 25 sleeps
      // later, so each press lasts 25 sleeps.
      if (g_curButtons == &g_messageButtons && sleeps % 50 == 0) platform.Press(plat::kKeyEnter);
      if (sleeps % 50 == 25) platform.Release(plat::kKeyEnter);
    };
    for (int u = 2; u <= 3; ++u) {
      // Each is a copy of the hero reset to no team, the warrior class and no skills, then added
      // to the player team.
      g_units[u] = g_units[kHeroUnit];
      g_units[u].team = -1;
      g_units[u].unitClass = CLASS_WARRIOR;
      g_units[u].skill1 = g_units[u].skill2 = -1;
      AddToTeam(g_playerTeam, u);
    }
    g_progress.turn = 4;
    g_progress.gold = 3000;
    // A fresh hand-over, so the test sets only the dungeon and the floor.
    g_sceneHandover = SceneHandover{};
    g_sceneHandover.dungeon = kCaveDungeon;
    g_sceneHandover.floor = 2;
  }
  int sleeps = 0;
};

TEST_F(BattleResultsTest, AnExpeditionPaysCountsAndSendsTheFallenHome) {
  g_units[2].battleKills = 2;
  g_units[3].battleKills = 1;
  g_units[3].hp = 0;
  g_caveProgress.returns = 4;
  ASSERT_EQ(ShowBattleResults(0), 0);
  EXPECT_EQ(g_progress.gold, 3000 + 165);
  // A returning expedition adds one to the cave's count, taking it from 4 to 5.
  EXPECT_EQ(g_caveProgress.returns, 5u);
  EXPECT_EQ(g_units[2].battles, 1u);
  EXPECT_EQ(g_units[2].kills, 2u);
  // The battle's kills are added to the lifetime total and then reset.
  EXPECT_EQ(g_units[2].battleKills, 0);
  // Surviving members are healed to kMaxHp.
  EXPECT_EQ(g_units[2].hp, kMaxHp);
  EXPECT_EQ(g_units[3].knockouts, 1u);
  EXPECT_EQ(g_units[3].team, -1) << "a fallen member leaves the team";
  EXPECT_EQ(g_units[2].team, g_playerTeam);
  EXPECT_EQ(g_progress.turn, 4) << "the base entry adds the turn";
  EXPECT_EQ(g_progress.rankingBattle, 0);
}

// A fallen unit with skill 5 in its second slot comes back with 180..199 hp and keeps its place in
// the team.
TEST_F(BattleResultsTest, SkillFiveRevivesAndStays) {
  g_units[3].hp = 0;
  g_units[3].skill2 = 5;
  ASSERT_EQ(ShowBattleResults(0), 0);
  EXPECT_GE(g_units[3].hp, 180);
  EXPECT_LE(g_units[3].hp, 199);
  EXPECT_EQ(g_units[3].team, g_playerTeam);
}

TEST_F(BattleResultsTest, LosingTheHeroCostsGoldAndATurn) {
  g_units[kHeroUnit].hp = 0;
  g_caveProgress.returns = 4;
  ASSERT_EQ(ShowBattleResults(2), 0);
  // Expected 2000 gold: 3001 * 2 / 3 is 6002 / 3, truncated.
  EXPECT_EQ(g_progress.gold, 3001 * 2 / 3);
  // The turn goes from 4 to 5 here, whereas the ordinary return leaves it at 4.
  EXPECT_EQ(g_progress.turn, 5);
  EXPECT_EQ(g_caveProgress.returns, 4u) << "no return is counted";
  // Every member, the fallen hero included, ends at full hp.
  for (int u = 1; u <= 3; ++u) EXPECT_EQ(g_units[u].hp, kMaxHp);
  EXPECT_EQ(g_units[kHeroUnit].team, g_playerTeam) << "the leader never leaves";
}

TEST_F(BattleResultsTest, EveryPageShowsTheHeaderWithTheListOverlay) {
  // Header picture 3 (colour 35) shows right of the results frame's corner on every help page and
  // under the message that the hero fell; the bar's background alone would leave colour 32.
  g_units[kHeroUnit].hp = 0;
  std::set<int> seen;
  // The fixture's handler is wrapped, so its clicks and Enter presses still drive the sequence
  // while each sleep samples pixel (12, 2).
  const auto onSleep = platform.onSleep;
  platform.onSleep = [&] {
    if (g_listWindow.helpShowing) seen.insert(g_backBuffer.bits[2 * 640 + 12]);
    if (g_curButtons == &g_messageButtons) seen.insert(g_screen.bits[2 * 640 + 12]);
    onSleep();
  };
  ASSERT_EQ(ShowBattleResults(2), 0);
  // Seeing only colour 35 means the overlay was present on every sampled page and message.
  EXPECT_EQ(seen, std::set<int>{35});
}

TEST_F(BattleResultsTest, RankingBattleGoldAndPlace) {
  struct Case {
    u8 place;
    u16 rival;
    u8 outcome;
    i32 gold;
    u8 placeAfter;
    u32 wins;
  };
  // Rival 9's prize is 500.
  const Case cases[] = {{10, 9, 1, 500, 9, 1}, {11, 9, 1, 500, 11, 1}, {10, 9, 0, 50, 10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    g_progress.gold = 0;
    g_progress.rankingPlace = c.place;
    g_progress.rankingBattle = 1;
    g_rivalStats[c.rival].wins = 0;
    g_sceneHandover.dungeon = 0;
    // The rival is given in the floor field, with dungeon 0.
    g_sceneHandover.floor = c.rival;
    g_sceneHandover.outcome = c.outcome;
    ASSERT_EQ(ShowBattleResults(c.outcome), 0);
    EXPECT_EQ(g_progress.gold, c.gold);
    EXPECT_EQ(g_progress.rankingPlace, c.placeAfter);
    EXPECT_EQ(g_rivalStats[c.rival].wins, c.wins);
    // The ranking-battle flag is cleared in every case.
    EXPECT_EQ(g_progress.rankingBattle, 0);
  }
}

TEST_F(BattleResultsTest, ExperienceBecomesLevelsOnTheGrowthPage) {
  UnitRecord& u = g_units[2];
  u.level = 10;
  u.exp = 70;
  u.battleExp = 2500;  // a tenth: 250
  const u16 attack = u.baseAttack;
  ASSERT_EQ(ShowBattleResults(0), 0);
  // 70 + 250 = 320 exp gives three levels with 20 left over, so each of these levels costs 100.
  EXPECT_EQ(u.level, 13);
  EXPECT_EQ(u.exp, 20);
  EXPECT_EQ(u.battleExp, 0);
  // The growth page raised base attack by at least 6 across the three levels.
  EXPECT_GE(u.baseAttack, attack + 6);
}

TEST_F(BattleResultsTest, LootIsStoredAndTheBagEmptied) {
  FillArmoury(5);
  // Five weapons with place 1 emptied: four named and a gap.
  g_armoury[1].name[0] = 0;
  CreateWeapon(&g_progress.lootBag[0], 3, 0, 1);
  CreateWeapon(&g_progress.lootBag[1], 4, 0, 1);
  g_progress.lootCount = 2;
  ASSERT_EQ(ShowBattleResults(1), 0);
  int named = 0;
  for (const WeaponRecord& w : g_armoury) named += w.name[0] != 0;
  // The four kept weapons plus two loot make 6, whether or not the gap is filled.
  EXPECT_EQ(named, 6);
  EXPECT_EQ(g_progress.lootCount, 0);
  // The bag's entries are blanked as well as its count being reset.
  EXPECT_EQ(g_progress.lootBag[0].name[0], 0);
}

TEST_F(BattleResultsTest, StartFloorsAndRankingRows) {
  // The cave offers one start floor; area 1 offers deepestOpened + 1, that is 1 at 0 and 15 at 14.
  EXPECT_EQ(CountStartFloors(kCaveDungeon), 1);
  g_areaProgress[1].deepestOpened = 0;
  EXPECT_EQ(CountStartFloors(1), 1);
  g_areaProgress[1].deepestOpened = 14;
  EXPECT_EQ(CountStartFloors(1), 15);
  EXPECT_EQ(CountRankingRows(), 12);
}

TEST_F(BattleResultsTest, TheCaveRowShowsTheShareOfCaveScenesLeftStanding) {
  // The row's rate, right-aligned at x 445: the scenes left with the hero standing (+4) per
  // expedition (+2); the u32 count of results taken (+8) is not its business. Each digit of the
  // test font is a solid block of colour 30 + digit, drawn every 8 pixels.
  const auto shownRate = [this] {
    std::string digits;
    // Begins at the middle of the digit cell just left of x 445 and steps 8 left, reading digits
    // until it meets a colour outside 30..39.
    for (i32 x = 445 - 8 + 4; x >= 0; x -= 8) {
      // Row 97 lies five pixels into the row drawn at y 92.
      const int colour = screen[static_cast<std::size_t>((92 + 5) * 640 + x)];
      if (colour < 30 || colour > 39) break;
      digits.insert(digits.begin(), static_cast<char>('0' + colour - 30));
    }
    return digits;
  };
  struct Case {
    u16 expeditions, leftStanding;
    u32 resultsTaken;
    const char* rate;
  };
  // 3 of 4 gives 75, 1 of 3 truncates to 33, 1 of 300 shows 1, and zero expeditions shows 0 even
  // with results taken.
  const Case cases[] = {{4, 3, 1, "75"}, {4, 0, 4, "0"}, {3, 1, 0, "33"}, {300, 1, 300, "1"}, {0, 0, 5, "0"},
                        {2, 2, 0, "100"}};
  for (const Case& c : cases) {
    g_caveProgress.expeditions = c.expeditions;
    g_caveProgress.leftStanding = c.leftStanding;
    g_caveProgress.returns = c.resultsTaken;
    // Cleared for each case so that digits of a longer earlier rate, such as "33" before "1",
    // cannot remain.
    screen.Fill(0);
    DrawCaveRow(g_screen);
    EXPECT_EQ(shownRate(), c.rate) << c.expeditions << " " << c.leftStanding << " " << c.resultsTaken;
  }
}

TEST_F(BattleResultsTest, TheToolsEditionRefusesTheCave) {
  g_progress.rankingBattle = 1;
  // EnterCave answers 0 and shows a single box instead of entering.
  EXPECT_EQ(EnterCave(0), 0);
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].text, "裏技ツールでは、洞窟へ入れません！");  // the fake platform shows UTF-8
  // The hand-over still names the cave at floor 0, and the ranking flag is cleared.
  EXPECT_EQ(g_sceneHandover.dungeon, kCaveDungeon);
  EXPECT_EQ(g_sceneHandover.floor, 0);
  EXPECT_EQ(g_progress.rankingBattle, 0);
}

}  // namespace
