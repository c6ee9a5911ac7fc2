// Entering game I's base: a new game's tutorial ending on the hire list, the turn pictures on the
// return from a battle, a loaded game I company (which never carries the hero flag), and the flag of
// all three dungeons cleared.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/base/town_game1.h"
#include "game/state/save_game.h"
#include "tests/game1/town_fixture.h"

namespace {

using town_test::kHelpColour;
using TownEntryTest = town_test::TownTest;

TEST_F(TownEntryTest, TheFirstReturnAtTurnThreeOpensTheShop) {
  AnswerEverything();
  g_progress.turn = 2;
  g_progress.phase = 3;
  g_sceneHandover.entryCode = ENTRY_FROM_BATTLE;
  ASSERT_EQ(EnterBaseScene(0), 1);
  EXPECT_EQ(g_progress.turn, 3);
  EXPECT_EQ(g_listWindow.listMode, LIST_SHOP);
  EXPECT_NE(std::find(helpColours.begin(), helpColours.end(), kHelpColour + 46), helpColours.end());
}

TEST_F(TownEntryTest, ANewGameEndsItsTutorialOnTheHireList) {
  ResetGameState(0);
  g_progress.phase = 0;
  g_progress.flags = 0;
  AnswerEverything();
  g_sceneHandover.entryCode = ENTRY_NEW_GAME;
  ASSERT_EQ(EnterBaseScene(0), 1);
  // Pages 98 to 102 and 105 of the base sheet (colour 32 + n), then help picture 45.
  const std::vector<int> pages = {130, 131, 132, 133, 134, 137, kHelpColour + 45};
  EXPECT_EQ(helpColours, pages);
  EXPECT_EQ(g_listWindow.listMode, LIST_HIRE);
  EXPECT_EQ(g_progress.phase, 1);
  // Game I keeps no hero flag.
  EXPECT_EQ(g_progress.flags & PF_HERO_CREATED, 0u);
}

TEST_F(TownEntryTest, ALoadedCompanyWithoutTheHeroFlagIsNotANewGame) {
  g_progress.phase = 2;
  g_progress.turn = 7;
  g_progress.flags = 0;
  ASSERT_EQ(SaveGame(0), 0);
  ASSERT_EQ(LoadGame(0), 0);
  const std::string hero = g_units[1].name;
  AnswerEverything();
  g_sceneHandover.entryCode = ENTRY_LOADED;
  ASSERT_EQ(EnterBaseScene(0), 1);
  EXPECT_EQ(g_progress.phase, 2);
  EXPECT_EQ(g_progress.turn, 7);
  EXPECT_EQ(g_listWindow.listMode, LIST_ROSTER);
  EXPECT_EQ(std::string(g_units[1].name), hero);
  EXPECT_TRUE(helpColours.empty()) << "no tutorial";
}

TEST_F(TownEntryTest, EnteringTheBaseNotesThatAllDungeonsAreCleared) {
  AnswerEverything();
  for (const u8 last : {u8{1}, u8{2}}) {
    SCOPED_TRACE(int{last});
    g_progress.areaState[0] = 2;
    g_progress.areaState[1] = 2;
    g_progress.areaState[2] = last;
    g_progress.flags = 0;
    g_progress.phase = 3;
    g_sceneHandover.entryCode = ENTRY_LOADED;
    ASSERT_EQ(EnterBaseScene(0), 1);
    EXPECT_EQ((g_progress.flags & PF_ALL_DUNGEONS_CLEARED) != 0, last == 2);
  }
}

}  // namespace
