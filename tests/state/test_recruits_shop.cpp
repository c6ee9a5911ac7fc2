// Hire offers, units made from them, and the shop's stock.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/score_list.h"
#include "game/state/game_tables.h"
#include "game/state/recruits.h"
#include "game/state/shop.h"
#include "game/state/unit_names.h"
#include "state_fixture.h"

namespace {

// Counts the offers up to the first one with an empty name, at most kRecruitCount; this relies on
// the filled offers being packed at the front.
int CountOffers() {
  int n = 0;
  while (n < kRecruitCount && g_recruits[n].name[0] != 0) ++n;
  return n;
}

// Counts shop weapons the same way: up to the first empty name, at most kShopWeaponCount.
int CountShopWeapons() {
  int n = 0;
  while (n < kShopWeaponCount && g_shopWeapons[n].name[0] != 0) ++n;
  return n;
}

// A valkyrie's name must come from g_femaleNames, and every other class's name from g_maleNames.
bool InPool(const RecruitRecord& offer) {
  const auto name = FieldText(offer.name);
  if (offer.unitClass == CLASS_VALKYRIE) {
    for (const auto& n : g_femaleNames) {
      if (FieldText(n) == name) return true;
    }
    return false;
  }
  for (const auto& n : g_maleNames) {
    if (FieldText(n) == name) return true;
  }
  return false;
}

// Example: attack 20, defence 15 and speed 10 give (45 + 25) * 4 = 280. A skill adds four times
// its table weight plus 10. std::abs makes a negative (dormant) skill cost the same as its
// positive one.
int OrdinaryPrice(const RecruitRecord& offer) {
  int price = (offer.attack + offer.defence + offer.speed + 25) * 4;
  if (offer.skill1 != 0) price += 4 * g_skills[std::abs(offer.skill1)].weight + 10;
  return price;
}

}  // namespace

using Recruits = StateTest;

// Three seeds, each filling every place. The class cycles 1, 2, 3 by place, and the template index
// is 2 + place % 3; for example, place 4 gets class 2 and template 3. Each stat lies from the
// template's value up to 10 above it. Names must be unique within one seed.
TEST_F(Recruits, TurnOneOffersByPlace) {
  for (u32 seed : {1u, 17u, 4242u}) {
    g_random.Reseed(seed, 0);
    // The table is cleared so that each seed starts from the same empty offers.
    std::memset(g_recruits, 0, sizeof g_recruits);
    std::set<std::string> names;
    for (int place = 0; place < kRecruitCount; ++place) {
      GenerateRecruit(place);
      const RecruitRecord& offer = g_recruits[place];
      const int t = 2 + place % 3;
      const RecruitTemplate& tpl = g_recruitTemplates[t];
      SCOPED_TRACE(place);
      EXPECT_EQ(offer.unitClass, 1 + place % 3);
      if (offer.unitClass == CLASS_SHOOTER) {
        // Shooters always get personality 3; the other classes get a personality below 3.
        EXPECT_EQ(offer.personality, 3);
      } else {
        EXPECT_LT(offer.personality, 3);
      }
      EXPECT_GE(offer.attack, tpl.attack);
      EXPECT_LE(offer.attack, tpl.attack + 10);
      EXPECT_GE(offer.defence, tpl.defence);
      EXPECT_LE(offer.defence, tpl.defence + 10);
      EXPECT_GE(offer.speed, tpl.speed);
      EXPECT_LE(offer.speed, tpl.speed + 10);
      EXPECT_EQ(offer.weaponTemplate, tpl.weaponTemplate);
      EXPECT_EQ(offer.arrowAvoid, tpl.arrowAvoid);
      EXPECT_EQ(offer.attackType, tpl.attackType);
      // The first skill is always set, and the second is absent or negative. The two never name
      // the same skill, whatever their signs.
      EXPECT_NE(offer.skill1, 0);
      EXPECT_LE(offer.skill2, 0);
      EXPECT_NE(std::abs(offer.skill2), std::abs(offer.skill1));
      EXPECT_EQ(offer.price, OrdinaryPrice(offer));
      EXPECT_TRUE(InPool(offer));
      EXPECT_TRUE(names.insert(std::string(FieldText(offer.name))).second);
    }
    // The test only requires that this call returns; it checks nothing after it.
    GenerateRecruit(12);  // no such place
  }
}

// At turn 1, place 1 gives class 1 + 1 % 3 = 2, a valkyrie. That class fixes portrait 3, sprite
// set 4 and a level below 5.
TEST_F(Recruits, CreateUnitFromRecruit) {
  g_progress.turn = 1;
  GenerateRecruit(1);  // a valkyrie
  const RecruitRecord offer = g_recruits[1];
  CreateUnitFromRecruit(4, offer);
  const UnitRecord& unit = g_units[4];
  EXPECT_EQ(FieldText(unit.name), FieldText(offer.name));
  EXPECT_EQ(unit.unitClass, CLASS_VALKYRIE);
  EXPECT_EQ(unit.baseAttack, offer.attack);
  EXPECT_EQ(unit.baseDefence, offer.defence);
  EXPECT_EQ(unit.baseSpeed, offer.speed);
  EXPECT_EQ(unit.skill1, offer.skill1);
  EXPECT_EQ(unit.price, offer.price);
  EXPECT_EQ(unit.portrait, 3);
  EXPECT_EQ(unit.spriteSet, 4);
  EXPECT_LT(unit.level, 5);
  EXPECT_NE(unit.uniqueId, 0u);
  // A randomised weapon of the offer's template, equipped and counted.
  const WeaponTemplate& t = g_weaponTemplates[offer.weaponTemplate];
  EXPECT_EQ(FieldText(unit.weapon.name), FieldText(t.name));
  EXPECT_GE(unit.weapon.attack, t.attack);
  // The weapon's power adds to the attack total only when its effect is 1.
  EXPECT_EQ(unit.totalAttack, unit.baseAttack + unit.weapon.attack + (unit.weapon.effect == 1 ? unit.weapon.power : 0));
  EXPECT_EQ(unit.force, unit.totalAttack + unit.totalDefence + unit.totalSpeed);

  // The story mercenaries start at level byte 30.
  RecruitRecord story = offer;
  // Only the name and the class change here, yet portrait, sprite set and level follow. The story
  // mercenary is therefore recognised by its name.
  CopyBounded(story.name, sizeof story.name, Cp932("ラセツ"));
  story.unitClass = CLASS_WARRIOR;
  CreateUnitFromRecruit(5, story);
  EXPECT_EQ(g_units[5].portrait, 6);
  EXPECT_EQ(g_units[5].spriteSet, 7);
  EXPECT_EQ(g_units[5].level, 30);

  // Indices -1 and kUnitCount lie outside g_units; both calls must return without writing
  // anything.
  CreateUnitFromRecruit(-1, offer);
  CreateUnitFromRecruit(kUnitCount, offer);
}

namespace {

// The offers and weapons that RefreshShopStock must produce: generated in place order, then
// ordered by price, highest first, equal prices in the order of generation.
void ExpectedStock(u32 seed, std::vector<RecruitRecord>& offers, std::vector<WeaponRecord>& weapons) {
  // Both tables are cleared so that the empty-name counts in the test start from a known state.
  std::memset(g_recruits, 0, sizeof g_recruits);
  std::memset(g_shopWeapons, 0, sizeof g_shopWeapons);
  // The same seed as the real refresh gives the same draws, but only if the draws here are taken
  // in the same order as there.
  g_random.Reseed(seed, 0);
  // This gives 10 to 12 offers, and the test later requires at least 10.
  const int n = 12 - g_random.Mod(3);
  int awake = 0;
  for (int place = 0; place < n; ++place) {
    GenerateRecruit(place);
    awake += g_recruits[place].skill1 > 0;
  }
  // When at most one offer has an awake skill (positive skill1), two random picks are woken. A
  // pick may hit the same offer twice or one that is already awake, so fewer than two may change.
  if (awake <= 1) {
    for (int i = 0; i < 2; ++i) {
      RecruitRecord& r = g_recruits[g_random.Mod(n)];
      if (r.skill1 < 0) r.skill1 = static_cast<i8>(-r.skill1);
    }
  }
  offers.assign(g_recruits, g_recruits + n);
  // stable_sort keeps offers of equal price in generation order, which is what the test compares
  // byte for byte.
  std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.price > b.price; });
  const int turn = g_progress.turn;
  // Turns 1 to 7 stock turn + 1 weapons; from turn 8 on, the count is 9 to 12.
  const int m = turn < 8 ? turn + 1 : 12 - g_random.Mod(4);
  for (int place = 0; place < m; ++place) RestockShopWeapon(place);
  weapons.assign(g_shopWeapons, g_shopWeapons + m);
  std::stable_sort(weapons.begin(), weapons.end(), [](const auto& a, const auto& b) { return a.price > b.price; });
}

}  // namespace

using Shop = StateTest;

// For each turn and seed, the expected stock is computed first. The same seed is then reseeded for
// the real refresh, and the two results are compared byte for byte.
TEST_F(Shop, RefreshShopStockSortsGeneratedStockStably) {
  int ties = 0;
  for (int turn : {1, 2, 7, 8, 30}) {
    for (u32 seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(testing::Message() << "turn " << turn << " seed " << seed);
      g_progress.turn = static_cast<u16>(turn);
      std::vector<RecruitRecord> offers;
      std::vector<WeaponRecord> weapons;
      ExpectedStock(seed, offers, weapons);

      // 0xEE fill means any offer the refresh did not clear would show a non-zero price in the
      // tail check below.
      std::memset(g_recruits, 0xEE, sizeof g_recruits);  // the refresh clears whatever was there
      g_random.Reseed(seed, 0);
      ASSERT_EQ(RefreshShopStock(), 0);
      ASSERT_EQ(CountOffers(), static_cast<int>(offers.size()));
      ASSERT_GE(offers.size(), 10u);
      for (std::size_t i = 0; i < offers.size(); ++i) {
        EXPECT_EQ(std::memcmp(&g_recruits[i], &offers[i], sizeof(RecruitRecord)), 0) << "offer " << i;
      }
      // Entries past the last offer must hold price 0.
      for (int i = CountOffers(); i < kRecruitCount; ++i) EXPECT_EQ(g_recruits[i].price, 0);

      ASSERT_EQ(CountShopWeapons(), static_cast<int>(weapons.size()));
      if (turn < 8) {
        EXPECT_EQ(CountShopWeapons(), turn + 1);
      } else {
        EXPECT_GE(CountShopWeapons(), 9);
      }
      for (std::size_t i = 0; i < weapons.size(); ++i) {
        EXPECT_EQ(std::memcmp(&g_shopWeapons[i], &weapons[i], sizeof(WeaponRecord)), 0) << "weapon " << i;
        // Equal neighbouring prices are the only cases where a stable sort and an unstable one can
        // differ.
        if (i > 0 && weapons[i].price == weapons[i - 1].price) ++ties;
      }
    }
  }
  // Without any tie, the byte comparison would not show whether the sort is stable.
  EXPECT_GT(ties, 0) << "no equal prices were met; the stability check saw nothing";
}

// 300 seeded refreshes. For the last 150, Bastiran is in the company. In every round, knights and
// three named characters must never be offered. Story offers must use their fixed price,
// personality and template; every other offer must come from the name pool at the ordinary price.
TEST_F(Shop, RarityRulesOverManyRefreshes) {
  CreateHero(Cp932("ファイン"), 0);
  g_progress.turn = 40;
  g_progress.areaState[0] = 2;
  g_progress.rankingPlace = 0;
  const std::string bastiran = Cp932("バスティラン");
  const std::string kuuga = Cp932("クゥーガー");
  int storyOffers = 0, kuugaAfterHiring = 0;
  for (int round = 0; round < 300; ++round) {
    const bool hired = round >= 150;
    if (round == 150) {
      // From round 150 on, unit 2 is a zeroed record that carries only Bastiran's name. That name
      // alone must count as him being hired.
      std::memset(&g_units[2], 0, sizeof(UnitRecord));
      CopyBounded(g_units[2].name, sizeof g_units[2].name, bastiran);
    }
    g_random.Reseed(1000 + round, 0);
    ASSERT_EQ(RefreshShopStock(), 0);
    int bastiranOffers = 0, kuugaOffers = 0;
    for (int i = 0; i < CountOffers(); ++i) {
      const RecruitRecord& offer = g_recruits[i];
      const std::string name(FieldText(offer.name));
      EXPECT_NE(offer.unitClass, CLASS_KNIGHT);
      EXPECT_NE(name, Cp932("パディナ"));
      EXPECT_NE(name, Cp932("ラセツ"));
      EXPECT_NE(name, Cp932("ルピス"));
      if (name == bastiran || name == kuuga) {
        ++storyOffers;
        (name == bastiran ? bastiranOffers : kuugaOffers)++;
        EXPECT_EQ(offer.price, 4000);
        EXPECT_EQ(offer.personality, 0);
        // StoryTemplate index 0 belongs to Bastiran and index 3 to Kuuga.
        const RecruitTemplate& tpl = StoryTemplate(name == bastiran ? 0 : 3);
        EXPECT_EQ(offer.skill1, tpl.skill1);
        EXPECT_EQ(offer.weaponTemplate, tpl.weaponTemplate);
      } else {
        EXPECT_TRUE(InPool(offer));
        EXPECT_EQ(offer.price, OrdinaryPrice(offer));
      }
    }
    // Each at most once; the other story mercenary only while the hero's own is taken, by the
    // company or by an earlier offer.
    EXPECT_LE(bastiranOffers, hired ? 0 : 1);
    EXPECT_LE(kuugaOffers, 1);
    if (kuugaOffers) {
      EXPECT_TRUE(hired || bastiranOffers == 1);
    }
    if (hired) kuugaAfterHiring += kuugaOffers;
    for (int i = 0; i < CountShopWeapons(); ++i) {
      const WeaponRecord& w = g_shopWeapons[i];
      int t = 1;
      while (t < kWeaponTemplateCount && FieldText(g_weaponTemplates[t].name) != FieldText(w.name)) ++t;
      ASSERT_LT(t, kWeaponTemplateCount);
      // A shop weight of 255 marks templates that must never reach the shop.
      EXPECT_NE(g_weaponTemplates[t].shopWeight, 255) << t;
      // A weapon whose effect is 17 but whose template's effect is not must be of kind 3; likewise
      // effect 20 requires kind 5.
      if (w.effect == 17 && g_weaponTemplates[t].effect != 17) {
        EXPECT_EQ(w.kind, 3);
      }
      if (w.effect == 20 && g_weaponTemplates[t].effect != 20) {
        EXPECT_EQ(w.kind, 5);
      }
    }
  }
  // These checks make sure story offers did occur in the runs, and that Kuuga was offered after
  // Bastiran was hired.
  EXPECT_GT(storyOffers, 0);
  EXPECT_GT(kuugaAfterHiring, 0);
}

// The refresh sorts its tables through g_sortedList, and the weapons are sorted last. At turn 1
// there are 2 weapons, and the list's first key is the highest weapon price.
TEST_F(Shop, RefreshShopStockLeavesItsRowsInTheSortedList) {
  g_progress.turn = 1;
  ASSERT_EQ(RefreshShopStock(), 0);
  // The list's first entries are the weapon rows of the last sort.
  EXPECT_EQ(g_sortedList[0].key, g_shopWeapons[0].price);
  EXPECT_EQ(CountShopWeapons(), 2);
}
