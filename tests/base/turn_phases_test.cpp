// The turn's phases: ending a phase asks, saves at the new phase's banner and opens the next menu;
// an overfull armoury holds phase 1 and opens the sell list; the phase indicator ends phases 1 and 2.
#include <gtest/gtest.h>

#include "game/base/menu_bar.h"
#include "game/state/save_game.h"
#include "tests/base/base_fixture.h"

namespace {

using base_test::BaseTest;

using TurnPhasesTest = BaseTest;

TEST_F(TurnPhasesTest, EndOfPhaseGoesOneTwoThreeWithASaveEachTime) {
  AnswerWindowsWith(plat::kKeyEnter);
  OpenMenu(1);
  ASSERT_EQ(HandleMenuCommand(42, 0, 0), 0);
  EXPECT_EQ(g_progress.phase, 2);
  EXPECT_EQ(SavedPhase(), 2);
  EXPECT_EQ(g_listWindow.menu, 2);
  EXPECT_NE(g_buttons.Find(36), nullptr);  // auto-organise
  EXPECT_EQ(g_buttons.Find(28), nullptr);  // no hiring any more
  EXPECT_EQ(g_listWindow.listMode, 8);     // the team list opens

  ASSERT_EQ(HandleMenuCommand(42, 0, 0), 0);
  EXPECT_EQ(g_progress.phase, 3);
  EXPECT_EQ(SavedPhase(), 3);
  EXPECT_EQ(g_buttons.Find(42), nullptr);  // phase 3 ends only by a battle
  EXPECT_EQ(g_listWindow.listMode, 0);
  EXPECT_EQ(asked, (std::vector<u16>{10, 10}));
}

TEST_F(TurnPhasesTest, DecliningKeepsThePhaseAndClosesTheList) {
  AnswerWindowsWith(plat::kKeyEsc);
  OpenMenu(1);
  ASSERT_EQ(HandleMenuCommand(31, 1, 0), 0);
  ASSERT_EQ(HandleMenuCommand(42, 0, 0), 0);
  EXPECT_EQ(g_progress.phase, 1);
  EXPECT_EQ(g_listWindow.listMode, 0);
  EXPECT_EQ(SavedPhase(), -1);  // nothing was saved
}

TEST_F(TurnPhasesTest, AnOverfullArmouryHoldsPhaseOneAndOpensTheSellList) {
  AnswerWindowsWith(plat::kKeyEnter);
  OpenMenu(1);
  FillArmoury(37);
  ASSERT_EQ(HandleMenuCommand(42, 0, 0), 0);
  EXPECT_EQ(g_progress.phase, 1);
  EXPECT_EQ(asked, (std::vector<u16>{21}));  // the warning, and no question
  EXPECT_EQ(g_listWindow.listMode, 5);
  EXPECT_EQ(CommandState(5), kButtonDisabled);
  // Down to 36, the phase can end.
  FillArmoury(36);
  ASSERT_EQ(HandleMenuCommand(42, 0, 0), 0);
  EXPECT_EQ(g_progress.phase, 2);
}

TEST_F(TurnPhasesTest, TheOverflowWarningShowsTheExcess) {
  AnswerWindowsWith(plat::kKeyEnter);
  OpenMenu(1);
  FillArmoury(40);
  std::vector<u8> shown;
  platform.onPresent = [&] {
    if (g_curButtons == &g_messageButtons && shown.empty()) shown = screen.Copy();
  };
  ASSERT_EQ(CheckArmouryOverflow(3), 1);
  platform.onPresent = nullptr;
  ASSERT_FALSE(shown.empty());
  // The excess, 4, in the third colour of the digits font (frame 2 x 12 + 4, colour 30 + 28 in the
  // test sheet), centred on x 210 at y 144.
  EXPECT_EQ(shown[148 * 640 + 208], 58);
  // In phase 2 nothing is checked.
  g_progress.phase = 2;
  EXPECT_EQ(CheckArmouryOverflow(3), 0);
}

TEST_F(TurnPhasesTest, EndingPhaseTwoWithAnUnarmedMemberAsksFirst) {
  AnswerWindowsWith(plat::kKeyEnter);
  OpenMenu(2);
  g_units[1].weapon = WeaponRecord{};
  ASSERT_EQ(HandleMenuCommand(42, 0, 0), 0);
  EXPECT_EQ(asked, (std::vector<u16>{25, 10}));
  EXPECT_EQ(g_progress.phase, 3);
}

TEST_F(TurnPhasesTest, AnArmedTeamIsNotAsked) {
  AnswerWindowsWith(plat::kKeyEsc);
  OpenMenu(2);
  ASSERT_NE(g_units[1].weapon.name[0], 0);
  ASSERT_EQ(HandleMenuCommand(42, 0, 0), 0);
  EXPECT_EQ(asked, (std::vector<u16>{10}));
  EXPECT_EQ(g_progress.phase, 2);
}

TEST_F(TurnPhasesTest, AClickOnThePhaseIndicatorEndsPhasesOneAndTwoOnly) {
  AnswerWindowsWith(plat::kKeyEnter);
  for (u8 phase : {1, 2, 3}) {
    SCOPED_TRACE(phase);
    OpenMenu(phase);
    asked.clear();
    g_inputKeys = kInLeft;
    g_mouseX = 300;
    g_mouseY = 30;
    ASSERT_EQ(HandleBaseSceneInput(0), 0);
    EXPECT_EQ(g_progress.phase, phase == 3 ? 3 : phase + 1);
    EXPECT_EQ(asked.size(), phase == 3 ? 0u : 1u);
  }
}

TEST_F(TurnPhasesTest, ARightClickOffTheRowsClosesTheListOnlyInPhaseThree) {
  for (u8 phase : {1, 3}) {
    SCOPED_TRACE(phase);
    OpenMenu(phase);
    ASSERT_EQ(HandleMenuCommand(27, 1, 0), 0);
    g_inputKeys = kInRight;
    g_buttons.pointedId = 0;
    ASSERT_EQ(HandleBaseSceneInput(0), 0);
    EXPECT_EQ(g_listWindow.listMode, phase == 3 ? 0 : 1);
  }
}

}  // namespace
