// Unit slots, ids, stat recalculation, skills and crests.
#include <set>

#include "game/state/crests.h"
#include "game/state/game_tables.h"
#include "game/state/teams.h"
#include "game/state/unit_names.h"
#include "game/state/unit_slots.h"
#include "game/state/unit_stats.h"
#include "state_fixture.h"

// Each row is a dividend, a divisor and the expected result. For example, 7/5 = 1.4 gives 1, 8/5 =
// 1.6 gives 2, and 45/10 = 4.5 rounds up to 5. A zero divisor gives 0. For a negative quotient the
// rows expect the truncated value: -8/5 = -1.6 gives -1 and -36/10 = -3.6 gives -3.
TEST(RoundDiv, RoundsHalfUp) {
  const int rows[][3] = {{7, 5, 1}, {8, 5, 2}, {5, 0, 0}, {0, 5, 0}, {35, 5, 7}, {42, 5, 8},
                         {44, 10, 4}, {45, 10, 5}, {48, 5, 10}, {36, 10, 4}, {-8, 5, -1}, {-7, 5, -1},
                         {8, -5, -1}, {-36, 10, -3}};
  for (const auto& r : rows) EXPECT_EQ(RoundDiv(r[0], r[1]), r[2]) << r[0] << " / " << r[1];
}

using UnitSlots = StateTest;

TEST_F(UnitSlots, InitUnitSlotMarksTheSlotTaken) {
  // The 0xAB fill means every field checked below must have been written by InitUnitSlot. The
  // one-byte name {1, 0} makes name[0] nonzero, which FindFreeUnitSlot treats as taken.
  std::memset(&g_units[5], 0xAB, sizeof(UnitRecord));
  InitUnitSlot(5);
  const UnitRecord& unit = g_units[5];
  EXPECT_EQ(unit.name[0], 1);
  EXPECT_EQ(unit.name[1], 0);
  EXPECT_EQ(unit.hp, 200);
  EXPECT_EQ(unit.team, -1);
  EXPECT_EQ(FieldText(unit.stamp), FieldText(g_stamp));
  EXPECT_EQ(unit.uniqueId, 41u);  // the first value after seed 1
  EXPECT_EQ(unit.reserved176, 0u);
  EXPECT_EQ(unit.weapon.name[0], 0);
}

TEST_F(UnitSlots, FindFreeUnitSlot) {
  // The search starts at the first argument and returns the first slot whose name starts with
  // zero. After slots 2 and 3 are taken, the range 2 to 3 finds nothing, and a start past the end
  // also returns -1.
  EXPECT_EQ(FindFreeUnitSlot(2, 37), 2);
  MakeUnit(2, 1, 1, 1);
  MakeUnit(3, 1, 1, 1);
  EXPECT_EQ(FindFreeUnitSlot(2, 37), 4);
  EXPECT_EQ(FindFreeUnitSlot(2, 3), -1);
  EXPECT_EQ(FindFreeUnitSlot(5, 4), -1);
  // A record whose first name byte is 0 is free whatever else it holds.
  std::memset(&g_units[6], 0x55, sizeof(UnitRecord));
  g_units[6].name[0] = 0;
  MakeUnit(4, 1, 1, 1);
  MakeUnit(5, 1, 1, 1);
  EXPECT_EQ(FindFreeUnitSlot(2, 37), 6);
}

// MakeUniqueId keeps drawing until a value is not held by a unit's id, by an occupied armoury
// place (one whose name[0] is nonzero) or by an equipped weapon's id. Here 41 belongs to unit 2
// and 18467 to armoury place 0, so the third draw, 6334, is returned.
TEST_F(UnitSlots, MakeUniqueIdAvoidsIdsInUse) {
  // Seed 1 yields 41, 18467, 6334, ...
  MakeUnit(2, 1, 1, 1).uniqueId = 41;
  g_armoury[0].name[0] = 'x';
  g_armoury[0].uniqueId = 18467;
  g_armoury[1].uniqueId = 6334;  // an empty place does not count
  g_random.Reseed(1, 0);
  EXPECT_EQ(MakeUniqueId(), 6334u);

  MakeUnit(3, 1, 1, 1).weapon.uniqueId = 26500;  // the fourth value
  g_random.Reseed(1, 0);
  // These three draws use up 41, 18467 and 6334, so the search starts at the fourth value.
  g_random.Next();
  g_random.Next();
  g_random.Next();
  EXPECT_EQ(MakeUniqueId(), 19169u);  // the equipped weapon's 26500 is skipped
}

TEST_F(UnitSlots, GetUnitIndex) {
  // A pointer into g_units gives its index. A pointer outside the array, or null, gives 0.
  EXPECT_EQ(GetUnitIndex(&g_units[5]), 5);
  EXPECT_EQ(GetUnitIndex(&g_units[277]), 277);
  UnitRecord outside{};
  EXPECT_EQ(GetUnitIndex(&outside), 0);
  EXPECT_EQ(GetUnitIndex(nullptr), 0);
}

TEST_F(UnitSlots, RemoveUnit) {
  MakeUnit(4, 1, 1, 1);
  ASSERT_EQ(AddToTeam(2, 4), 0);
  g_teams[2].members[5] = 4;  // a stray second word also goes
  // Removal clears name[0] and every member word of the unit's team that equals 4, but leaves the
  // record's team field at 2.
  RemoveUnitByPtr(&g_units[4]);
  EXPECT_EQ(g_units[4].name[0], 0);
  EXPECT_EQ(g_units[4].team, 2);
  EXPECT_EQ(g_teams[2].members[0], 0);
  EXPECT_EQ(g_teams[2].members[5], 0);

  // A free slot is left as it is.
  UnitRecord before = g_units[9];
  before.team = 3;
  g_units[9] = before;
  g_teams[3].members[0] = 9;
  RemoveUnit(9);
  EXPECT_EQ(std::memcmp(&g_units[9], &before, sizeof before), 0);
  EXPECT_EQ(g_teams[3].members[0], 9);
}

TEST(HpPercent, Values) {
  // The result is the value out of 200 as a percentage, rounded down, except that any positive
  // value gives at least 1. For example, 199 gives 99 and 3 gives 1. Zero and negative values give
  // 0.
  const int rows[][2] = {{200, 100}, {100, 50}, {1, 1}, {2, 1}, {3, 1}, {0, 0}, {-5, 0}, {199, 99}};
  for (const auto& r : rows) EXPECT_EQ(GetHpPercent(r[0]), r[1]) << r[0];
}

TEST(PortraitForName, StoryNamesAndClasses) {
  // Four class-1 names split between portraits 5 and 6, and two class-2 names get different
  // numbers, so the result depends on the name and not on the class alone.
  EXPECT_EQ(PortraitForName(Cp932("バスティラン"), 1), 5);
  EXPECT_EQ(PortraitForName(Cp932("ルピス"), 1), 5);
  EXPECT_EQ(PortraitForName(Cp932("ラセツ"), 1), 6);
  EXPECT_EQ(PortraitForName(Cp932("クゥーガー"), 1), 6);
  EXPECT_EQ(PortraitForName(Cp932("パディナ"), 2), 7);
  EXPECT_EQ(PortraitForName(Cp932("アイナ"), 2), 3);
  EXPECT_EQ(PortraitForName(Cp932("アーバス"), 3), 4);
}

using UnitStats = StateTest;

// effect and power set the weapon's effect code and amount, skill1 and skill2 the unit's skills,
// and withWeapon is the second argument of RecalcUnitStats. The "weapon only" row shows the base
// attack 50, defence 40 and speed 30, with hit coming from the weapon alone.
struct RecalcRow {
  const char* what;
  int weaponAttack, weaponHit, effect, power;
  int skill1, skill2;
  int withWeapon;
  int attack, hit, defence, speed;  // expected totals for base 50 / 40 / 30
};

TEST_F(UnitStats, RecalcUnitStats) {
  const RecalcRow rows[] = {
      {"weapon only", 30, 70, 0, 0, 0, 0, 1, 80, 70, 40, 30},
      {"not counting the weapon", 30, 70, 1, 5, 0, 0, 0, 50, 0, 40, 30},
      {"attack effect", 30, 70, 1, 5, 0, 0, 1, 85, 70, 40, 30},
      {"negative attack effect", 30, 70, 1, -3, 0, 0, 1, 77, 70, 40, 30},
      {"hit effect", 30, 70, 2, 12, 0, 0, 1, 80, 82, 40, 30},
      {"defence effect", 30, 70, 3, 4, 0, 0, 1, 80, 70, 44, 30},
      {"speed effect", 30, 70, 6, 9, 0, 0, 1, 80, 70, 40, 39},
      {"other effects add nothing", 30, 70, 4, 9, 0, 0, 1, 80, 70, 40, 30},
      // 35 + 7 = 42, then 42 + 8 = 50 and 70 + 14 = 84: the second skill works on the first's sums.
      {"attack skills compound", 30, 70, 1, 5, 6, 9, 1, 100, 84, 40, 30},
      // 4 + RoundDiv(44, 10) = 8, then 8 + RoundDiv(48, 5) = 18.
      {"defence skills compound", 30, 70, 3, 4, 11, 12, 1, 80, 70, 58, 30},
      // RoundDiv(30, 5) = 6, then defence + RoundDiv(40, 10) and speed + RoundDiv(36, 10).
      {"speed skills compound", 30, 70, 0, 0, 10, 13, 1, 80, 70, 44, 40},
      {"hit skills", 30, 70, 0, 0, 7, 16, 1, 80, 92, 40, 30},  // 70 + 7 = 77, then 77 + 15
      {"hit skill 15", 30, 70, 0, 0, 15, 8, 1, 80, 92, 40, 30},
      {"dormant skills add nothing", 30, 70, 0, 0, -6, -10, 1, 80, 70, 40, 30},
      {"other skills add nothing", 30, 70, 0, 0, 21, 27, 1, 80, 70, 40, 30},
      {"no weapon: skill 10 still counts", 0, 0, 0, 0, 10, 6, 1, 50, 0, 40, 36},
  };
  for (const RecalcRow& r : rows) {
    SCOPED_TRACE(r.what);
    UnitRecord& unit = MakeUnit(2, 50, 40, 30);
    // A weapon counts as held only when its name is not empty, so the last row gets no name and so
    // no weapon.
    if (r.weaponAttack || r.weaponHit) std::strcpy(unit.weapon.name, "w");
    unit.weapon.attack = static_cast<u8>(r.weaponAttack);
    unit.weapon.hit = static_cast<u8>(r.weaponHit);
    unit.weapon.effect = static_cast<u8>(r.effect);
    unit.weapon.power = static_cast<i8>(r.power);
    unit.skill1 = static_cast<i8>(r.skill1);
    unit.skill2 = static_cast<i8>(r.skill2);
    unit.force = 1234;
    RecalcUnitStats(&unit, r.withWeapon);
    EXPECT_EQ(unit.totalAttack, r.attack);
    EXPECT_EQ(unit.totalHit, r.hit);
    EXPECT_EQ(unit.totalDefence, r.defence);
    EXPECT_EQ(unit.totalSpeed, r.speed);
    EXPECT_EQ(unit.force, 1234);  // FORCE is not touched
  }
  // A null unit must be accepted without a crash.
  RecalcUnitStats(nullptr, 1);
}

TEST_F(UnitStats, AwakenSkill) {
  // With 9 kills nothing awakens. With 60, each recalculation awakens one dormant skill by turning
  // its value positive, so -6 becomes 6 and -10 becomes 10. Skill 10 then adds RoundDiv(10, 5) = 2
  // to the base speed of 10, which gives 12.
  UnitRecord& unit = MakeUnit(2, 10, 10, 10);
  unit.skill1 = -6;
  unit.skill2 = -10;
  unit.kills = 9;
  EXPECT_EQ(AwakenSkill(&unit), 0);
  unit.kills = 60;
  // Both dormant: two recalculations awaken both, skill I first.
  RecalcUnitStats(&unit, 1);
  EXPECT_EQ(unit.skill1, 6);
  EXPECT_EQ(unit.skill2, -10);
  RecalcUnitStats(&unit, 1);
  EXPECT_EQ(unit.skill2, 10);
  EXPECT_EQ(unit.totalSpeed, 12);
  EXPECT_EQ(AwakenSkill(&unit), 0);

  // Skill II waits for 50 kills; a dormant skill I with few kills hides it.
  unit.skill1 = 3;
  unit.skill2 = -4;
  unit.kills = 49;
  EXPECT_EQ(AwakenSkill(&unit), 0);
  unit.kills = 50;
  EXPECT_EQ(AwakenSkill(&unit), 1);
  EXPECT_EQ(unit.skill2, 4);
  unit.skill1 = -3;
  unit.skill2 = -4;
  unit.kills = 5;
  EXPECT_EQ(AwakenSkill(&unit), 0);
  EXPECT_EQ(unit.skill2, -4);
  EXPECT_EQ(AwakenSkill(nullptr), 0);
}

TEST_F(UnitStats, GetShownSecondSkill) {
  struct Row {
    int skill1, skill2;
    u32 battles, kills;
    int shown;
  } rows[] = {
      {-3, 5, 9, 99, -1}, {3, 5, 0, 0, 5}, {3, -5, 0, 0, -5}, {3, 0, 1, 20, -1}, {3, 0, 2, 19, -1},
      {3, 0, 2, 20, 0},
  };
  for (const Row& r : rows) {
    UnitRecord& unit = MakeUnit(2, 1, 1, 1);
    unit.skill1 = static_cast<i8>(r.skill1);
    unit.skill2 = static_cast<i8>(r.skill2);
    unit.battles = r.battles;
    unit.kills = r.kills;
    EXPECT_EQ(GetShownSecondSkill(&unit), r.shown) << r.skill1 << " " << r.skill2;
  }
}

TEST_F(UnitStats, PickRandomSkillKeepsTheClassRule) {
  g_random.Reseed(77, 0);
  for (int unitClass = 0; unitClass <= 4; ++unitClass) {
    std::set<int> drawn;
    for (int i = 0; i < 1500; ++i) {
      // In 1500 draws per class, the result must stay below kSkillCount and never be the excluded
      // skill 18. Rules 3 to 5 allow only class rule - 2, and rules 8 to 10 forbid class rule - 7.
      const int s = PickRandomSkill(unitClass, 18, i & 1);
      ASSERT_GE(s, 0);
      ASSERT_LT(s, kSkillCount);
      EXPECT_NE(s, 18);
      drawn.insert(s);
      const int rule = g_skills[s].classRule;
      if (rule >= 3 && rule <= 5) {
        EXPECT_EQ(unitClass, rule - 2) << "skill " << s;
      }
      if (rule >= 8 && rule <= 10) {
        EXPECT_NE(unitClass, rule - 7) << "skill " << s;
      }
    }
    EXPECT_TRUE(drawn.count(0)) << "weight 0 always accepts skill 0";
  }
}

using Crests = StateTest;

TEST_F(Crests, TrainCrestOverTheRecipes) {
  for (int c = 1; c < kCrestCount; ++c) {
    SCOPED_TRACE(c);
    const int required = g_crestFusion[c].required;
    UnitRecord& unit = MakeUnit(2, 20, 20, 20);
    unit.crest = static_cast<u8>(c);
    // The recipe bits are reset on each pass, so a single 1 << c afterwards shows that only this
    // crest's recipe was recorded.
    g_progress.crestRecipes = 0;

    // A crest other than the required one changes nothing, not even the totals.
    const int other = required % 6 + 1;
    EXPECT_EQ(CanTakeCrest(c, other), 0);
    EXPECT_EQ(TrainCrest(&unit, other), 0);
    EXPECT_EQ(unit.crest, c);
    EXPECT_EQ(g_progress.crestRecipes, 0);
    EXPECT_EQ(unit.totalAttack, 0);

    EXPECT_EQ(CanTakeCrest(c, required), 1);
    EXPECT_EQ(TrainCrest(&unit, required), g_crestFusion[c].next);
    EXPECT_EQ(unit.crest, g_crestFusion[c].next);
    EXPECT_EQ(g_progress.crestRecipes, 1 << c);
    EXPECT_EQ(unit.totalAttack, 20);  // recalculated
  }
}

TEST_F(Crests, AUnitWithoutACrestTakesAny) {
  UnitRecord& unit = MakeUnit(2, 20, 20, 20);
  for (int crest = 1; crest <= 6; ++crest) EXPECT_EQ(CanTakeCrest(0, crest), 1);
  // A unit with no crest takes crest 4 and has its totals recalculated, but the call returns 0 and
  // records no recipe.
  EXPECT_EQ(TrainCrest(&unit, 4), 0);
  EXPECT_EQ(unit.crest, 4);
  EXPECT_EQ(unit.totalDefence, 20);
  EXPECT_EQ(g_progress.crestRecipes, 0);
  // Crest 15 accepts no crest, and TrainCrest leaves such a unit's crest as it is.
  EXPECT_EQ(CanTakeCrest(15, 1), 0);
  unit.crest = 15;
  EXPECT_EQ(TrainCrest(&unit, 1), 0);
  EXPECT_EQ(unit.crest, 15);
}
