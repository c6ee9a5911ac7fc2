// The crest-training list's rows with their recipes, and the map-ability icons.
#include <gtest/gtest.h>

#include "game/base/help_widgets.h"
#include "game/base/list_window.h"
#include "game/base/text_widgets.h"
#include "game/state/dungeon_records.h"
#include "tests/base/widget_fixture.h"

namespace {

// Widget tests with the list in crest-training mode; view flags set by a test are cleared at
// teardown.
class CrestRowsTest : public widget_test::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    g_listWindow.listMode = LIST_CREST_TRAINING;
  }
  void TearDown() override {
    g_dungeonState.viewFlags = 0;
    WidgetTest::TearDown();
  }
};

TEST_F(CrestRowsTest, SixCrestsWithTheirPrice) {
  g_progress.gold = 100;
  DrawCrestTrainingRows(g_screen);
  // With 100 gold the price 150 is drawn with every digit in variant 2; rows start at y 87 and are
  // 23 pixels apart, six rows with nothing on the seventh.
  EXPECT_EQ(Line(87, 540, 639), "150");
  EXPECT_EQ(widget_test::ReadVariants(g_screen, 87, 540, 639), "222");
  EXPECT_EQ(Line(87 + 23 * 5, 540, 639), "150");
  EXPECT_EQ(Line(87 + 23 * 6, 0, 639), "");
  // With the function-key labels beside the rows the prices move 8 pixels left.
  screen.Fill(widget_test::kBackground);
  g_listWindow.keyboardPosition = 0;
  DrawCrestTrainingRows(g_screen);
  EXPECT_EQ(Line(87, 540, 591), "150");
  EXPECT_EQ(Line(87, 592, 639), "");
}

TEST_F(CrestRowsTest, RecipesOfTheCrestsFusedOn) {
  widget_test::LoadSceneMarkers();
  DrawCrestTrainingRows(g_screen);
  // Each row's icon is kCrestIconFrame plus the crest number, from 1 on the first row to 6 on the
  // sixth.
  EXPECT_EQ(Pixel(99, 87), kCrestIconFrame + 1);
  EXPECT_EQ(Pixel(99, 87 + 23 * 5), kCrestIconFrame + 6);
  EXPECT_EQ(Pixel(97, 228), widget_test::kBackground);  // no recipe found yet

  g_progress.crestRecipes = 0x1446;  // crests 1, 2, 6, 10 and 12
  DrawCrestTrainingRows(g_screen);
  // Once a recipe is known, pixel (97, 228) shows 245.
  EXPECT_EQ(Pixel(97, 228), 245);
  // The recipe line at y 260 shows crests 1, 10 and 12 at x 188, 316 and 444; the line at 285
  // shows only crest 2; nothing is at 310.
  EXPECT_EQ(Pixel(188, 260), kCrestIconFrame + 1);
  EXPECT_EQ(Pixel(316, 260), kCrestIconFrame + 10);
  EXPECT_EQ(Pixel(444, 260), kCrestIconFrame + 12);
  EXPECT_EQ(Pixel(188, 285), kCrestIconFrame + 2);
  EXPECT_EQ(Pixel(316, 285), widget_test::kBackground);
  EXPECT_EQ(Pixel(188, 310), widget_test::kBackground);
}

TEST_F(CrestRowsTest, StepOneListsUnits) {
  widget_test::MakeUnit(2, "A", 10, 2);
  // Fills the sorted list of units that step 1 shows.
  BuildUnitList(1, 0);
  widget_test::LoadSceneMarkers();
  g_listWindow.step = 1;
  DrawCrestTrainingRows(g_screen);
  EXPECT_EQ(Pixel(120, 87), 48);  // class 2's icon on the first row
  // On step 1 the crest icon no longer sits at x 99.
  EXPECT_EQ(Pixel(99, 87), widget_test::kBackground);
}

TEST_F(CrestRowsTest, MapAbilityIconsInTheirOrder) {
  widget_test::LoadSceneMarkers();
  // With no view flags, icon 225 shows at x 128 and "--" fills 340..400.
  DrawMapAbilityLine(g_screen, 3);
  EXPECT_EQ(Pixel(128, 441), 225);
  EXPECT_EQ(Line(444, 340, 400), "--");
  screen.Fill(widget_test::kBackground);
  // These three flags put icons 227 and 229 at x 342 and 402 and remove the dashes.
  g_dungeonState.viewFlags = VIEW_TREASURE | VIEW_ENEMY_FORCE | VIEW_STAGE_CLEARED;
  DrawMapAbilityLine(g_screen, 3);
  EXPECT_EQ(Pixel(342, 441), 227);
  EXPECT_EQ(Pixel(402, 441), 229);
  EXPECT_EQ(Line(444, 340, 400), "");
  screen.Fill(widget_test::kBackground);
  // While help shows, nothing is drawn at x 128.
  g_listWindow.helpShowing = 1;
  DrawMapAbilityLine(g_screen, 3);
  EXPECT_EQ(Pixel(128, 441), widget_test::kBackground);
}

}  // namespace
