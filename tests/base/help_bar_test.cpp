// The context help bar, the map place, and the blocking help page.
#include "game/base/help_widgets.h"

#include <gtest/gtest.h>

#include "engine/buttons.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/window_main.h"
#include "game/base/list_window.h"
#include "game/base/text_widgets.h"
#include "platform/keys.h"
#include "tests/base/widget_fixture.h"

namespace {

using widget_test::MakeUnit;

// Help picture n is one pixel of colour n: drawn bottom-aligned, it shows at (0, 479).
void LoadHelpMarkers() { widget_test::LoadMarkers(g_helpImage, 110, 0, 256); }

// Loads one-pixel help and scene markers so that a test can read which picture was drawn; TearDown
// clears the buttons and the pointed id so that no test inherits them.
class HelpBarTest : public widget_test::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    LoadHelpMarkers();
    widget_test::LoadSceneMarkers();
    g_buttons.pointedId = 0;
  }
  void TearDown() override {
    g_buttons.Clear();
    g_buttons.pointedId = 0;
    WidgetTest::TearDown();
  }
  // A help picture's pixel lands at (0, 479), so kBackground at that point means no help picture
  // was drawn.
  int HelpShown() const { return Pixel(0, 479); }
  void Point(i32 x, i32 y) {
    g_mouseX = x;
    g_mouseY = y;
  }
};

// Buttons 25 and 26 share picture 6, and button 5 has no picture, so the background stays.
TEST_F(HelpBarTest, ButtonsShowTheirPictures) {
  struct Case {
    u16 button;
    int picture;  // 255: none
  } cases[] = {{19, 0}, {25, 6}, {26, 6}, {27, 7}, {42, 22}, {5, 255}};
  Point(300, 300);
  for (const Case& c : cases) {
    // The screen is refilled before each case, so a picture from the previous case cannot be read
    // again.
    screen.Fill(widget_test::kBackground);
    g_buttons.pointedId = c.button;
    DrawHelpBar(g_screen, 0);
    EXPECT_EQ(HelpShown(), c.picture) << c.button;
  }
}

// The indicator at (230, 22) is drawn only while blinkPhase matches the phase; in phase 3 it stays
// blank, yet help picture 55 shows both times.
TEST_F(HelpBarTest, PhaseIndicatorBlinksOnlyWhileItCanEndThePhase) {
  Point(300, 30);
  g_listWindow.blinkPhase = 2;
  g_progress.phase = 2;
  DrawHelpBar(g_screen, 0);
  EXPECT_EQ(HelpShown(), 55);
  EXPECT_EQ(Pixel(230, 22), 124);
  EXPECT_EQ(Pixel(229, 21), 188);
  screen.Fill(widget_test::kBackground);
  g_progress.phase = 3;
  DrawHelpBar(g_screen, 0);
  EXPECT_EQ(HelpShown(), 55);
  EXPECT_EQ(Pixel(230, 22), widget_test::kBackground);
}

// State 2 draws no help at all, even with button 27 pointed at. While a help page is showing, the
// picture is left out but the page tab still reads "Page.2" for page 1.
TEST_F(HelpBarTest, NothingInStateTwoAndOnlyThePageLabelWhileAHelpPageWaits) {
  g_buttons.pointedId = 27;
  g_listWindow.pageFlag = 1;
  g_listWindow.page = 1;
  DrawHelpBar(g_screen, 2);
  EXPECT_EQ(HelpShown(), widget_test::kBackground);
  EXPECT_EQ(widget_test::ReadLine(g_screen, 42, 540), "");
  g_listWindow.helpShowing = 1;
  DrawHelpBar(g_screen, 0);
  EXPECT_EQ(HelpShown(), widget_test::kBackground);
  EXPECT_EQ(widget_test::ReadLine(g_screen, 42, 540), "Page.2") << "the open list's page tab keeps its label";
}

// A turn-1 offer shows kHelpFirstTurn; without offers the eighth command row, at y = 54 + 29 × 7,
// is marked instead.
TEST_F(HelpBarTest, FirstTurnWithoutOffersBlinksTheEndOfPhaseEntry) {
  Point(300, 300);
  g_progress.turn = 1;
  g_progress.phase = 1;
  g_recruits[0].name[0] = 'a';
  DrawHelpBar(g_screen, 0);
  EXPECT_EQ(HelpShown(), kHelpFirstTurn);
  screen.Fill(widget_test::kBackground);
  g_recruits[0].name[0] = 0;
  g_framesRun = 4;  // blink step 2
  DrawHelpBar(g_screen, 0);
  EXPECT_EQ(HelpShown(), widget_test::kBackground);
  EXPECT_EQ(Pixel(0, 53 + 29 * 7), 188);
  EXPECT_EQ(Pixel(1, 54 + 29 * 7), 124);
}

// Point (520, 130) is map place 4 only in phase 3 with no list open; place 4 shows picture 21, and
// (10, 10) shows 42.
TEST_F(HelpBarTest, CavePlaceInPhaseThree) {
  Point(520, 130);
  g_progress.phase = 3;
  EXPECT_EQ(HitTestMapPlace(0), 4);
  DrawHelpBar(g_screen, 0);
  EXPECT_EQ(HelpShown(), 21);
  g_progress.phase = 2;
  EXPECT_EQ(HitTestMapPlace(0), 0);
  g_progress.phase = 3;
  g_listWindow.listMode = LIST_ROSTER;
  EXPECT_EQ(HitTestMapPlace(0), 0);
  Point(10, 10);
  g_listWindow.listMode = LIST_NONE;
  screen.Fill(widget_test::kBackground);
  DrawHelpBar(g_screen, 0);
  EXPECT_EQ(HelpShown(), 42);
}

// A popup of the unit list on the first row, with the pointer at each case's place: its outline's
// corner at (boxX, boxY), its fill inside.
struct PopupCase {
  i32 mouseX, mouseY, boxX, boxY;
};

// One unit named B is listed and its first row is pointed at, so each popup case only moves the
// pointer.
class PopupTest : public HelpBarTest {
 protected:
  void SetUp() override {
    HelpBarTest::SetUp();
    MakeUnit(2, "B", 30);
    BuildUnitList(1, 0);
    g_listWindow.step = 1;
    g_buttons.pointedId = kFirstRowButton;
  }
  void ExpectBoxes(std::initializer_list<PopupCase> cases) {
    for (const PopupCase& c : cases) {
      screen.Fill(widget_test::kBackground);
      Point(c.mouseX, c.mouseY);
      DrawHelpBar(g_screen, 0);
      // Colour 127 marks the outline's corner and colour 82 marks the fill one pixel inside it.
      EXPECT_EQ(Pixel(c.boxX, c.boxY), 127) << c.mouseX << "," << c.mouseY;
      EXPECT_EQ(Pixel(c.boxX + 1, c.boxY + 1), 82) << c.mouseX << "," << c.mouseY;
    }
  }
};

// Near the bottom-right corner the box is pushed to x 185 and up by its height: 463 − 47 with an
// effect, and 463 − 24 without one.
TEST_F(PopupTest, ExchangePopupStaysOnTheScreen) {
  g_listWindow.listMode = LIST_EXCHANGE;
  g_listWindow.pick = 0;
  g_armoury[0].name[0] = 'w';
  g_armoury[0].effect = 3;
  ExpectBoxes({{630, 470, 185, 463 - 47}, {100, 100, 4, 158}, {300, 200, 80, 258}});
  EXPECT_EQ(HelpShown(), 36);
  g_armoury[0].effect = 0;  // without an effect the box is 24 high
  ExpectBoxes({{630, 470, 185, 463 - 24}});
}

// The crest being given floats 58 pixels below the pointer, so that it never covers the row pointed
// at; it keeps to the screen.
TEST_F(PopupTest, CrestPopupFollowsThePointer) {
  // The box sits 58 pixels below the pointer: y 121 gives 179 and y 98 gives 156. At (630, 470) it
  // is held at (185, 439), which is 463 − 24.
  g_listWindow.listMode = LIST_CREST_TRAINING;
  g_listWindow.pick = 1;
  ExpectBoxes({{300, 121, 80, 179}, {100, 98, 4, 156}, {630, 470, 185, 439}});
  EXPECT_EQ(Pixel(185 + 449, 439 + 23), 127) << "the box is 450 x 24";
}

// Ctrl swaps the short tooltip for the full one; the full tooltip replaces the help picture and
// moves the crest line from y 422 to y 443.
TEST_F(HelpBarTest, RosterRowShowsTheShortTooltipOrTheFullOneWithCtrl) {
  MakeUnit(2, "B", 30).crest = 4;
  BuildUnitList(1, 0);
  g_listWindow.listMode = LIST_ROSTER;
  g_buttons.Add(kFirstRowButton, 100, 87, &g_sceneImage, 0, kButtonNormal, 0);
  g_buttons.pointedId = kFirstRowButton;
  Point(200, 90);
  DrawHelpBar(g_screen, 0);
  EXPECT_EQ(Pixel(130, 422), kCrestIconFrame + 4);  // line 2 of the short tooltip
  EXPECT_EQ(HelpShown(), 23);
  screen.Fill(widget_test::kBackground);
  g_inputKeys = kInCtrl;
  DrawHelpBar(g_screen, 0);
  g_inputKeys = 0;
  EXPECT_EQ(Pixel(130, 443), kCrestIconFrame + 4);  // the full tooltip's crest line
  EXPECT_EQ(HelpShown(), widget_test::kBackground);
}

// TearDown removes the present hook and releases Esc, so a later test does not start with the key
// held.
class HelpPageTest : public HelpBarTest {
 protected:
  void SetUp() override {
    HelpBarTest::SetUp();
    ResetFrameTimer();
    ResetInput();
  }
  void TearDown() override {
    platform.onPresent = nullptr;
    platform.Release(plat::kKeyEsc);
    HelpBarTest::TearDown();
  }
};

// Esc is held from the start, yet the page ignores it for seven frames and closes on the eighth
// present, then clears helpShowing.
TEST_F(HelpPageTest, KeysCloseItOnlyAfterSevenFrames) {
  platform.Press(plat::kKeyEsc);
  const int before = platform.presents;
  EXPECT_EQ(ShowHelpPicture(g_helpImage, 35, nullptr, nullptr), 0);
  EXPECT_EQ(platform.presents - before, 8);  // seven frames and the closing one
  EXPECT_EQ(g_listWindow.helpShowing, 0);
}

TEST_F(HelpPageTest, ALeftClickClosesItAtOnce) {
  const int before = platform.presents;
  // The hook clicks once and then removes itself, so only one click reaches the page.
  platform.onPresent = [this] {
    platform.Click(300, 300);
    platform.onPresent = nullptr;
  };
  EXPECT_EQ(ShowHelpPicture(g_helpImage, 35, nullptr, nullptr), 0);
  EXPECT_LE(platform.presents - before, 3);
}

}  // namespace
