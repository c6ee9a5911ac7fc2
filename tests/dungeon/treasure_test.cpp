// The floor's treasure, taking it, monster drops and the loot bag.
#include <set>

#include "game/dungeon/floor_tables.h"
#include "game/dungeon/floor_treasure.h"
#include "game/dungeon/loot_bag.h"
#include "game/state/game_tables.h"
#include "tests/dungeon/battle_fixture.h"

namespace {

// Fixture giving short access to the treasure state and record of dungeon row 3 at the current
// floor, plus a helper that fills the loot bag.
class TreasureTest : public BattleTest {
 protected:
  static TreasureState& State() { return g_treasureState[3][g_dungeonState.floor]; }
  static FloorTreasure& Record() { return g_floorTreasures[3][g_dungeonState.floor]; }

  // Writes a one-letter name into the first n slots and sets lootCount to n; other fields of those
  // slots are left as they are. The tests treat 10 as a full bag.
  static void FillBag(int n) {
    for (int i = 0; i < n; ++i) {
      std::strcpy(g_lootBag[i].name, "w");
    }
    g_progress.lootCount = static_cast<u8>(n);
  }
};

// With a full bag on floor 4, placing resets kind and counter to 0, leaves the cell empty and
// makes no draw. With 9 in the bag on floor 5 it still places nothing, zeroes attackBonus and
// draws nothing.
TEST_F(TreasureTest, NoTreasureWithAFullBagOrOnOtherFloors) {
  g_dungeonState.floor = 4;
  FillBag(10);
  State() = TreasureState{1, 3};
  u32 before = g_random.draws();
  PlaceFloorTreasure(&State(), 30, 30);
  EXPECT_EQ(State().kind, 0);
  EXPECT_EQ(State().counter, 0);
  EXPECT_EQ(Cell(30, 30).treasure, 0);
  EXPECT_EQ(g_random.draws(), before);

  FillBag(9);
  g_dungeonState.floor = 5;
  Record().attackBonus = 3;
  PlaceFloorTreasure(&State(), 30, 30);
  EXPECT_EQ(State().kind, 0);
  EXPECT_EQ(Record().attackBonus, 0);
  EXPECT_EQ(g_random.draws(), before);
}

// For each floor, 400 seeds gather the rolled templates and kinds, and both sets must match
// exactly. Every roll must also agree between state, cell and record, with counter 0, hitBonus
// from 0 to 5, attackBonus below max(4, template attack / 6) + 2, and power set exactly when a
// nonzero effect has a nonzero maxPower. Floor 14 gives only template 30 until PF_ORB_WEAPON_FOUND
// is set.
TEST_F(TreasureTest, RolledTreasuresByFloor) {
  struct Case {
    int floor;
    u32 flags;
    std::set<int> templates;
    std::set<int> withEffect;  // templates that may carry a rolled effect
    std::set<int> kinds;
  };
  const Case cases[] = {
      {4, 0, {40, 20, 10, 48}, {20}, {1, 9}},
      {9, 0, {41, 34, 28, 47}, {41, 34, 28}, {1, 9}},
      {14, 0, {30}, {}, {9}},
      {14, PF_ORB_WEAPON_FOUND, {37, 20, 21, 28}, {37, 20, 28}, {1, 9}},
      {19, 0, {39, 41, 11}, {39, 41}, {1, 9}},
      {23, 0, {13, 42, 50, 51}, {42}, {1}},
  };
  for (const Case& c : cases) {
    g_dungeonState.floor = static_cast<u16>(c.floor);
    g_progress.flags = c.flags;
    std::set<int> templates;
    std::set<int> kinds;
    for (u32 seed = 1; seed <= 400; ++seed) {
      g_random.Reseed(seed, 0);
      // Cleared on each seed so the cell check sees this roll, not an earlier one.
      Cell(40, 41).treasure = 0;
      PlaceFloorTreasure(&State(), 40, 41);
      const FloorTreasure& t = Record();
      templates.insert(t.weaponTemplate);
      kinds.insert(t.kind);
      EXPECT_EQ(State().kind, t.kind);
      EXPECT_EQ(State().counter, 0);
      EXPECT_EQ(Cell(40, 41).treasure, t.kind);
      // Effect 11 is left out here because the next check ties it to template 20 alone.
      if (t.effect != 0 && t.effect != 11) {
        EXPECT_EQ(c.withEffect.count(t.weaponTemplate), 1u) << c.floor;
      }
      if (t.effect == 11) {
        EXPECT_EQ(t.weaponTemplate, 20);  // the orb-breaker chance of floor 4
      }
      EXPECT_GE(t.hitBonus, 0);
      EXPECT_LE(t.hitBonus, 5);
      // Example: a template with attack 30 gives max(4, 5) = 5, so the bonus may be 0 to 6.
      const int a = std::max(4, g_weaponTemplates[t.weaponTemplate].attack / 6);
      EXPECT_GE(t.attackBonus, 0);
      EXPECT_LT(t.attackBonus, a + 2);
      EXPECT_EQ(t.power != 0, g_magicEffects[t.effect].maxPower != 0 && t.effect != 0) << int(t.effect);
    }
    EXPECT_EQ(templates, c.templates) << c.floor;
    EXPECT_EQ(kinds, c.kinds) << c.floor;
  }
}

// Floor 14 without the flag makes exactly two draws and yields template 30 as kTreasureOrb.
TEST_F(TreasureTest, TheOrbWeaponFirstDrawsOnlyItsAttackBonus) {
  g_dungeonState.floor = 14;
  const u32 before = g_random.draws();
  PlaceFloorTreasure(&State(), 40, 41);
  EXPECT_EQ(g_random.draws() - before, 2u);  // the bonus range and the bonus
  EXPECT_EQ(Record().weaponTemplate, 30);
  EXPECT_EQ(State().kind, kTreasureOrb);
}

// A chest with template 41 and bonuses 5 and 3 plus effect 13 goes to slot 2 with template stats
// plus bonuses and price plus 100. The counter becomes 1, a 90-tick notice of kind 1 names weapon
// 2, and the cue latch becomes 1. A second take returns 0. Ticks raise the counter to 7 and stop
// there, after which the floor's treasure counts as gone.
TEST_F(TreasureTest, TakingAChest) {
  g_dungeonState.floor = 4;
  State() = TreasureState{kTreasureChest, 0};
  Record() = FloorTreasure{kTreasureChest, 41, 5, 3, 13, 0};
  FillBag(2);
  UnitRecord& hero = g_units[kHeroUnit];
  EXPECT_EQ(TakeTreasure(&hero), 1);
  EXPECT_EQ(g_progress.lootCount, 3);
  const WeaponRecord& w = g_lootBag[2];
  EXPECT_EQ(w.attack, g_weaponTemplates[41].attack + 5);
  EXPECT_EQ(w.hit, g_weaponTemplates[41].hit + 3);
  EXPECT_EQ(w.effect, 13);
  EXPECT_EQ(w.price, g_weaponTemplates[41].price + 100);
  EXPECT_EQ(State().counter, 1);
  EXPECT_EQ(g_dungeonState.noticeTimer, 90);
  EXPECT_EQ(g_dungeonState.noticeKind, 1);
  EXPECT_EQ(g_dungeonState.noticeWeapon, 2);
  EXPECT_EQ(g_cueState.latch, 1u);
  EXPECT_EQ(TakeTreasure(&hero), 0);  // taken already
  for (int i = 0; i < 6; ++i) TickTreasureTaken();
  EXPECT_EQ(State().counter, 7);
  TickTreasureTaken();
  EXPECT_EQ(State().counter, 7);
  EXPECT_EQ(IsFloorTreasureGone(3, 4), 1);
}

// With a full bag the take still returns 1 and starts the counter, but the bag stays at 10 and no
// notice is shown.
TEST_F(TreasureTest, AChestTakenWithAFullBagShowsNoWeapon) {
  g_dungeonState.floor = 9;
  State() = TreasureState{kTreasureChest, 0};
  Record() = FloorTreasure{kTreasureChest, 41, 0, 0, 0, 0};
  FillBag(10);
  EXPECT_EQ(IsFloorTreasureGone(3, 9), 0);
  EXPECT_EQ(TakeTreasure(&g_units[kHeroUnit]), 1);
  EXPECT_EQ(g_progress.lootCount, 10);
  EXPECT_EQ(State().counter, 1);
  EXPECT_EQ(g_dungeonState.noticeTimer, 0);
}

// With weapon effect 9 the take fails but starts an attack in the hero's direction 2 at frame 3,
// and the priority of cue 31 holds. With effect 11 it succeeds: the attack starts at frame 1, the
// notice has kind 2, the flag is set, and the bag weapon carries effect 21.
TEST_F(TreasureTest, OrbsNeedTheOrbBreaker) {
  g_dungeonState.floor = 14;
  State() = TreasureState{kTreasureOrb, 0};
  Record() = FloorTreasure{kTreasureOrb, 30, 0, 0, 0, 0};
  UnitRecord& hero = g_units[kHeroUnit];
  hero.action = 2;
  hero.weapon.effect = 9;
  EXPECT_EQ(TakeTreasure(&hero), 0);
  EXPECT_EQ(hero.action, ACTION_ATTACK + 2);
  EXPECT_EQ(hero.frame, 3);
  EXPECT_EQ(State().counter, 0);
  EXPECT_EQ(g_cueState.priority, g_cueTable[31].priority);

  UnitRecord& enemy = Fighter(40, 50, 50, 1);
  enemy.weapon.effect = 11;
  EXPECT_EQ(TakeTreasure(&enemy), 0);  // never for units outside the player's team

  hero.action = 5;
  hero.weapon.effect = 11;
  EXPECT_EQ(TakeTreasure(&hero), 1);
  EXPECT_EQ(hero.action, ACTION_ATTACK + 5);
  EXPECT_EQ(hero.frame, 1);
  EXPECT_EQ(g_dungeonState.noticeKind, 2);
  EXPECT_NE(g_progress.flags & PF_ORB_WEAPON_FOUND, 0u);
  EXPECT_EQ(g_lootBag[0].effect, 21);  // the template's own effect
}

// A drop happens when the first draw modulo d is below 4: 3 drops, 4 does not. With template 16, d
// is 3700, 800 less with skill1 23, 400 less with the rogue name, and 2500 with both. Template 39
// gives 7400, and template 42 gives 5000 with both.
TEST_F(TreasureTest, DropChances) {
  UnitRecord& hero = g_units[kHeroUnit];
  UnitRecord& monster = Fighter(40, 61, 60, 1);
  monster.unitClass = CLASS_MONSTER;
  struct Case {
    int dropTemplate;
    int skill;
    bool rogue;
    int d;
  };
  const Case cases[] = {
      {16, 0, false, 3700}, {16, 23, false, 2900}, {16, 0, true, 3300},
      {16, 23, true, 2500}, {39, 0, false, 7400},  {42, 23, true, 5000},
  };
  for (const Case& c : cases) {
    monster.weapon.dropTemplate = static_cast<u8>(c.dropTemplate);
    hero.skill1 = static_cast<i8>(c.skill);
    // One of two fixed names, chosen by the rogue flag.
    std::strcpy(hero.weapon.name, c.rogue ? "\x83\x8D\x81\x5B\x83\x4F\x83\x75" : "\x83\x75");
    for (const bool drops : {true, false}) {
      // A first draw just below 4 modulo d drops; one at 4 does not.
      const u32 seed = SeedWhoseFirstValue([&](int v) { return drops ? v % c.d == 3 : v % c.d == 4; });
      g_random.Reseed(seed, 0);
      g_progress.lootCount = 0;
      EXPECT_EQ(TryMonsterDrop(&hero, &monster), drops ? 1 : 0) << c.d;
      EXPECT_EQ(g_progress.lootCount, drops ? 1 : 0);
    }
  }
}

// The seed's first draw is a multiple of 3700, so the drop roll passes. Floor 19 accepts a drop
// with 5 in the bag but not 6, floor 20 with 6 or 7, and floor 23 not with 8. A drop lands in slot
// bag with effect 16 and a notice of kind 0 naming unit 40. A unit of class CLASS_WARRIOR drops
// nothing.
TEST_F(TreasureTest, DropsByBagAndFloor) {
  UnitRecord& hero = g_units[kHeroUnit];
  UnitRecord& monster = Fighter(40, 61, 60, 1);
  monster.unitClass = CLASS_MONSTER;
  monster.weapon.dropTemplate = 14;  // a fixed Lightning effect
  const u32 seed = SeedWhoseFirstValue([](int v) { return v % 3700 == 0; });
  struct Case {
    int floor;
    int bag;
    int dropped;
  };
  const Case cases[] = {{19, 5, 1}, {19, 6, 0}, {20, 6, 1}, {20, 7, 1}, {23, 8, 0}};
  for (const Case& c : cases) {
    g_dungeonState.floor = static_cast<u16>(c.floor);
    FillBag(c.bag);
    g_random.Reseed(seed, 0);
    EXPECT_EQ(TryMonsterDrop(&hero, &monster), c.dropped) << c.floor << " " << c.bag;
    if (c.dropped == 0) continue;
    const WeaponRecord& w = g_lootBag[c.bag];
    EXPECT_EQ(w.effect, 16);
    EXPECT_EQ(g_dungeonState.noticeKind, 0);
    EXPECT_EQ(g_dungeonState.noticeUnit, 40);
    EXPECT_EQ(g_dungeonState.noticeWeapon, c.bag);
  }
  monster.unitClass = CLASS_WARRIOR;
  FillBag(0);
  g_random.Reseed(seed, 0);
  EXPECT_EQ(TryMonsterDrop(&hero, &monster), 0);
}

TEST_F(TreasureTest, TheEffectIsRolledForEveryDrop) {
  UnitRecord& hero = g_units[kHeroUnit];
  UnitRecord& monster = Fighter(40, 61, 60, 1);
  monster.unitClass = CLASS_MONSTER;
  // The drop roll, the attack bonus, then the effect roll, also for a template with an effect of its
  // own, which keeps it; the weapon's unique id takes one more. An effect picked for a template
  // without one draws further.
  struct Case {
    int dropTemplate;  // 14 has an effect of its own, 16 none
    bool effectRoll;   // the effect roll under 98
  };
  const Case cases[] = {{14, false}, {14, true}, {16, false}, {16, true}};
  for (const Case& c : cases) {
    // The seed's first draw passes the drop roll and its third decides whether the effect roll is
    // under 98.
    const u32 seed = SeedWhose(
        3, [&](const std::vector<int>& v) { return v[0] % 3700 < 4 && (v[2] % 100 < 98) == c.effectRoll; });
    const int own = g_weaponTemplates[c.dropTemplate].effect;
    monster.weapon.dropTemplate = static_cast<u8>(c.dropTemplate);
    FillBag(0);
    g_random.Reseed(seed, 0);
    ASSERT_EQ(TryMonsterDrop(&hero, &monster), 1);
    // Only a template without an effect of its own that wins the roll makes more than four draws;
    // every other case makes exactly four and keeps the template's effect.
    if (own == 0 && c.effectRoll) {
      EXPECT_NE(g_lootBag[0].effect, 0) << c.dropTemplate;
      EXPECT_GT(g_random.draws(), 4u) << c.dropTemplate;
    } else {
      EXPECT_EQ(g_lootBag[0].effect, own) << c.dropTemplate << " " << c.effectRoll;
      EXPECT_EQ(g_random.draws(), 4u) << c.dropTemplate << " " << c.effectRoll;
    }
  }
}

// Attack is template plus bonus, 207 here. Hit stops at 99 and negative bonuses stop at 0. With a
// full bag the add returns 0 and lootCount stays 10.
TEST_F(TreasureTest, BagWeaponsClampAndStopAtTen) {
  FillBag(0);
  EXPECT_EQ(AddWeaponToBag(FloorTreasure{kTreasureChest, 30, 127, 90, 0, 0}), 1);
  EXPECT_EQ(g_lootBag[0].attack, 207);
  EXPECT_EQ(g_lootBag[0].hit, 99);
  EXPECT_EQ(AddWeaponToBag(FloorTreasure{kTreasureChest, 31, -128, -128, 0, 0}), 1);
  EXPECT_EQ(g_lootBag[1].attack, 0);
  EXPECT_EQ(g_lootBag[1].hit, 0);
  FillBag(10);
  EXPECT_EQ(AddWeaponToBag(FloorTreasure{kTreasureChest, 31, 0, 0, 0, 0}), 0);
  EXPECT_EQ(g_progress.lootCount, 10);
}

}  // namespace
