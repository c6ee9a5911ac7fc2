// A roster row click: the detail page, and the tools edition's R and N keys.
#include <gtest/gtest.h>

#include <cstring>

#include "game/base/list_window.h"
#include "platform/keys.h"
#include "tests/base/widget_fixture.h"

namespace {

using widget_test::MakeUnit;

// Each test starts with the list window in roster mode, so ClickRosterRow acts on roster rows.
class RosterActionsTest : public widget_test::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    g_listWindow.listMode = LIST_ROSTER;
  }
  void TearDown() override {
    // Both keys are let go whatever the test pressed, so a key held in one test is not still down
    // in the next.
    platform.Release('R');
    platform.Release('N');
    WidgetTest::TearDown();
  }
};

// With no key held, clicking row 1 returns 0 and opens the detail page for that row (step 2, pick
// 1), and no message box appears.
TEST_F(RosterActionsTest, PlainClickOpensTheDetailPage) {
  MakeUnit(1, "H", 10, 0);
  MakeUnit(2, "B", 30);
  BuildUnitList(1, 0);
  EXPECT_EQ(ClickRosterRow(1), 0);
  EXPECT_EQ(g_listWindow.step, 2);
  EXPECT_EQ(g_listWindow.pick, 1);
  EXPECT_TRUE(platform.boxes.empty());
}

#if TOOLS_EDITION
// With R held, levels 95 and 90 each raise one question and 89 raises none, so the question starts
// at level 90. An Ok on 95 brings the level down to 80, while a Cancel on 90 leaves it as it was.
// Step stays 0 in every case, so the detail page never opens while R is down.
TEST_F(RosterActionsTest, RReleasesForceMaxOnlyWhenAsked) {
  struct Case {
    u8 level;
    plat::BoxAnswer answer;
    size_t boxes;
    u8 levelAfter;
  } cases[] = {
      {95, plat::BoxAnswer::Ok, 1, 80},
      {90, plat::BoxAnswer::Cancel, 1, 90},
      {89, plat::BoxAnswer::Ok, 0, 89},
  };
  // R stays held for all three cases; only the unit and the queued answer change from one case to
  // the next.
  platform.Press('R');
  for (const Case& c : cases) {
    // The boxes are cleared so that boxes.size counts only this case's questions, and exactly one
    // answer is queued for the one question a case may raise.
    platform.boxes.clear();
    platform.answers = {c.answer};
    MakeUnit(1, "HERO", 10, 0).level = c.level;
    BuildUnitList(1, 0);
    EXPECT_EQ(ClickRosterRow(0), 0);
    // The level is streamed as int because a u8 would print as a character.
    EXPECT_EQ(platform.boxes.size(), c.boxes) << int(c.level);
    EXPECT_EQ(g_units[1].level, c.levelAfter) << int(c.level);
    EXPECT_EQ(g_listWindow.step, 0);
  }
}

TEST_F(RosterActionsTest, TheNameInTheQuestionStopsAtTheEndOfItsField) {
  UnitRecord& u = MakeUnit(1, "", 10, 0);
  // The expected text holds exactly sizeof u.name letters A, so the name copied into the question
  // ends at the field's last byte.
  std::memset(u.name, 'A', sizeof u.name);  // no terminator, as a damaged trade could bring it
  u.hp = 'Z';
  // Level 99 is at or above the threshold of 90 found above, so the R click asks its question.
  u.level = 99;
  BuildUnitList(1, 0);
  platform.Press('R');
  platform.answers = {plat::BoxAnswer::Cancel};
  ClickRosterRow(0);
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].text, "[ " + std::string(sizeof u.name, 'A') + " ] の FORCE MAX を外しますか？");
  EXPECT_EQ(platform.boxes[0].type, 0x42);
}

// The first N click, answered with Cancel, returns 0 after one question naming row 1's unit. The
// second, answered with Ok, returns 1 and leaves step at 0, so no detail page is opened.
TEST_F(RosterActionsTest, NAsksAndHandsOverToRenaming) {
  MakeUnit(1, "HERO", 10, 0);
  MakeUnit(2, "BOB", 5);
  BuildUnitList(1, 0);
  platform.Press('N');
  platform.answers = {plat::BoxAnswer::Cancel};
  EXPECT_EQ(ClickRosterRow(1), 0);
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].text, "[ BOB ] の名前を変更しますか？");
  platform.answers = {plat::BoxAnswer::Ok};
  EXPECT_EQ(ClickRosterRow(1), 1);
  EXPECT_EQ(g_listWindow.step, 0);
}
#endif

}  // namespace
