// The check of a loaded game: limits, repairs, and values that would index outside a table.
#include <functional>

#include "game/state/new_game.h"
#include "game/state/validate_state.h"
#include "state_fixture.h"

namespace {

// A sound loaded game: the hero in the player's team, two mercenaries, an offer, a weapon.
class Validate : public StateTest {
 protected:
  // SetUp must leave a state that validates to 0, because the Refusals loop calls it again before
  // each case and asserts that. Any data added here must therefore pass ValidateLoadedState
  // itself.
  void SetUp() override {
    StateTest::SetUp();
    CreateHero(Cp932("ファイン"), 0);
    // Personality 2 is accepted on this mercenary, while the Refusals table shows that 4 is
    // refused on unit 3 and that 2 is refused on the hero in slot 1.
    MakeUnit(2, 30, 20, 10).personality = 2;
    MakeUnit(3, 30, 20, 10);
    std::strcpy(g_recruits[0].name, "offer");
    std::strcpy(g_shopWeapons[0].name, "blade");
    // Slot 40 starts as a full copy of the valid unit 3, so only its class and personality make it
    // a spawned monster. The spawned-unit cases then change one field at a time from there.
    g_units[40] = g_units[3];
    g_units[40].unitClass = CLASS_MONSTER;
    g_units[40].personality = 0x8A;  // tactic 10, sluggish
  }
};

// Pairs the label printed on a failure with one change made to the freshly set-up globals.
struct Case {
  const char* what;
  std::function<void()> change;
};

}  // namespace

TEST_F(Validate, ASoundGamePasses) { EXPECT_EQ(ValidateLoadedState(), 0); }

// Each change goes just past an edge that WhatDoesNotCount shows is accepted. For example, gold
// 100000 is refused while 99999 passes, dormant skill -28 is refused while -27 passes, and loot
// count 11 is refused while 10 passes.
TEST_F(Validate, Refusals) {
  const Case cases[] = {
      {"gold above 99999", [] { g_progress.gold = 100000; }},
      {"negative gold", [] { g_progress.gold = -1; }},
      {"turn above 9999", [] { g_progress.turn = 10000; }},
      {"HP above 200", [] { g_units[3].hp = 201; }},
      {"FORCE above 9999", [] { g_units[3].force = 10000; }},
      {"dormant skill beyond the table", [] { g_units[3].skill1 = -28; }},
      {"dormant skill II beyond the table", [] { g_units[3].skill2 = -100; }},
      {"class above 4", [] { g_units[3].unitClass = 5; }},
      {"mercenary personality", [] { g_units[3].personality = 4; }},
      {"hero personality", [] { g_units[1].personality = 2; }},
      {"monster personality", [] { g_units[40].personality = 11; }},
      {"state", [] { g_units[3].state = 10; }},
      {"team byte above 15", [] { g_units[3].team = 16; }},
      {"team byte below -1", [] { g_units[3].team = -2; }},
      {"slot outside the member words", [] { g_units[1].slotBits = 16 << 1; }},
      {"formation x", [] { g_units[3].formX = 4; }},
      {"formation y", [] { g_units[3].formY = -4; }},
      {"member index", [] { g_teams[5].members[3] = 278; }},
      {"player team", [] { g_playerTeam = 16; }},
      {"negative player team", [] { g_playerTeam = -1; }},
      {"loot count", [] { g_progress.lootCount = 11; }},
      {"ranking place", [] { g_progress.rankingPlace = 12; }},
      {"unit name without terminator", [] { std::memset(g_units[3].name, 'a', 19); }},
      {"unit stamp without terminator", [] { std::memset(g_units[3].stamp, 'a', 18); }},
      {"process stamp without terminator", [] { std::memset(g_stamp, 'a', 17); }},
      {"equipped weapon name", [] { std::memset(g_units[1].weapon.name, 'a', 21); }},
      {"equipped weapon kind", [] { g_units[1].weapon.kind = 11; }},
      {"armoury weapon kind", [] { g_armoury[2].kind = 11; }},
      {"armoury weapon effect", [] { g_armoury[2].effect = 24; }},
      {"armoury weapon stamp", [] { std::memset(g_armoury[2].stamp, 'a', 20); }},
      {"shop weapon effect", [] { g_shopWeapons[0].effect = 30; }},
      {"loot weapon kind", [] {
         // A name is written first so the loot place is taken into account; an unnamed place with
         // a bad kind would say nothing about the kind check.
         std::strcpy(g_lootBag[9].name, "loot");
         g_lootBag[9].kind = 200;
       }},
      {"offer name", [] { std::memset(g_recruits[0].name, 'a', 13); }},
      {"offer class", [] { g_recruits[0].unitClass = 4; }},
      {"offer personality", [] { g_recruits[0].personality = 4; }},
      {"offer skill", [] { g_recruits[0].skill2 = -28; }},
      {"offer weapon template", [] { g_recruits[0].weaponTemplate = 52; }},
      {"spawned unit crest", [] { g_units[40].crest = 15; }},
      {"spawned unit skill", [] { g_units[40].skill1 = 28; }},
      {"spawned unit weapon effect", [] { g_units[40].weapon.effect = 24; }},
      {"spawned unit team", [] { g_units[40].team = 99; }},
  };
  for (const Case& c : cases) {
    // Calling SetUp again restores every global the previous case changed. The ASSERT then
    // confirms the restored state is sound, so a 1 can only come from this case's change.
    SetUp();
    ASSERT_EQ(ValidateLoadedState(), 0) << c.what;
    c.change();
    EXPECT_EQ(ValidateLoadedState(), 1) << c.what;
  }
}

TEST_F(Validate, WhatDoesNotCount) {
  const Case cases[] = {
      {"limits themselves", [] {
         g_progress.gold = 99999;
         g_progress.turn = 9999;
         g_units[3].hp = 200;
         g_units[3].force = 9999;
       }},
      {"a free unit slot", [] {
         // Filling the record with 0xFF makes every field out of range. Clearing only the name
         // then shows that an unnamed unit slot is skipped entirely.
         std::memset(&g_units[9], 0xFF, sizeof(UnitRecord));
         g_units[9].name[0] = 0;
       }},
      {"an empty armoury place", [] { g_armoury[10].kind = 99; }},
      {"offers after the first empty one", [] { g_recruits[2].unitClass = 9; }},
      {"dormant skill -27", [] { g_units[3].skill1 = -27; }},
      {"loot count 10", [] { g_progress.lootCount = 10; }},
      {"formation corners", [] {
         // Together with the refusals of formX 4 and formY -4, these corners put both axes in
         // -3..3.
         g_units[3].formX = -3;
         g_units[3].formY = 3;
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.change();
    EXPECT_EQ(ValidateLoadedState(), 0) << c.what;
  }
}

// Some out-of-range values on hired units are reset to 0 instead of refused, and the result stays
// 0. Crest 15, effect 24, and skills 30 and 28 are cleared, while crest 14 and the negative skill
// -3 are kept. The same crest 15 and effect 24 are refused on the spawned unit 40 and in the
// armoury.
TEST_F(Validate, Repairs) {
  g_units[2].crest = 15;
  g_units[2].weapon.effect = 24;
  g_units[2].skill1 = 30;
  g_units[2].skill2 = -3;
  g_units[3].skill2 = 28;
  g_units[3].crest = 14;
  EXPECT_EQ(ValidateLoadedState(), 0);
  EXPECT_EQ(g_units[2].crest, 0);
  EXPECT_EQ(g_units[2].weapon.effect, 0);
  EXPECT_EQ(g_units[2].skill1, 0);
  EXPECT_EQ(g_units[2].skill2, -3);
  EXPECT_EQ(g_units[3].skill2, 0);
  EXPECT_EQ(g_units[3].crest, 14);
}

// Unit 2's crest is repaired before unit 3 is reached. Unit 3's HP of 255 refuses the load and
// leaves its crest 20 untouched. A refused load can therefore already have changed earlier units.
TEST_F(Validate, UnitsBeforeARefusalAreRepaired) {
  g_units[2].crest = 20;
  g_units[3].crest = 20;
  g_units[3].hp = 255;
  EXPECT_EQ(ValidateLoadedState(), 1);
  EXPECT_EQ(g_units[2].crest, 0);
  EXPECT_EQ(g_units[3].crest, 20);
}
