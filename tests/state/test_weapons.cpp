// Weapons from templates, their effects and prices, equipping, and the armoury.
#include "game/state/armoury.h"
#include "game/state/game_tables.h"
#include "game/state/weapons.h"
#include "state_fixture.h"

using Weapons = StateTest;

// With randomisation off (third argument 0), attack and hit equal the template's. The price
// follows the rule in the next test with bonus and power both 0.
TEST_F(Weapons, UnrandomisedWeaponsAndTheirPrices) {
  struct Row {
    int t;
    int effect, power, price;
  } rows[] = {
      {5, 0, 0, 500},      // no effect: the template price
      {16, 0, 0, 900},
      {14, 16, 0, 3250},   // 1500 + 1500 / 2 + 1000 for an effect of weight 100 or more
      {40, 13, 0, 2550},   // 1700 + 850
      {26, 15, 0, 7000},   // 4000 + 2000 + 1000
      {29, 13, 0, 5250},
      {19, 11, 0, 6100},
      {45, 20, 0, 1500},
      {30, 21, 0, 23500},
      {1, 0, 0, 80},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.t);
    const WeaponTemplate& t = g_weaponTemplates[r.t];
    WeaponRecord w;
    // Filling the record with 0xCD first makes any field CreateWeapon left unwritten show up. The
    // checks on stamp, dropTemplate and reserved53 then prove that each of them is written.
    std::memset(&w, 0xCD, sizeof w);
    CreateWeapon(&w, r.t, 0, 0);
    EXPECT_EQ(FieldText(w.name), FieldText(t.name));
    EXPECT_EQ(w.kind, t.kind);
    EXPECT_EQ(w.attack, t.attack);
    EXPECT_EQ(w.hit, t.hit);
    EXPECT_EQ(w.effect, r.effect);
    EXPECT_EQ(w.power, r.power);
    EXPECT_EQ(w.price, r.price);
    EXPECT_EQ(FieldText(w.stamp), FieldText(g_stamp));
    EXPECT_LE(w.uniqueId, 32767u);
    EXPECT_EQ(w.dropTemplate, 0);
    EXPECT_EQ(w.reserved53[0] | w.reserved53[1] | w.reserved53[2], 0);
  }
}

TEST_F(Weapons, RandomisedWeaponsFollowThePriceRule) {
  // A fixed seed makes the 3000 weapons and the share of effects the same on every run.
  g_random.Reseed(2024, 0);
  int withExtraEffect = 0, plain = 0;
  for (int i = 0; i < 3000; ++i) {
    // This walks templates 1..kWeaponTemplateCount-1 in turn, so template 0 is never created here.
    const int t = 1 + i % (kWeaponTemplateCount - 1);
    const WeaponTemplate& tpl = g_weaponTemplates[t];
    WeaponRecord w;
    CreateWeapon(&w, t, 1, 0);
    const int bonus = w.attack - tpl.attack;
    // The attack bonus lies in 0..n-1, where n is the template attack divided by 6, floored at 3.
    // For example, attack 30 gives bonus 0..4 and attack 12 gives 0..2.
    const int n = tpl.attack / 6 < 3 ? 3 : tpl.attack / 6;
    ASSERT_GE(bonus, 0);
    ASSERT_LT(bonus, n);
    if (tpl.effect != 0) {
      EXPECT_EQ(w.effect, tpl.effect);
    }
    if (tpl.effect == 0 && tpl.randomEffect != 0) {
      EXPECT_NE(w.effect, 0);
    }
    // Only templates with neither a fixed nor a random effect are counted, so the share measures
    // the extra effect that randomisation alone adds.
    if (tpl.effect == 0 && tpl.randomEffect == 0) (w.effect ? withExtraEffect : plain)++;
    // Each term divides first, so the remainders are lost. Template price 1000 with bonus 2, power
    // 3 and an effect of weight 100 or more gives 1000 + 200 + 150 + 500 + 1000 = 2850. The cast
    // to u16 compares against the price field as it is stored.
    int price = tpl.price + tpl.price / 10 * bonus + tpl.price / 20 * w.power;
    if (w.effect != 0) price += tpl.price / 2 + (g_magicEffects[w.effect].weight >= 100 ? 1000 : 0);
    EXPECT_EQ(w.price, static_cast<u16>(price));
  }
  // About 35 in 100 plain templates get an effect.
  const double share = static_cast<double>(withExtraEffect) / (withExtraEffect + plain);
  EXPECT_GT(share, 0.28);
  EXPECT_LT(share, 0.42);
}

TEST_F(Weapons, NoRandomEffectKeepsTheFixedOne) {
  WeaponRecord w;
  // With the fourth argument set, the random-effect template gets no effect. The price is then the
  // template's own, as in the unrandomised rows.
  CreateWeapon(&w, 9, 0, 1);  // random-effect template
  EXPECT_EQ(w.effect, 0);
  EXPECT_EQ(w.price, 2000);
  CreateWeapon(&w, 10, 0, 1);  // fixed effect 12
  EXPECT_EQ(w.effect, 12);
}

TEST_F(Weapons, EffectsKeepTheirKindsAndWeights) {
  g_random.Reseed(99, 0);
  // Across all kinds 0..10, PickRandomEffect must return 1..23 and never an effect of weight 255.
  // Effect 17 may only come for kind 3, and effect 20 only for kind 5.
  for (int kind = 0; kind <= 10; ++kind) {
    for (int i = 0; i < 2000; ++i) {
      const int e = PickRandomEffect(kind);
      ASSERT_GE(e, 1);
      ASSERT_LE(e, 23);
      EXPECT_NE(g_magicEffects[e].weight, 255) << e;
      if (e == 17) {
        EXPECT_EQ(kind, 3);
      }
      if (e == 20) {
        EXPECT_EQ(kind, 5);
      }
    }
  }
}

TEST_F(Weapons, RollEffectPower) {
  g_random.Reseed(5, 0);
  for (int e = 0; e < kMagicEffectCount; ++e) {
    const int max = g_magicEffects[e].maxPower;
    for (int i = 0; i < 500; ++i) {
      // g_random.draws() counts the draws consumed. An effect with maxPower 0 must take no draw,
      // so the sequence seen by later calls stays unchanged.
      const u32 before = g_random.draws();
      const int p = RollEffectPower(e);
      if (max == 0) {
        EXPECT_EQ(p, 0);
        EXPECT_EQ(g_random.draws(), before);
        continue;
      }
      EXPECT_GE(p, 1);
      EXPECT_LE(p, max);
      // A first roll of 4 or more costs a second draw that takes 0..3 off.
      EXPECT_TRUE(g_random.draws() - before == 1 || g_random.draws() - before == 2);
      // For effect 5, a power taken with a single draw is never below 2.
      if (e == 5 && g_random.draws() - before == 1) {
        EXPECT_GE(p, 2);
      }
    }
  }
}

// EquipWeapon recomputes totalAttack and totalHit from the weapon it equips, so swapping from
// template 5 to template 16 moves the attack from 40 to 55. A null third argument drops the old
// weapon, and the last call checks that a null unit is tolerated.
TEST_F(Weapons, EquipWeaponHandsBackTheOldOne) {
  UnitRecord& unit = MakeUnit(2, 10, 10, 10);
  WeaponRecord first, second, old;
  CreateWeapon(&first, 5, 0, 0);
  CreateWeapon(&second, 16, 0, 0);
  EquipWeapon(&unit, &first, nullptr);
  EXPECT_EQ(unit.totalAttack, 40);
  EquipWeapon(&unit, &second, &old);
  // The weapon handed back is byte for byte the one that was equipped.
  EXPECT_EQ(std::memcmp(&old, &first, sizeof old), 0);
  EXPECT_EQ(unit.totalAttack, 55);
  EXPECT_EQ(unit.totalHit, 60);
  EquipWeapon(nullptr, &first, &old);
}

using Armoury = StateTest;

namespace {

// Fill clears a place and tags it with a one-letter name. Tags renders each place as that letter,
// or '.' when unnamed, so order and gaps can be compared as text.
void Fill(int place, char tag) {
  std::memset(&g_armoury[place], 0, sizeof(WeaponRecord));
  g_armoury[place].name[0] = tag;
}

std::string Tags() {
  std::string tags;
  for (const WeaponRecord& w : g_armoury) tags += w.name[0] ? w.name[0] : '.';
  return tags;
}

}  // namespace

TEST_F(Armoury, CountPutRemoveAndCompact) {
  EXPECT_EQ(CountArmoury(), 0);
  WeaponRecord w{};
  w.name[0] = 'a';
  PutInArmoury(0, w);
  w.name[0] = 'b';
  // A place that is already named keeps its weapon, and place 48 lies outside the kArmouryPlaces
  // places, so neither call stores anything.
  PutInArmoury(0, w);  // taken: nothing
  PutInArmoury(48, w);
  PutInArmoury(1, w);
  EXPECT_EQ(CountArmoury(), 2);
  EXPECT_EQ(g_armoury[0].name[0], 'a');

  // Places 0..47 are tagged A..Z and then A..V, so place 44 is S and place 47 is V.
  for (int i = 0; i < kArmouryPlaces; ++i) Fill(i, static_cast<char>('A' + i % 26));
  EXPECT_EQ(CountArmoury(), 48);
  // A second argument of 1 closes the gap. After removing place 1, the weapons from C onward move
  // up one place.
  RemoveFromArmoury(47, 1);
  EXPECT_EQ(CountArmoury(), 47);
  EXPECT_EQ(Tags().substr(44), "STU.");
  RemoveFromArmoury(1, 1);
  EXPECT_EQ(Tags().substr(0, 4), "ACDE");
  EXPECT_EQ(CountArmoury(), 46);

  // A second argument of 0 clears the place without moving the others. With place 0 unnamed,
  // CountArmoury returns 0 although 44 weapons remain, so it counts only the run of named places
  // from place 0. CompactArmoury must follow such removals.
  RemoveFromArmoury(0, 0);
  RemoveFromArmoury(2, 0);
  EXPECT_EQ(CountArmoury(), 0);
  CompactArmoury();
  EXPECT_EQ(CountArmoury(), 44);
  EXPECT_EQ(Tags().substr(0, 4), "CEFG");
  EXPECT_EQ(Tags().substr(43), "U....");
}

TEST_F(Armoury, MoreThanThirtySixAfterAnExpedition) {
  for (int i = 0; i < 40; ++i) Fill(i, 'x');
  // The count is not capped at 36, the weapon limit a trade checks in the trade tests.
  EXPECT_EQ(CountArmoury(), 40);
}

TEST_F(Armoury, CountArmedUnits) {
  MakeUnit(1, 1, 1, 1).weapon.name[0] = 'w';
  MakeUnit(2, 1, 1, 1);
  MakeUnit(37, 1, 1, 1).weapon.name[0] = 'w';
  MakeUnit(38, 1, 1, 1).weapon.name[0] = 'w';  // a spawned unit does not count
  g_units[5].weapon.name[0] = 'w';             // nor a free slot
  // Slots 1 and 37 are counted, slot 38 is not, and slot 5 carries a weapon name but no unit. So
  // only armed units made in slots 1..37 count.
  EXPECT_EQ(CountArmedUnits(), 2);
}
