// Battle growth from tables: levels from experience, the experience scaled by level and skill,
// the expedition gold, the arrival on a deeper cave floor and the loot stored in the armoury.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/random.h"
#include "game/base/growth.h"
#include "game/dungeon/cave_descent.h"
#include "game/state/armoury.h"
#include "game/state/records.h"

namespace {

// Both skills are set to -1, which the cases treat as having no skill; 4 and 5 are the values that
// change results.
UnitRecord Unit(u8 cls, u8 level, u8 exp, u16 battleExp) {
  UnitRecord u{};
  std::strcpy(u.name, "A");
  u.unitClass = cls;
  u.level = level;
  u.exp = exp;
  u.battleExp = battleExp;
  u.personality = 1;
  u.skill1 = -1;
  u.skill2 = -1;
  return u;
}

// exp and battleExp are added together, and each full hundred becomes a level with the rest left
// in exp: 70 + 250 = 320 gives 3 levels and 20 left; 50 + 50 gives 1 level and 0 left. At level 90
// no level is gained and exp stays 99, while level 89 still gains all 10.
TEST(GrowthTest, GainLevelsTurnsEachHundredIntoALevel) {
  struct Case {
    u8 level;
    u8 exp;
    u16 battleExp;
    i32 levels;
    u8 expAfter;
  };
  const Case cases[] = {
      {10, 70, 250, 3, 20}, {10, 0, 99, 0, 99}, {10, 50, 50, 1, 0}, {90, 10, 500, 0, 99}, {89, 0, 1000, 10, 0},
  };
  for (const Case& c : cases) {
    UnitRecord u = Unit(CLASS_WARRIOR, c.level, c.exp, c.battleExp);
    i32 ga = -1, gd = -1, gs = -1;
    // Reseeding makes the random tweak the same on every run, so the stat bounds are checked
    // against fixed draws.
    g_random.Reseed(7, 0);
    EXPECT_EQ(GainLevels(u, ga, gd, gs), c.levels) << int(c.level) << " " << c.battleExp;
    EXPECT_EQ(u.exp, c.expAfter);
    EXPECT_EQ(u.battleExp, 0);
    // A warrior gains (2, 1, 1) a level plus at most one point of tweak a level.
    EXPECT_GE(ga + gd + gs, 4 * c.levels);
    EXPECT_LE(ga + gd + gs, 5 * c.levels);
  }
}

// A knight with 400 battle experience gets a tenth, 40, below level 50; 20 from level 50; 13 at
// levels 65 and 74; 10 from 75. With skill 4 the amount is raised by 30 % first: 400 × 1.3 = 520,
// and a tenth of that is 52.
TEST(GrowthTest, BattleExperienceIsScaledIntoTheValueGainLevelsReads) {
  struct Case {
    u8 level;
    i8 skill;
    i32 scaled;
  };
  const Case cases[] = {{49, -1, 40}, {50, -1, 20}, {65, -1, 13}, {75, -1, 10}, {10, 4, 52}, {74, -1, 13}};
  for (const Case& c : cases) {
    UnitRecord u = Unit(CLASS_KNIGHT, c.level, 0, 400);
    u.skill2 = c.skill;
    EXPECT_EQ(ScaleBattleExperience(u), c.scaled) << int(c.level);
    EXPECT_EQ(u.battleExp, c.scaled);
  }
  UnitRecord big = Unit(CLASS_KNIGHT, 0, 0, 9000);
  big.skill1 = 4;
  EXPECT_EQ(ScaleBattleExperience(big), 999);  // 30 % more, but never above 9990 before the tenth
}

// u's base stats total 601, over 600, so its level jumps to kLevelCap and does not simply rise
// from 20 to 22; attack stops at 300. v's stats total 300, so its level only rises from 20 to 23.
TEST(GrowthTest, GrowthCapsStatsAndSetsForceMaxOverSixHundred) {
  UnitRecord u = Unit(CLASS_WARRIOR, 20, 0, 0);
  u.baseAttack = 299;
  u.baseDefence = 200;
  u.baseSpeed = 102;  // 601 before the battle
  ApplyGrowth(u, 2, 4, 2, 2);
  EXPECT_EQ(u.level, kLevelCap);
  EXPECT_EQ(u.baseAttack, 300);
  EXPECT_EQ(u.baseDefence, 202);
  i32 ga, gd, gs;
  EXPECT_EQ(GainLevels(u, ga, gd, gs), 0);
  EXPECT_EQ(u.exp, 99);

  UnitRecord v = Unit(CLASS_WARRIOR, 20, 0, 0);
  v.baseAttack = v.baseDefence = v.baseSpeed = 100;
  ApplyGrowth(v, 3, 6, 3, 3);
  EXPECT_EQ(v.level, 23);
}

// Each case gives 55 for each unit of the first argument and never less than 1: 3 gives 165. The
// second argument changes none of these results.
TEST(GrowthTest, ExpeditionGold) {
  EXPECT_EQ(ExpeditionGold(0, 0), 1);
  EXPECT_EQ(ExpeditionGold(0, 5), 1);
  EXPECT_EQ(ExpeditionGold(3, 2), 165);
  EXPECT_EQ(ExpeditionGold(1, 0), 55);
}

// After a cleared floor a downed unit comes back with 150 hp, or 200 with skill 5, and a good unit
// with 120 is raised to 200. Without a clear a downed unit gets 50, or 100 with skill 5, an
// escaped unit at 0 hp gets 1, and an escaped unit keeps its 30. Battles are counted only without
// a clear, and knockouts only when hp was 0.
TEST(GrowthTest, NextCaveFloorRestoresTheTeam) {
  struct Case {
    int cleared;
    u8 hp;
    u8 state;
    i8 skill;
    u8 hpAfter;
    u32 battles;
    u32 knockouts;
  };
  const Case cases[] = {
      {1, 0, UNIT_DOWN, -1, 150, 0, 0},     {1, 0, UNIT_DOWN, 5, 200, 0, 0},   {1, 120, UNIT_GOOD, -1, 200, 0, 0},
      {0, 0, UNIT_DOWN, -1, 50, 1, 1},      {0, 0, UNIT_DOWN, 5, 100, 1, 1},   {0, 0, UNIT_ESCAPED, -1, 1, 1, 1},
      {0, 180, UNIT_GOOD, -1, 200, 1, 0},   {0, 30, UNIT_ESCAPED, -1, 30, 1, 0},
  };
  for (const Case& c : cases) {
    UnitRecord u = Unit(CLASS_WARRIOR, 1, 0, 0);
    u.hp = c.hp;
    u.state = c.state;
    u.skill1 = c.skill;
    RestoreMemberForNextFloor(u, c.cleared);
    EXPECT_EQ(u.hp, c.hpAfter) << c.cleared << " " << int(c.hp) << " " << int(c.state);
    EXPECT_EQ(u.state, UNIT_GOOD);
    EXPECT_EQ(u.battles, c.battles);
    EXPECT_EQ(u.knockouts, c.knockouts);
  }
}

// The whole record is zeroed first, so weapons differ only by name when they are compared.
void NameWeapon(WeaponRecord& w, const char* name) {
  std::memset(&w, 0, sizeof w);
  std::strcpy(w.name, name);
}

// The armoury's count ends at the first empty name, but the loot fills that hole without
// overwriting the weapons behind it: 9 old plus 4 new makes 13, and the bag is then emptied.
TEST(GrowthTest, LootGoesIntoAnArmouryWithHolesWithoutLoss) {
  std::memset(g_armoury, 0, sizeof g_armoury);
  std::memset(g_progress.lootBag, 0, sizeof g_progress.lootBag);
  for (int i = 0; i < 10; ++i) NameWeapon(g_armoury[i], "Old");
  g_armoury[3].name[0] = 0;  // a hole: the count stops at 3 with weapons behind it
  for (int i = 0; i < 4; ++i) NameWeapon(g_progress.lootBag[i], "New");
  g_progress.lootCount = 4;
  EXPECT_EQ(StoreLoot(), 4);
  int old = 0, fresh = 0;
  for (const WeaponRecord& w : g_armoury) {
    if (std::strcmp(w.name, "Old") == 0) ++old;
    if (std::strcmp(w.name, "New") == 0) ++fresh;
  }
  EXPECT_EQ(old, 9);
  EXPECT_EQ(fresh, 4);
  EXPECT_EQ(CountArmoury(), 13);
  EXPECT_EQ(g_progress.lootCount, 0);
  EXPECT_EQ(g_progress.lootBag[0].name[0], 0);
}

// Only one place is free, so one of the three loot weapons is stored and the other two are lost.
TEST(GrowthTest, LootBeyondAFullArmouryIsDropped) {
  std::memset(g_armoury, 0, sizeof g_armoury);
  for (int i = 0; i < kArmouryPlaces - 1; ++i) NameWeapon(g_armoury[i], "Old");
  for (int i = 0; i < 3; ++i) NameWeapon(g_progress.lootBag[i], "New");
  EXPECT_EQ(StoreLoot(), 1);
  EXPECT_EQ(CountArmoury(), kArmouryPlaces);
}

}  // namespace
