// The base's keys: function keys choose rows, arrows and the wheel turn pages and walk the menu
// bar, Space and Enter step through the column tabs.
#include <gtest/gtest.h>

#include "game/base/menu_bar.h"
#include "tests/base/base_fixture.h"

namespace {

using base_test::BaseTest;

// Bit masks for g_numpadKeys; the name entry tests below use the same 1u << 4 and 1u << 6 for left
// and right.
constexpr u16 kUp = 1u << 8, kDown = 1u << 2, kLeft = 1u << 4, kRight = 1u << 6;

// One row of input state and its expected outcome: expected is the button id TranslateMenuKey
// returns, 0 when it returns none, and storedPosition is what keyboardPosition must hold
// afterwards, with 255 meaning no position.
struct KeyCase {
  const char* what;
  u8 menu;
  u8 listMode;
  u8 keyboardPosition;
  u16 numpad;
  u16 keys;
  i32 wheel;
  bool pageButtons;  // 24 and 25 exist
  bool tabs;         // 21..23 exist
  u16 expected;
  u8 storedPosition;
};

// A worked row: menu 1 with no list open and keyboardPosition 4 moves down to position 5 and
// yields 32. With listMode 4 open, the open list decides instead: stored 4 and id 31. The
// end-of-phase id 42 is stored as 7 in phase 1 but as 5 in phase 2.
const KeyCase kKeyCases[] = {
    {"down from the open roster", 1, 1, 255, kDown, 0, 0, false, false, 28, 1},
    {"down from the last command wraps", 1, 16, 255, kDown, 0, 0, false, false, 27, 0},
    {"up from the first command: end of phase", 1, 1, 255, kUp, 0, 0, false, false, 42, 7},
    {"up in phase 2 from the roster: end of phase", 2, 1, 255, kUp, 0, 0, false, false, 42, 5},
    {"up in phase 3 from the roster: its last command", 3, 1, 255, kUp, 0, 0, false, false, 37, 2},
    {"down in phase 3 from the ranking wraps", 3, 11, 255, kDown, 0, 0, false, false, 27, 0},
    {"the stored position counts with no list open", 1, 0, 4, kDown, 0, 0, false, false, 32, 5},
    {"the open list wins over the stored position", 1, 4, 6, kDown, 0, 0, false, false, 31, 4},
    {"no position: down takes the first command", 2, 0, 255, kDown, 0, 0, false, false, 27, 0},
    {"a command not in the menu: down takes the first", 2, 2, 255, kDown, 0, 0, false, false, 27, 0},
    {"left pages back", 1, 1, 255, kLeft, 0, 0, true, false, 24, 255},
    {"right pages forward", 1, 1, 255, kRight, 0, 0, true, false, 25, 255},
    {"the wheel up pages back", 1, 1, 255, 0, 0, 2, true, false, 24, 255},
    {"the wheel down pages forward", 1, 1, 255, 0, 0, -1, true, false, 25, 255},
    {"left without page buttons does nothing", 1, 1, 255, kLeft, 0, 0, false, false, 0, 255},
    {"space steps to the next tab", 1, 1, 255, 0, kInSpace, 0, false, true, 22, 255},
    {"enter steps to the next tab", 1, 1, 255, 0, kInEnter, 0, false, true, 22, 255},
    {"space without tabs does nothing", 1, 1, 255, 0, kInSpace, 0, false, false, 0, 255},
    {"no menu: arrows do nothing", 0, 0, 255, kDown, 0, 0, false, false, 0, 255},
};

// Registers a normal button whose id is also its image frame. The rows need only the ids to exist:
// 24 and 25 for paging, 21 to 23 for tabs, and 43 upward for function-key rows.
class MenuKeysTest : public BaseTest {
 protected:
  void Add(u16 id) { g_buttons.Add(id, 0, 0, &g_sceneImage, id, kButtonNormal, 0); }
};

TEST_F(MenuKeysTest, TranslatesKeysByTheTable) {
  // Every row clears the buttons and the list window, so nothing from one row leaks into the next.
  // columnSet 0 is why a tab step expects 22.
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.what);
    g_buttons.Clear();
    ResetListWindowState();
    g_listWindow.menu = c.menu;
    g_listWindow.listMode = c.listMode;
    g_listWindow.keyboardPosition = c.keyboardPosition;
    g_listWindow.columnSet = 0;
    // The comma operator adds both buttons under the one condition.
    if (c.pageButtons) Add(24), Add(25);
    if (c.tabs) Add(21), Add(22), Add(23);
    g_numpadKeys = c.numpad;
    g_inputKeys = c.keys;
    g_mainWindow.wheelCount = c.wheel;
    EXPECT_EQ(TranslateMenuKey(), c.expected);
    EXPECT_EQ(g_listWindow.keyboardPosition, c.storedPosition);
    EXPECT_EQ(g_mainWindow.wheelCount, 0);  // a turned wheel is taken up
  }
}

// With columnSet 0, 1 and 2 the next tab is 22, 23 and 21, so the step from the last tab wraps to
// 21.
TEST_F(MenuKeysTest, TheColumnTabsGoRound) {
  for (u16 id : {21, 22, 23}) Add(id);
  g_inputKeys = kInSpace;
  const u16 next[3] = {22, 23, 21};
  for (u8 set = 0; set < 3; ++set) {
    g_listWindow.columnSet = set;
    EXPECT_EQ(TranslateMenuKey(), next[set]);
  }
}

// Bit k of functionKeys picks row button 43 + k when it exists. F5 asks for 47, which is absent,
// and gets 0; that refusal does not stop F2 at the same tick from returning 44. Tick 107 is within
// eight ticks of 100 and yields 0, while 108 yields 44 again.
TEST_F(MenuKeysTest, FunctionKeysChooseRowsAtMostEveryEightTicks) {
  for (u16 id = 43; id <= 46; ++id) Add(id);  // a page of four rows
  g_frameTicks = 100;
  g_mainWindow.functionKeys = 1u << 4;  // F5: no fifth row
  EXPECT_EQ(TranslateMenuKey(), 0);
  g_mainWindow.functionKeys = 1u << 1;  // F2
  EXPECT_EQ(TranslateMenuKey(), 44);
  g_frameTicks = 107;
  EXPECT_EQ(TranslateMenuKey(), 0);
  g_frameTicks = 108;
  EXPECT_EQ(TranslateMenuKey(), 44);
  g_frameTicks = 200;
  g_mainWindow.functionKeys = (1u << 1) | (1u << 2);  // two keys at once choose nothing
  EXPECT_EQ(TranslateMenuKey(), 0);
}

}  // namespace
