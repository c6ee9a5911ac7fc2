// The first game's results: the level cap of 50, growth up to 500, and the gold of an expedition.
#include <gtest/gtest.h>

#include <cstring>

#include "game/base/base_scene.h"
#include "game/base/battle_results.h"
#include "game/base/growth.h"
#include "game/state/dungeon_records.h"
#include "game/state/new_game.h"
#include "game/state/records.h"
#include "platform/fake/fake_platform.h"
#include "tests/shell/fake_screen.h"

namespace {

UnitRecord Unit(u8 level, u8 exp, u16 battleExp) {
  UnitRecord u;
  std::memset(&u, 0, sizeof u);
  u.unitClass = CLASS_WARRIOR;
  u.level = level;
  u.exp = exp;
  u.battleExp = battleExp;
  return u;
}

}  // namespace

TEST(Game1Growth, TheLevelCapIsFifty) { EXPECT_EQ(kLevelCap, 50); }

TEST(Game1Growth, BattleExperienceEndsAtTheCapWithoutHalving) {
  struct Case {
    u8 level;
    u16 battleExp;
    i32 scaled;
  };
  // The second game halves from 50, thirds from 65 and quarters from 75; the first has nothing of it.
  const Case cases[] = {{0, 500, 50}, {49, 900, 90}, {50, 900, 0}, {80, 900, 0}};
  for (const Case& c : cases) {
    UnitRecord u = Unit(c.level, 0, c.battleExp);
    EXPECT_EQ(ScaleBattleExperience(u), c.scaled) << int(c.level);
    EXPECT_EQ(u.battleExp, c.scaled) << int(c.level);
  }
}

TEST(Game1Growth, AtTheCapTheExperienceByteTakesTheBattleExperienceUpTo99) {
  struct Case {
    u8 exp;
    u16 battleExp;
    u8 after;
  };
  const Case cases[] = {{10, 5, 15}, {90, 30, 99}, {0, 0, 0}};
  for (const Case& c : cases) {
    UnitRecord u = Unit(50, c.exp, c.battleExp);
    i32 ga = -1, gd = -1, gs = -1;
    EXPECT_EQ(GainLevels(u, ga, gd, gs), 0);
    EXPECT_EQ(u.exp, c.after) << int(c.exp) << "+" << c.battleExp;
    EXPECT_EQ(u.battleExp, 0);
    EXPECT_EQ(ga + gd + gs, 0);
  }
  UnitRecord below = Unit(49, 50, 80);
  i32 ga = 0, gd = 0, gs = 0;
  EXPECT_EQ(GainLevels(below, ga, gd, gs), 1);
  EXPECT_EQ(below.exp, 30);
}

TEST(Game1Growth, StatsGrowPast300UpTo500AndASumOver600IsNoCap) {
  UnitRecord u = Unit(10, 0, 0);
  u.baseAttack = 290;
  u.baseDefence = 250;
  u.baseSpeed = 495;
  ApplyGrowth(u, 2, 20, 4, 10);
  EXPECT_EQ(u.baseAttack, 310);
  EXPECT_EQ(u.baseDefence, 254);
  EXPECT_EQ(u.baseSpeed, 500);
  EXPECT_EQ(u.level, 12);

  UnitRecord capped = Unit(50, 0, 0);
  capped.baseAttack = 100;
  ApplyGrowth(capped, 3, 6, 0, 0);
  EXPECT_EQ(capped.level, 50);
}

TEST(Game1Gold, AnExpeditionPaysKillsAndFloorsAndAFirstClearInFull) {
  struct Case {
    i32 kills;
    int dungeon, floor;
    bool cleared;
    int clears;  // the floor's clear counter, already raised for this clear
    i32 base, bonus;
  };
  const Case cases[] = {
      {10, 1, 5, true, 1, 270, 900},      // 5 x (10 x 2 + 10) + 20 x 6, and 50 x 3 x 6
      {10, 1, 5, true, 2, 135, 450},      // a second clear pays half of each
      {0, 1, 5, false, 0, 1, 0},          // no kill, not cleared
      {0, 1, 5, true, 1, 1, 900},         // no kill: the base is 1, the bonus stays
      {3, 0, 0, false, 5, 12, 0},         // a floor cleared before: (15 + 10) / 2
      {4, 2, 12, true, 1, 5 * (12 + 20) + 390, 2200},  // floor 10 and deeper: 100 x (f + 5d)
      {4, 3, 0, true, 9, 5 * (16 + 30) + 40, 250}, // dungeon 3 is never halved
  };
  for (const Case& c : cases) {
    const ExpeditionPay pay = ExpeditionGold(c.kills, c.dungeon, c.floor, c.cleared, c.clears);
    EXPECT_EQ(pay.base, c.base) << c.kills << " " << c.dungeon << "/" << c.floor;
    EXPECT_EQ(pay.bonus, c.bonus) << c.kills << " " << c.dungeon << "/" << c.floor;
  }
}

// The loot page pays base and bonus together, from the hand-over record and the floor's clear counter.
TEST(Game1Gold, TheLootPagePaysBaseAndBonus) {
  plat::FakePlatform platform;
  FakeScreen screen{platform};
  ResetGameState(0);
  g_progress.gold = 1000;
  g_sceneHandover = SceneHandover{};
  g_sceneHandover.dungeon = 1;
  g_sceneHandover.floor = 5;
  g_sceneHandover.outcome = 1;
  g_areaProgress[1].clears[5] = 1;
  EXPECT_EQ(AwardGold(g_backBuffer, 10), 270 + 900);
  EXPECT_EQ(g_progress.gold, 1000 + 1170);
  g_areaProgress[1].clears[5] = 2;
  EXPECT_EQ(AwardGold(g_backBuffer, 10), 135 + 450);
  g_progress.gold = 99900;
  EXPECT_EQ(AwardGold(g_backBuffer, 10), 585);
  EXPECT_EQ(g_progress.gold, 99999);
}
