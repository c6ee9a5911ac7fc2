// Game I's base: its menus with the three dungeons, the map places, the commands locked in the
// first turns with their marks, the turn pictures, the start floors and the records' dungeon blocks.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input.h"
#include "game/base/help_widgets.h"
#include "game/base/list_modes.h"
#include "game/base/records_screen.h"
#include "game/base/town_game1.h"
#include "game/dungeon/floor_tables.h"
#include "tests/game1/town_fixture.h"

namespace {

using town_test::kHelpColour;
using TownMenuTest = town_test::TownTest;

// Walks the button list from its head and keeps ids 27 to 42 in list order, skipping every other
// button. A comparison therefore checks both which commands exist and the order they were added.
std::vector<u16> CommandButtons() {
  std::vector<u16> found;
  for (const ButtonNode* b = g_buttons.head; b; b = b->next) {
    if (b->id >= 27 && b->id <= 42) found.push_back(b->id);
  }
  return found;
}

// menus[phase - 1] is the expected command row for phases 1 to 3. Turn 20 lies past every lock the
// lock test below shows; the last of those ends at turn 9.
TEST_F(TownMenuTest, TheFreePhaseOffersTheThreeDungeonsAndNoCave) {
  const std::vector<u16> menus[3] = {{27, 28, 29, 30, 31, 32, 33, 42}, {27, 36, 34, 35, 32, 42}, {27, 38, 39, 40, 37}};
  for (u8 phase = 1; phase <= 3; ++phase) {
    SCOPED_TRACE(phase);
    OpenMenu(phase, 20);
    EXPECT_EQ(CommandButtons(), menus[phase - 1]);
  }
}

// With Up held in phase 3, the first translation gives dungeon 2's command at keyboard position 3,
// and a second moves on to dungeon 1. The keys are cleared so they don't carry into later tests.
TEST_F(TownMenuTest, UpOnTheFirstFreeCommandChoosesTheThirdDungeon) {
  OpenMenu(3, 20);
  g_numpadKeys = kNumpadUp;
  EXPECT_EQ(TranslateMenuKey(), LIST_DUNGEON_2 + 26);
  EXPECT_EQ(g_listWindow.keyboardPosition, 3);
  EXPECT_EQ(TranslateMenuKey(), LIST_DUNGEON_1 + 26);
  g_numpadKeys = 0;
}

// HitTestMapPlace reads the mouse position, the phase and the list mode from globals, and returns
// a place number or 0. Nearby points such as (424, 226) giving 1 and (425, 200) giving 0 pin each
// place's edge.
TEST_F(TownMenuTest, TheMapPlacesLeadToTheirDungeons) {
  struct Case {
    i32 x, y;
    u8 phase;
    u8 listMode;
    i32 place;
  };
  const Case cases[] = {
      {353, 189, 3, LIST_NONE, 1}, {424, 226, 3, LIST_NONE, 1}, {425, 200, 3, LIST_NONE, 0},
      {443, 153, 3, LIST_NONE, 2}, {514, 190, 3, LIST_NONE, 2}, {182, 261, 3, LIST_NONE, 3},
      {253, 298, 3, LIST_NONE, 3}, {220, 299, 3, LIST_NONE, 0},
      // Game II's cave place is only open country here.
      {540, 140, 3, LIST_NONE, 0},
      // Only in the free phase, and only while no list covers the map.
      {360, 200, 1, LIST_NONE, 0}, {360, 200, 3, LIST_RANKING, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    g_progress.phase = c.phase;
    g_listWindow.listMode = c.listMode;
    g_mouseX = c.x;
    g_mouseY = c.y;
    EXPECT_EQ(HitTestMapPlace(0), c.place);
  }
}

// The cases bracket each lock by its last locked turn and first open one. Shop is locked at turn 2
// and open at 3, sell likewise, crest training at 4 and 5, ranking in phase 3 at 9 and 10.
TEST_F(TownMenuTest, CommandsStayLockedInTheFirstTurns) {
  struct Case {
    u8 mode, phase;
    u16 turn;
    bool locked;
  };
  const Case cases[] = {
      {LIST_SHOP, 1, 1, true},  {LIST_SHOP, 1, 2, true},   {LIST_SHOP, 1, 3, false},
      {LIST_SELL, 1, 2, true},  {LIST_SELL, 1, 3, false},  {LIST_CREST_TRAINING, 1, 4, true},
      {LIST_CREST_TRAINING, 1, 5, false}, {LIST_RANKING, 3, 9, true}, {LIST_RANKING, 3, 10, false},
      {LIST_HIRE, 1, 1, false}, {LIST_DUNGEON_0, 3, 1, false}, {LIST_EXCHANGE, 1, 1, false},
      {LIST_EXCHANGE, 2, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.mode} << " turn " << c.turn);
    EXPECT_EQ(IsListModeLocked(c.mode, c.phase, c.turn), c.locked);
  }
}

// A command id is its list mode + 26. A refused command must open exactly one message window,
// showing picture 20, and leave no list and no first-row button. An allowed one opens its list
// with no message at all.
TEST_F(TownMenuTest, ALockedCommandShowsMessageTwentyAndNoList) {
  struct Case {
    u8 phase;
    u16 turn;
    u16 command;
    bool refused;
  };
  const Case cases[] = {{1, 2, LIST_SHOP + 26, true},   {1, 3, LIST_SHOP + 26, false},
                        {1, 2, LIST_SELL + 26, true},   {1, 4, LIST_CREST_TRAINING + 26, true},
                        {1, 5, LIST_CREST_TRAINING + 26, false}, {3, 9, LIST_RANKING + 26, true},
                        {3, 10, LIST_RANKING + 26, false}};
  // asked and wasOpen are reset for each case, so each case sees only its own message windows.
  AnswerEverything();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << " turn " << c.turn);
    OpenMenu(c.phase, c.turn);
    asked.clear();
    wasOpen = false;
    ASSERT_EQ(HandleMenuCommand(c.command, 1, 0), 0);
    if (c.refused) {
      EXPECT_EQ(asked, std::vector<u16>{20});
      EXPECT_EQ(g_listWindow.listMode, LIST_NONE);
      EXPECT_EQ(g_buttons.Find(kFirstRowButton), nullptr);
    } else {
      EXPECT_TRUE(asked.empty());
      EXPECT_EQ(g_listWindow.listMode, c.command - 26);
    }
  }
}

// Entry p of the menu row is tested at y = 54 + 29p. kMarkColour works out to 32 + 2 = 34.
TEST_F(TownMenuTest, TheMenuBarMarksTheLockedEntries) {
  struct Case {
    u8 phase;
    u16 turn;
    std::vector<int> marked;  // positions in the menu row
  };
  const Case cases[] = {{1, 1, {3, 4, 6}}, {1, 3, {6}}, {1, 5, {}}, {3, 9, {4}}, {3, 10, {}}, {2, 1, {}}};
  // The test sheet fills frame n with colour 32 + n: the mark is frame 202.
  constexpr u8 kMarkColour = 32 + 202 % 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << int{c.phase} << " turn " << c.turn);
    OpenMenu(c.phase, c.turn);
    std::memset(g_screen.bits, 0, 640 * 480);
    DrawMenuBar(g_screen, 0);
    for (int p = 0; p < 8; ++p) {
      const bool marked = std::find(c.marked.begin(), c.marked.end(), p) != c.marked.end();
      // The shadow fills every other pixel, so one of two neighbouring columns, 50 or 51, is
      // always shaded under a locked entry.
      EXPECT_EQ(Pixel(2, 54 + 29 * p) == kMarkColour, marked) << "mark of position " << p;
      // The shadow under a locked entry: every other pixel in colour 41.
      const bool shaded = Pixel(50, 60 + 29 * p) == 41 || Pixel(51, 60 + 29 * p) == 41;
      EXPECT_EQ(shaded, marked) << "shadow of position " << p;
    }
    // While the menu slides in, nothing is marked.
    std::memset(g_screen.bits, 0, 640 * 480);
    // With the second argument 1, the menu is drawn while it slides in, and no position may show
    // the mark.
    DrawMenuBar(g_screen, 1);
    for (int p = 0; p < 8; ++p) EXPECT_NE(Pixel(2, 54 + 29 * p), kMarkColour);
  }
}

// The tab starts at 28 in every case, so an unchanged 28 means no tab switch. Turns 3 and 5 switch
// to the shop and crest training, as does turn 15; turn 10 shows picture 50 and leaves the tab as
// it was.
TEST_F(TownMenuTest, TurnPicturesAnnounceTheOpenedCommands) {
  struct Case {
    u16 turn;
    int picture;  // -1 none
    u16 tab;      // the tab afterwards, from 28
  };
  const Case cases[] = {{2, -1, 28},  {3, 46, LIST_SHOP + 26}, {4, -1, 28}, {5, 47, LIST_CREST_TRAINING + 26},
                        {10, 50, 28}, {15, 48, LIST_CREST_TRAINING + 26}, {16, -1, 28}};
  AnswerEverything();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    helpColours.clear();
    u16 tab = 28;
    ASSERT_EQ(ShowTurnEventPicture(c.turn, &tab), 0);
    EXPECT_EQ(tab, c.tab);
    EXPECT_EQ(helpColours, c.picture < 0 ? std::vector<int>{} : std::vector<int>{kHelpColour + c.picture});
  }
}

// Until all three dungeons are cleared, a cleared dungeon offers its last floor + 1 and the others
// offer deepest + 1, so 5 gives 6. Once all three are cleared, deepest 20 gives 17, 16 and 18, and
// deepest 9 gives 10 each.
TEST_F(TownMenuTest, StartFloorsGrowOnceAllDungeonsAreCleared) {
  struct Case {
    u8 states[3];
    u8 deepest;
    i32 expected[3];  // -1: the dungeon's last floor + 1
  };
  const Case cases[] = {
      {{0, 1, 0}, 5, {6, 6, 6}},
      {{2, 0, 0}, 5, {-1, 6, 6}},
      {{2, 2, 1}, 20, {-1, -1, 21}},
      {{2, 2, 2}, 20, {17, 16, 18}},
      {{2, 2, 2}, 9, {10, 10, 10}},
  };
  for (const Case& c : cases) {
    for (int d = 0; d < 3; ++d) {
      g_progress.areaState[d] = c.states[d];
      g_areaProgress[d].deepestOpened = c.deepest;
    }
    // AreAllDungeonsCleared must return 1 only when all three states are 2; {2, 2, 1} must give 0.
    EXPECT_EQ(AreAllDungeonsCleared(), c.states[0] == 2 && c.states[1] == 2 && c.states[2] == 2 ? 1 : 0);
    for (int d = 0; d < 3; ++d) {
      SCOPED_TRACE(d);
      EXPECT_EQ(CountStartFloors(d), c.expected[d] < 0 ? g_lastFloor[d] + 1 : c.expected[d]);
    }
  }
  // The cave dungeon always offers exactly one start floor.
  EXPECT_EQ(CountStartFloors(kCaveDungeon), 1);
}

// With 2 visits and 3 clears the share comes out at 150, above 100, and both counts come back
// through a and b.
TEST_F(TownMenuTest, TheExploredShareIsNotCutAtAHundred) {
  g_areaProgress[1] = AreaProgressRecord{};
  g_areaProgress[1].visits[0] = 2;
  g_areaProgress[1].clears[0] = 3;
  i32 a = 0, b = 0;
  EXPECT_EQ(GetExploredPercent(1, &a, &b), 150);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
}

TEST_F(TownMenuTest, AClearedDungeonsBlockShowsItsBossLine) {
  // The test sheet fills frame n with colour 32 + n % 200.
  for (int d = 0; d < 3; ++d) {
    SCOPED_TRACE(d);
    // Each dungeon's block is drawn at its own origin: (100, 200), (363, 200) and (100, 263).
    const i32 x = d == 1 ? 363 : 100, y = d == 2 ? 263 : 200;
    for (const u8 state : {u8{1}, u8{2}}) {
      g_progress.areaState[d] = state;
      std::memset(g_screen.bits, 0, 640 * 480);
      DrawDungeonRecordLine(g_screen, x, y, d);
      const bool cleared = state == 2;
      // Frames 244, 239 and 240 + d give colours 76, 71 and 72 + d. All three must appear only
      // when the state is 2.
      EXPECT_EQ(Pixel(x, y - 20) == 32 + 244 % 200, cleared);         // the crown
      EXPECT_EQ(Pixel(x + 14, y + 19) == 32 + 239 % 200, cleared);    // the boss line
      EXPECT_EQ(Pixel(x + 129, y + 19) == 32 + (240 + d) % 200, cleared);  // the boss's stamp
    }
  }
}

}  // namespace
