// The first game's battle rules: damage taken without caps, who resists instant death, the slaying
// effect, and the weapons that fallen monsters drop.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/strings.h"
#include "game/dungeon/battle_rules.h"
#include "game/dungeon/combat.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/loot_bag.h"
#include "game/state/field_text.h"
#include "tests/dungeon/battle_fixture.h"

namespace {

using Game1Battle = BattleTest;

// A monster of the template id in unit slot 50, off the map.
UnitRecord& Monster(int id) {
  UnitRecord& u = g_units[50];
  std::memset(&u, 0, sizeof u);
  std::strcpy(u.name, "monster");
  u.unitClass = CLASS_MONSTER;
  u.spriteSet = static_cast<u8>(id + 10);
  u.team = 1;
  u.hp = 150;
  return u;
}

}  // namespace

TEST_F(Game1Battle, PhysicalDamageKnowsOnlyTheTwoCrests) {
  struct Case {
    int monster;
    int crest;
    u16 defence;
    int damage;
    int answer;
  };
  const Case cases[] = {
      {12, 9, 0, 100, 2},    // halved
      {12, 6, 0, 100, 1},    // a quarter off
      {43, 0, 400, 100, 0},  // no cap for the last boss
      {12, 0, 300, 100, 0},  // nor for a high defence
  };
  const int after[] = {50, 75, 100, 100};
  for (int i = 0; i < 4; ++i) {
    UnitRecord& u = Monster(cases[i].monster);
    u.crest = static_cast<u8>(cases[i].crest);
    u.totalDefence = cases[i].defence;
    int damage = cases[i].damage;
    EXPECT_EQ(ApplyPhysicalDamageModifier(&u, &damage), cases[i].answer) << i;
    EXPECT_EQ(damage, after[i]) << i;
  }
}

TEST_F(Game1Battle, TheFloorsLeaderAndTheBossesResistInstantDeath) {
  g_dungeonState.dungeon = 0;
  g_dungeonState.floor = 3;  // led by monster 30
  struct Case {
    int monster;
    bool immune;
  };
  const Case cases[] = {{30, true}, {39, true}, {41, true}, {43, true}, {38, false}, {12, false}, {29, false}};
  for (const Case& c : cases) {
    UnitRecord& u = Monster(c.monster);
    EXPECT_EQ(ApplyInstantDeath(&u), c.immune ? 0 : 1) << c.monster;
    EXPECT_EQ(u.hp, c.immune ? 150 : 0) << c.monster;
  }
}

// Effect 19 adds half the blow and 20 against a heavy unit; effect 21 adds nothing, even on a kind 2
// weapon.
TEST_F(Game1Battle, OnlyEffectNineteenSlaysWithAFixedBonus) {
  struct Case {
    int effect;
    u8 kind;
    bool slays;
  };
  const Case cases[] = {{19, 10, true}, {19, 2, true}, {21, 2, false}};
  for (const Case& c : cases) {
    auto blow = [](int effect, u8 kind) {
      g_random.Reseed(5, 0);
      UnitRecord& a = Fighter(2, 61, 60, g_playerTeam, 150);
      a.weapon.effect = static_cast<u8>(effect);
      a.weapon.kind = kind;
      UnitRecord& d = Fighter(40, 62, 60, 1, 50, 240);  // defence over 230: heavy
      d.hp = 200;
      ResolveAttack(&a, &d, 100);
      return 200 - d.hp;
    };
    const int plain = blow(0, c.kind);
    ASSERT_GT(plain, 0);
    EXPECT_EQ(blow(c.effect, c.kind), c.slays ? plain + plain / 2 + 20 : plain) << c.effect << "/" << int(c.kind);
  }
}

TEST_F(Game1Battle, MonsterDropsFollowTheFirstGamesOdds) {
  struct Case {
    int dropTemplate;
    int skill;        // the killer's skill II
    bool rogue;       // the killer's weapon is a "ローグ..." weapon
    int lootCount;
    int n;            // the draw is random(n) < 4
  };
  const Case cases[] = {
      {5, 0, false, 0, 1000}, {12, 0, false, 0, 8000}, {5, 23, false, 0, 600},
      {5, 0, true, 0, 900},   {5, 23, true, 8, 500},
  };
  for (const Case& c : cases) {
    for (const bool drops : {true, false}) {
      // A first value that drops under this n but not under the next larger one, or the other way.
      const u32 seed = SeedWhose(1, [&](const std::vector<int>& v) {
        const bool here = v[0] % c.n < 4;
        return drops ? here && v[0] % (c.n + 100) >= 4 : !here && v[0] % (c.n - 100) < 4;
      });
      g_random.Reseed(seed, 0);
      g_progress.lootCount = static_cast<u8>(c.lootCount);
      std::memset(g_lootBag, 0, sizeof g_lootBag);
      UnitRecord& killer = Fighter(2, 61, 60, g_playerTeam);
      killer.skill2 = static_cast<i8>(c.skill);
      if (c.rogue) CopyBounded(killer.weapon.name, sizeof killer.weapon.name, Cp932("ローグブレイド"));
      UnitRecord& m = Monster(12);
      m.weapon.dropTemplate = static_cast<u8>(c.dropTemplate);
      EXPECT_EQ(TryMonsterDrop(&killer, &m), drops ? 1 : 0) << c.dropTemplate << " n " << c.n;
      EXPECT_EQ(g_progress.lootCount, c.lootCount + (drops ? 1 : 0));
    }
  }
}

TEST_F(Game1Battle, NoDropIntoABagOfNineWeapons) {
  const u32 seed = SeedWhose(1, [](const std::vector<int>& v) { return v[0] % 1000 < 4; });
  UnitRecord& killer = Fighter(2, 61, 60, g_playerTeam);
  UnitRecord& m = Monster(12);
  m.weapon.dropTemplate = 5;
  g_random.Reseed(seed, 0);
  g_progress.lootCount = 9;
  EXPECT_EQ(TryMonsterDrop(&killer, &m), 0);
  EXPECT_EQ(g_progress.lootCount, 9);
}

// After the drop roll: the attack bonus, then the effect roll, under 94 of 100.
TEST_F(Game1Battle, ADroppedWeaponGetsAnEffectNinetyFourTimesInAHundred) {
  for (const bool effect : {true, false}) {
    const u32 seed = SeedWhose(3, [&](const std::vector<int>& v) {
      const int roll = v[2] % 100;
      return v[0] % 1000 < 4 && (effect ? roll >= 90 && roll < 94 : roll >= 94 && roll < 98);
    });
    g_random.Reseed(seed, 0);
    g_progress.lootCount = 0;
    std::memset(g_lootBag, 0, sizeof g_lootBag);
    UnitRecord& killer = Fighter(2, 61, 60, g_playerTeam);
    UnitRecord& m = Monster(12);
    m.weapon.dropTemplate = 5;  // "ロングソード": no effect of its own
    ASSERT_EQ(TryMonsterDrop(&killer, &m), 1);
    EXPECT_EQ(g_lootBag[0].effect != 0, effect);
  }
}
