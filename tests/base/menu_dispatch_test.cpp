// The command dispatcher: each command of the three menus opens its list (frame, page, rows) or
// acts; paging; the ranking's own place; the row dispatch outside a list.
#include <gtest/gtest.h>

#include "game/base/list_modes.h"
#include "game/base/list_window.h"
#include "game/base/menu_bar.h"
#include "game/state/armoury.h"
#include "tests/base/base_fixture.h"

namespace {

using base_test::BaseTest;

using MenuDispatchTest = BaseTest;

TEST_F(MenuDispatchTest, EachMenuHasItsCommands) {
  const std::vector<u16> menus[3] = {{27, 28, 29, 30, 31, 32, 33, 42}, {27, 36, 34, 35, 32, 42}, {27, 41, 37}};
  for (u8 phase = 1; phase <= 3; ++phase) {
    SCOPED_TRACE(phase);
    OpenMenu(phase);
    std::vector<u16> found;
    for (const ButtonNode* b = g_buttons.head; b; b = b->next) {
      if (b->id >= 27 && b->id <= 42) {
        found.push_back(b->id);
        // The slide ends with every command at the left edge, one under the other.
        EXPECT_EQ(b->x, 0);
        EXPECT_EQ(b->y, 54 + 29 * static_cast<int>(found.size() - 1));
      }
    }
    EXPECT_EQ(found, menus[phase - 1]);
    EXPECT_EQ(g_listWindow.menu, phase);
    EXPECT_NE(g_buttons.Find(19), nullptr);
    ASSERT_NE(g_buttons.Find(20), nullptr);
    EXPECT_EQ(g_buttons.Find(20)->x, 640 - 74);
  }
}

struct ListCase {
  const char* what;
  u8 phase;
  u16 command;
  int weapons;
  u8 mode;      // the list mode afterwards
  u32 title;    // the list frame drawn by the dispatcher itself (0: drawn by the unit list)
  u8 pageFlag;
  int rows;     // -1: as many as the list's own count says
};

const ListCase kListCases[] = {
    {"hire", 1, 28, 5, 2, 4, 0, -1},
    {"shop", 1, 30, 5, 4, 5, 0, -1},
    {"sell", 1, 31, 5, 5, 5, 1, 5},
    {"exchange: the armoury first", 1, 32, 5, 6, 6, 1, 5},
    {"crest training: the six crests", 1, 33, 5, 7, 7, 0, 6},
    {"ranking: the twelve places", 3, 37, 5, 11, 10, 0, 12},
    {"roster", 2, 27, 5, 1, 0, 0, -1},
    {"dismiss", 1, 29, 5, 3, 0, 0, -1},
    {"team", 2, 34, 5, 8, 0, 0, -1},
    {"formation", 2, 35, 5, 9, 0, 0, -1},
};

TEST_F(MenuDispatchTest, EachCommandOpensItsList) {
  for (const ListCase& c : kListCases) {
    SCOPED_TRACE(c.what);
    OpenMenu(c.phase);
    FillArmoury(c.weapons);
    g_listWindow.listTitle = 0;
    ASSERT_EQ(HandleMenuCommand(c.command, 0, 0), 0);
    EXPECT_EQ(g_listWindow.listMode, c.mode);
    EXPECT_EQ(g_listWindow.step, 0);
    if (c.title != 0) {
      EXPECT_EQ(g_listWindow.listTitle, c.title);
      EXPECT_EQ(g_listWindow.pageFlag, c.pageFlag);
    }
    int rows = c.rows;
    if (rows < 0) {
      if (c.mode == 2) rows = CountRecruits();
      else if (c.mode == 4) rows = CountShopWeapons();
      else rows = RowButtons();  // the unit lists count their own rows
    }
    EXPECT_EQ(RowButtons(), std::min(rows, 12));
    // The open command is marked and cannot be clicked again; the others can.
    EXPECT_EQ(CommandState(c.mode), kButtonDisabled);
    EXPECT_EQ(CommandState(1) == kButtonDisabled, c.mode == 1);
  }
}

TEST_F(MenuDispatchTest, ExchangeWithAnEmptyArmouryGoesStraightToTheUnits) {
  OpenMenu(2);
  FillArmoury(0);
  std::memset(&g_armoury[0], 0x5A, sizeof g_armoury[0]);
  g_armoury[0].name[0] = 0;
  ASSERT_EQ(HandleMenuCommand(32, 1, 0), 0);
  EXPECT_EQ(g_listWindow.listMode, 6);
  EXPECT_EQ(g_listWindow.step, 1);
  EXPECT_EQ(g_listWindow.pick, 0);
  EXPECT_EQ(g_listWindow.columnSet, 2);
  const WeaponRecord empty{};
  EXPECT_EQ(std::memcmp(&g_armoury[0], &empty, sizeof empty), 0);
  // A column tab keeps the step; another command starts again at the first list.
  ASSERT_EQ(HandleMenuCommand(22, 1, 0), 0);
  EXPECT_EQ(g_listWindow.step, 1);
  EXPECT_EQ(g_listWindow.columnSet, 1);
  ASSERT_EQ(HandleMenuCommand(27, 1, 0), 0);
  EXPECT_EQ(g_listWindow.step, 0);
}

TEST_F(MenuDispatchTest, PagesOfTheSellList) {
  OpenMenu(1);
  FillArmoury(30);
  ASSERT_EQ(HandleMenuCommand(31, 1, 0), 0);
  EXPECT_EQ(RowButtons(), 12);
  EXPECT_EQ(g_buttons.Find(24), nullptr);
  EXPECT_NE(g_buttons.Find(25), nullptr);
  ASSERT_EQ(HandleMenuCommand(25, 1, 0), 0);
  EXPECT_EQ(g_listWindow.page, 1);
  EXPECT_NE(g_buttons.Find(24), nullptr);
  EXPECT_NE(g_buttons.Find(25), nullptr);
  ASSERT_EQ(HandleMenuCommand(25, 1, 0), 0);
  EXPECT_EQ(g_listWindow.page, 2);
  EXPECT_EQ(RowButtons(), 6);
  EXPECT_EQ(g_buttons.Find(25), nullptr);
  // The page button is not marked as chosen; the sell command is.
  EXPECT_EQ(g_buttons.Find(24)->state, kButtonNormal);
  EXPECT_EQ(CommandState(5), kButtonDisabled);
  // The list shrinks below the page shown: the last page is shown.
  FillArmoury(13);
  ASSERT_EQ(HandleMenuCommand(31, 1, 5), 0);
  EXPECT_EQ(g_listWindow.page, 1);
  EXPECT_EQ(RowButtons(), 1);
  FillArmoury(0);
  ASSERT_EQ(HandleMenuCommand(31, 1, 1), 0);
  EXPECT_EQ(g_listWindow.page, 0);
  EXPECT_EQ(RowButtons(), 0);
  EXPECT_EQ(g_buttons.Find(24), nullptr);
}

TEST_F(MenuDispatchTest, TheRankingListDisablesThePlayersOwnPlace) {
  OpenMenu(3);
  g_progress.rankingPlace = 4;
  ASSERT_EQ(HandleMenuCommand(37, 1, 0), 0);
  for (u16 id = 43; id <= 54; ++id) {
    ASSERT_NE(g_buttons.Find(id), nullptr);
    EXPECT_EQ(g_buttons.Find(id)->state, id == 47 ? kButtonDisabled : kButtonNormal) << id;
    EXPECT_EQ(g_buttons.Find(id)->x, 98);
    EXPECT_EQ(g_buttons.Find(id)->y, 87 + 23 * (id - 43));
  }
}

TEST_F(MenuDispatchTest, TheCaveClosesTheListWhenNotEntered) {
  OpenMenu(3);
  ASSERT_EQ(HandleMenuCommand(37, 1, 0), 0);
  ASSERT_EQ(HandleMenuCommand(41, 1, 0), 0);
  EXPECT_EQ(g_listWindow.listMode, 0);
  EXPECT_EQ(RowButtons(), 0);
}

TEST_F(MenuDispatchTest, RowsOutsideAListDoNothing) {
  OpenMenu(1);
  EXPECT_EQ(DispatchListRowAction(0), 0);
  EXPECT_EQ(HandleMenuCommand(43, 0, 0), 0);
  EXPECT_EQ(g_listWindow.listMode, 0);
}

}  // namespace
