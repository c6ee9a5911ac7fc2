// The regular edition's rules on entering the base: a company that never met the base arrives as a
// new game without a new hero, an unfinished cave boss fight is forgotten, and a cleared game keeps
// the cave cleared.
#include <gtest/gtest.h>

#include "tests/base/base_fixture.h"

namespace {

using RegularEntryTest = base_test::BaseTest;

TEST_F(RegularEntryTest, AFirstLoadWithoutTheHeroFlagArrivesAsANewTurn) {
  AnswerWindowsWith(plat::kKeyEnter);
  g_progress.flags &= ~PF_HERO_CREATED;
  g_progress.turn = 7;
  g_progress.phase = 3;
  g_units[2] = g_units[kHeroUnit];
  g_units[2].team = -1;
  g_units[2].hp = 20;
  g_units[2].state = UNIT_POISON;
  const std::string heroName = g_units[kHeroUnit].name;
  g_sceneHandover.entryCode = ENTRY_LOADED;
  ASSERT_EQ(EnterBaseScene(0), 1);
  EXPECT_NE(g_progress.flags & PF_HERO_CREATED, 0u);
  EXPECT_EQ(g_progress.phase, 1);
  EXPECT_EQ(g_progress.turn, 7);
  EXPECT_EQ(g_units[2].hp, kMaxHp);
  EXPECT_EQ(g_units[2].state, UNIT_GOOD);
  EXPECT_EQ(std::string(g_units[kHeroUnit].name), heroName) << "no hero is made";
  EXPECT_TRUE(platform.boxes.empty()) << "no instructions box in this edition";
}

TEST_F(RegularEntryTest, TheCaveStateOnEveryEntry) {
  struct Case {
    u8 before;
    bool cleared;
    u8 after;
  };
  const Case cases[] = {{1, false, 0}, {0, false, 0}, {2, false, 2}, {1, true, 2}, {0, true, 2}};
  for (const Case& c : cases) {
    g_progress.areaState[3] = c.before;
    if (c.cleared) g_progress.flags |= PF_GAME_CLEARED;
    else g_progress.flags &= ~PF_GAME_CLEARED;
    g_progress.phase = 3;
    g_sceneHandover.entryCode = ENTRY_LOADED;
    ASSERT_EQ(EnterBaseScene(0), 1);
    EXPECT_EQ(g_progress.areaState[3], c.after) << int(c.before) << " " << c.cleared;
  }
}

}  // namespace
