// Entering the base by its four codes: a loaded game, a new game, back from a battle and back from
// renaming a unit.
#include <gtest/gtest.h>

#include "engine/score_list.h"
#include "game/state/save_game.h"
#include "tests/base/base_fixture.h"

namespace {

using base_test::BaseTest;

class BaseSceneTest : public BaseTest {
 protected:
  // Puts the code in the hand-over that the base reads, expects EnterBaseScene to answer 1, then
  // applies the task requests so the tasks it queued can be found by id.
  void Enter(u8 code) {
    g_sceneHandover.entryCode = code;
    ASSERT_EQ(EnterBaseScene(0), 1);
    g_tasks.ApplyRequests();
  }
};

TEST_F(BaseSceneTest, ALoadedGameShowsItsPhaseSavesAndOpensTheRoster) {
  g_progress.phase = 2;
  // The game is saved and loaded once before entering, so slot 0 holds a valid save; the phase is
  // set again after the load.
  ASSERT_EQ(SaveGame(0), 0);
  ASSERT_EQ(LoadGame(0), 0);
  g_progress.phase = 2;
  Enter(ENTRY_LOADED);
  ASSERT_NE(g_tasks.FindById(kTaskSceneDraw), nullptr);
  EXPECT_EQ(g_tasks.FindById(kTaskSceneDraw)->callback.fn, &DrawBaseScene);
  EXPECT_EQ(g_tasks.FindById(kTaskSceneInput)->callback.fn, &HandleBaseSceneInput);
  EXPECT_EQ(g_listWindow.menu, 2);
  EXPECT_EQ(g_listWindow.listMode, 1);
  // SavedPhase loads slot 0 and then puts g_progress back, so it checks what was saved without
  // touching the records.
  EXPECT_EQ(SavedPhase(), 2);
  // The tools edition shows its instructions box.
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_NE(platform.boxes[0].text.find("Ctrl + 'I'"), std::string::npos);
}

// Phase 3 still sets menu 3 but leaves the list closed (mode 0).
TEST_F(BaseSceneTest, ALoadedGameInPhaseThreeOpensNoList) {
  g_progress.phase = 3;
  Enter(ENTRY_LOADED);
  EXPECT_EQ(g_listWindow.menu, 3);
  EXPECT_EQ(g_listWindow.listMode, 0);
  EXPECT_EQ(SavedPhase(), 3);
}

TEST_F(BaseSceneTest, ANewGameMakesTheHeroAndBeginsPhaseOne) {
  ResetGameState(0);
  g_progress.phase = 0;
  // The new-game entry takes the hero's name and choice from the hand-over.
  std::strcpy(g_sceneHandover.enteredName, Cp932("ユウ").c_str());
  g_sceneHandover.heroChoice = 1;
  // The tutorial's pages wait for a click each.
  int sleeps = 0;
  // Help pages close only on a click, so one is sent on every hundredth sleep while a page shows.
  platform.onSleep = [this, &sleeps] {
    if (g_listWindow.helpShowing && ++sleeps % 100 == 0) platform.Click(300, 300);
  };
  Enter(ENTRY_NEW_GAME);
  // The handler is detached once the entry returns because it refers to the local counter.
  platform.onSleep = nullptr;
  EXPECT_EQ(std::string(g_units[1].name), Cp932("ユウ"));
  EXPECT_NE(g_progress.flags & PF_HERO_CREATED, 0u);
  EXPECT_EQ(g_progress.phase, 1);
  EXPECT_EQ(g_listWindow.menu, 1);
  EXPECT_EQ(g_listWindow.listMode, 0);
  EXPECT_NE(g_shopWeapons[0].name[0], 0);  // the shop was stocked
  EXPECT_EQ(SavedPhase(), 1);
}

TEST_F(BaseSceneTest, BackFromABattleTheNextTurnBegins) {
  // Each case gives the turn before, the armoury size, the list mode that should open and the turn
  // after.
  struct Case {
    u16 turn;
    int weapons;
    u8 list;     // the list that opens
    u16 nextTurn;
  };
  // Turn 5 becomes 6, but 9999 stays 9999; 40 weapons open list 5 instead of 2 and bring up a
  // window.
  const Case cases[] = {{5, 3, 2, 6}, {5, 40, 5, 6}, {9999, 3, 2, 9999}};
  AnswerWindowsWith(plat::kKeyEnter);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    g_progress.turn = c.turn;
    g_progress.phase = 3;
    FillArmoury(c.weapons);
    // Cleared for each case so it holds only this entry's windows.
    asked.clear();
    Enter(ENTRY_FROM_BATTLE);
    EXPECT_EQ(g_progress.turn, c.nextTurn);
    EXPECT_EQ(g_progress.phase, 1);
    EXPECT_EQ(g_listWindow.listMode, c.list);
    // After a battle the hand-over's code is left as ENTRY_NEW_GAME.
    EXPECT_EQ(g_sceneHandover.entryCode, ENTRY_NEW_GAME);
    EXPECT_EQ(asked, c.weapons > 36 ? std::vector<u16>{21} : std::vector<u16>{});
  }
}

TEST_F(BaseSceneTest, ManyMercenariesOpenTheRosterAfterABattle) {
  // Units 2..12 are copies of the hero with no team (-1), eleven mercenaries in all.
  for (int u = 2; u <= 12; ++u) {
    g_units[u] = g_units[1];
    g_units[u].team = -1;
  }
  g_progress.phase = 3;
  AnswerWindowsWith(plat::kKeyEnter);
  Enter(ENTRY_FROM_BATTLE);
  // With these the roster (mode 1) opens, where the hero alone gets mode 2.
  EXPECT_EQ(g_listWindow.listMode, 1);
}

TEST_F(BaseSceneTest, RenamingGivesTheNameAndKeepsTheListRows) {
  Enter(ENTRY_LOADED);
  // The address of the row buffer is kept to show that the second entry reuses it.
  const SortItem* rows = g_sortedList.items();
  ASSERT_EQ(g_sortedList.count(), 48u);
  // Deleting the save file makes SavedPhase return -1 unless this entry writes a new save.
  std::remove((folder.path() / "k_save1.dat").c_str());
  std::strcpy(g_sceneHandover.enteredName, Cp932("アラタ").c_str());
  g_sceneHandover.namedUnit = 1;
  // Cleared so that any box this entry shows would be noticed.
  platform.boxes.clear();
  Enter(ENTRY_RENAMED);
  EXPECT_EQ(std::string(g_units[1].name), Cp932("アラタ"));
  EXPECT_EQ(g_listWindow.listMode, 1);
  EXPECT_EQ(g_listWindow.menu, 1);
  EXPECT_TRUE(platform.boxes.empty());
  EXPECT_EQ(SavedPhase(), -1);  // no banner, no save
  // Entering again allocated no new rows.
  EXPECT_EQ(g_sortedList.items(), rows);
  EXPECT_EQ(g_sortedList.count(), 48u);
}

}  // namespace
