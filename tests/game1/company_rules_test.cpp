// The first game's company rules: a new game's gold and armoury, the shop's offers and weapons, the
// chance of a magic effect, crest recipes from turn 15, the story companions among the offers.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/random.h"
#include "engine/strings.h"
#include "game/state/armoury.h"
#include "game/state/crests.h"
#include "game/state/field_text.h"
#include "game/state/game_tables.h"
#include "game/state/new_game.h"
#include "game/state/recruits.h"
#include "game/state/records.h"
#include "game/state/shop.h"
#include "game/state/weapons.h"

namespace {

// Clears offers and shop weapons and resets the state for game 0. Seeding with 1 makes each test's
// draws repeatable.
class Game1Company : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(g_recruits, 0, sizeof g_recruits);
    std::memset(g_shopWeapons, 0, sizeof g_shopWeapons);
    ResetGameState(0);
    g_random.Reseed(1, 0);
  }

  // Offers fill from index 0, so counting stops at the first empty name.
  static int CountOffers() {
    int n = 0;
    while (n < kRecruitCount && g_recruits[n].name[0] != 0) ++n;
    return n;
  }

  // byName is indexed like g_storyNames, with one count per story companion.
  struct Companions {
    int offers = 0;
    int byName[kStoryNameCount] = {};
    int otherNamed = 0;  // any name the first game never offers
  };

  // Offers made one at a time into place 0 after the first dungeon is cleared, from turn 20.
  static Companions OfferMany(int count) {
    Companions c;
    g_progress.turn = 20;
    g_progress.areaState[0] = 2;
    g_progress.rankingPlace = 3;
    for (int i = 0; i < count; ++i) {
      // Clearing every slot before each call makes each round count only the one fresh offer in
      // slot 0.
      std::memset(g_recruits, 0, sizeof g_recruits);
      GenerateRecruit(0);
      const RecruitRecord& offer = g_recruits[0];
      ++c.offers;
      const std::string name(FieldText(offer.name));
      for (int k = 0; k < kStoryNameCount; ++k) {
        if (name != FieldText(g_storyNames[k])) continue;
        ++c.byName[k];
        // A story companion always comes as a warrior priced 4000 with personality 0. Its attack
        // is 0 to 10 above its template and it carries the template's weapon.
        EXPECT_EQ(offer.price, 4000);
        EXPECT_EQ(offer.personality, 0);
        EXPECT_EQ(offer.unitClass, CLASS_WARRIOR);
        const RecruitTemplate& t = StoryTemplate(k);
        EXPECT_GE(offer.attack, t.attack);
        EXPECT_LE(offer.attack, t.attack + 10);
        EXPECT_EQ(offer.weaponTemplate, t.weaponTemplate);
      }
      // Names that the first game never offers count as failures.
      for (const char* other : {"ルピス", "クゥーガー", "パディナ"})
        if (name == Cp932(other)) ++c.otherNamed;
    }
    return c;
  }
};

}  // namespace

TEST_F(Game1Company, ANewGameStartsWith3000GoldAndThreeWeapons) {
  // Gold is checked straight after ResetGameState, before CreateHero adds the three starting
  // weapons.
  EXPECT_EQ(g_progress.gold, 3000);
  CreateHero(Cp932("テスト"), 0);
  struct Row {
    const char* name;
    int effect;
  };
  const Row rows[] = {{"レイピア", 8}, {"ポイズンボウ", 13}, {"ツーハンドソード", 17}};
  ASSERT_EQ(CountArmoury(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(FieldText(g_armoury[i].name), Cp932(rows[i].name)) << i;
    EXPECT_EQ(g_armoury[i].effect, rows[i].effect) << i;
  }
}

TEST_F(Game1Company, TheShopOffersOneRecruitMoreEachTurnUpToTwelve) {
  struct Case {
    u16 turn;
    int offers;
    int weapons;
  };
  // Offers are turn plus 4 until they cap at 12 from turn 8. Weapons are turn plus 1 up to turn 7
  // and at least 9 after that.
  const Case cases[] = {{1, 5, 2}, {2, 6, 3}, {7, 11, 8}, {8, 12, -1}, {30, 12, -1}};
  for (const Case& c : cases) {
    g_progress.turn = c.turn;
    ASSERT_EQ(RefreshShopStock(), 0);
    EXPECT_EQ(CountOffers(), c.offers) << c.turn;
    int weapons = 0;
    while (weapons < kShopWeaponCount && g_shopWeapons[weapons].name[0] != 0) ++weapons;
    if (c.weapons >= 0) EXPECT_EQ(weapons, c.weapons) << c.turn;
    else EXPECT_GE(weapons, 9) << c.turn;
  }
}

// Weapons of a template without effects of its own get one 28 times in 100, also after the game is
// cleared.
TEST_F(Game1Company, ANewWeaponGetsARandomEffectTwentyEightTimesInAHundred) {
  for (const bool cleared : {false, true}) {
    g_progress.flags = cleared ? static_cast<u32>(PF_GAME_CLEARED) : 0u;
    g_random.Reseed(11, 0);
    int withEffect = 0;
    // At 28 in 100, the expected count is 1120, and the test accepts anything strictly between
    // 1000 and 1240.
    constexpr int kWeapons = 4000;
    for (int i = 0; i < kWeapons; ++i) {
      WeaponRecord w;
      CreateWeapon(&w, 1, 1, 0);
      if (w.effect != 0) ++withEffect;
    }
    EXPECT_GT(withEffect, kWeapons * 25 / 100) << cleared;
    EXPECT_LT(withEffect, kWeapons * 31 / 100) << cleared;
  }
}

TEST_F(Game1Company, TheShopDrawsOnlyTheFirstGamesTemplates) {
  g_progress.turn = 30;
  for (int round = 0; round < 20; ++round) {
    ASSERT_EQ(RefreshShopStock(), 0);
    for (const WeaponRecord& w : g_shopWeapons) {
      if (w.name[0] == 0) break;
      bool known = false;
      // The scan starts at template 1, so a name matching only template 0 counts as unknown.
      for (int t = 1; t < kWeaponTemplateCount; ++t) known = known || FieldText(w.name) == FieldText(g_weaponTemplates[t].name);
      EXPECT_TRUE(known) << FieldText(w.name);
    }
  }
}

TEST_F(Game1Company, CrestRecipesOpenOnTurnFifteen) {
  const int crest = 3;
  const int required = g_crestFusion[crest].required;
  struct Case {
    u16 turn;
    int unitCrest;
    int offered;
    int answer;
  };
  // A unit without a crest takes any crest on any turn. With crest 3, the recipe's crest is
  // refused on turn 14 and accepted on 15. The last row picks a value that can never equal
  // required.
  const Case cases[] = {
      {1, 0, 5, 1},            // no crest yet: any crest, any turn
      {14, crest, required, 0},
      {15, crest, required, 1},
      {15, crest, required == 1 ? 2 : 1, 0},  // not the recipe
  };
  for (const Case& c : cases) {
    g_progress.turn = c.turn;
    EXPECT_EQ(CanTakeCrest(c.unitCrest, c.offered), c.answer) << c.turn << " " << c.unitCrest;
  }
}

TEST_F(Game1Company, EachHeroIsOfferedOnlyItsOwnCompanion) {
  for (int hero = 0; hero < 2; ++hero) {
    ResetGameState(0);
    CreateHero(Cp932("テスト"), hero);
    g_random.Reseed(3, 0);
    // With fresh state and a fixed seed per hero, 1500 offers must include the hero's own
    // companion and never the other's.
    const Companions c = OfferMany(1500);
    EXPECT_GT(c.byName[hero], 0) << hero;
    EXPECT_EQ(c.byName[1 - hero], 0) << hero;
    EXPECT_EQ(c.otherNamed, 0) << hero;
  }
}

TEST_F(Game1Company, AHiredCompanionIsNeverOfferedAgain) {
  CreateHero(Cp932("テスト"), 0);
  // Slot 2 holds the first story companion as a hired warrior. After that, hero 0 is offered
  // neither companion.
  UnitRecord& mate = g_units[2];
  std::memset(&mate, 0, sizeof mate);
  CopyField(mate.name, g_storyNames[0]);
  mate.unitClass = CLASS_WARRIOR;
  g_random.Reseed(3, 0);
  const Companions c = OfferMany(1500);
  EXPECT_EQ(c.byName[0], 0);
  EXPECT_EQ(c.byName[1], 0);
  EXPECT_EQ(c.otherNamed, 0);
}
