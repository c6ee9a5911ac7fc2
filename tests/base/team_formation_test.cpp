// The player's team and its formation grid: joining and leaving, the 12-member limit, placing by
// offsets and templates, moving members, and the automatic organisation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/base/formation_grid.h"
#include "game/base/list_modes.h"
#include "game/base/records_screen.h"
#include "tests/base/company_test_fixture.h"

namespace {

using company_test::CompanyTest;

TEST(FormationGrid, CellsOfOffsets) {
  struct Case {
    i32 fx, fy, cell;
  } cases[] = {{0, 0, 24}, {3, 3, 0}, {-3, -3, 48}, {1, 0, 23}, {0, -1, 31}, {4, 0, -1}, {0, -4, -1}, {-128, 127, -1}};
  for (const Case& c : cases) EXPECT_EQ(FormationCellOf(c.fx, c.fy), c.cell) << c.fx << "," << c.fy;
}

class TeamTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    Hire(20);
    ASSERT_EQ(g_teams[g_playerTeam].members[0], kHeroUnit);  // the new company's leader
  }
  static void Join(int first, int count) {
    for (int u = first; u < first + count; ++u) AddToTeam(g_playerTeam, u);
  }
  // The hero and three members on the formation screen; answers the member on the second row.
  static const UnitRecord* FormationOfFour() {
    Join(2, 3);
    g_listWindow.listMode = LIST_FORMATION;
    EXPECT_EQ(OpenFormation(), 4);
    return SortedListUnit(1);
  }
  static std::vector<int> GridValues() {
    std::vector<int> cells;
    for (int c = 0; c < kGridCells; ++c) {
      if (g_formationGrid[c] != 0) cells.push_back(c);
    }
    return cells;
  }
};

TEST_F(TeamTest, KeptOffsetsStayAndCollisionsAndStrayOffsetsFollowTheTemplate) {
  Join(2, 3);  // slots 1..3: a small team
  g_units[2].formX = 1;  // cell 23, its own
  g_units[3].formX = 1;  // cell 23 too: a collision
  g_units[4].formX = 9;  // outside the grid
  g_units[4].formY = -7;
  BuildFormationGrid(g_playerTeam, 0, g_formationGrid);
  // Slots are placed from the highest: unit 4 (slot 3) first takes small template 0's first cell
  // (17), unit 3 (slot 2) takes its own cell 23, unit 2 (slot 1) collides and takes the next free
  // marked cell (30; 24 is the leader's).
  EXPECT_EQ(g_formationGrid[24], 1);
  EXPECT_EQ(g_formationGrid[17], 4);
  EXPECT_EQ(g_formationGrid[23], 3);
  EXPECT_EQ(g_formationGrid[30], 2);
  EXPECT_EQ(g_units[4].formX, 0);
  EXPECT_EQ(g_units[4].formY, 1);
  EXPECT_EQ(g_units[2].formX, 1);
  EXPECT_EQ(g_units[2].formY, -1);
  EXPECT_EQ(GridValues(), (std::vector<int>{17, 23, 24, 30}));
}

TEST_F(TeamTest, TemplateCellsBySizeOfTeam) {
  struct Case {
    int members;  // besides the hero
    u32 formationTemplate;
    i32 firstCell;
  } cases[] = {
      {5, 0, 17}, {5, 1, 10}, {5, 3, 10},  // small templates: t mod 2
      {6, 0, 10}, {6, 1, 8},  {6, 4, 15}, {6, 11, 15},  // large: t mod 7
  };
  for (const Case& c : cases) {
    ClearTeamSlots(g_playerTeam, 1, 15);
    Join(2, c.members);
    u8 grid[kGridCells] = {};
    grid[kLeaderCell] = 1;
    EXPECT_EQ(PickTemplateCell(c.formationTemplate, grid), c.firstCell) << c.members << " " << c.formationTemplate;
  }
  // A full grid gives cell 0.
  u8 full[kGridCells];
  std::fill(full, full + kGridCells, 1);
  EXPECT_EQ(PickTemplateCell(0, full), 0);
}

TEST_F(TeamTest, TheThirteenthCannotJoinAndTheHeroCannotLeave) {
  g_listWindow.listMode = LIST_TEAM;
  Join(2, 11);
  ASSERT_EQ(CountTeamMembers(g_playerTeam), 12);
  BuildUnitList(kHeroUnit, 0);
  const UnitRecord* outsider = nullptr;
  i32 row = 0;
  for (; (outsider = SortedListUnit(row)) != nullptr && outsider->team != -1; ++row) {
  }
  ASSERT_NE(outsider, nullptr);
  // The outsider stands on the second page.
  ASSERT_EQ(row, 12);
  g_listWindow.page = 1;
  asked.clear();
  EXPECT_EQ(ToggleTeamMember(0), 0);
  EXPECT_EQ(CountTeamMembers(g_playerTeam), 12);
  EXPECT_EQ(outsider->team, -1);
  EXPECT_TRUE(asked.empty());

  g_listWindow.page = 0;
  EXPECT_EQ(SortedListUnit(0), &g_units[kHeroUnit]);
  EXPECT_EQ(ToggleTeamMember(0), 0);
  EXPECT_EQ(asked, std::vector<u16>{24});
  EXPECT_EQ(g_units[kHeroUnit].team, g_playerTeam);

  // A member leaves, and the outsider may join.
  EXPECT_EQ(ToggleTeamMember(1), 0);
  EXPECT_EQ(CountTeamMembers(g_playerTeam), 11);
  g_listWindow.page = 1;
  EXPECT_EQ(ToggleTeamMember(0), 0);
  EXPECT_EQ(outsider->team, g_playerTeam);
}

TEST_F(TeamTest, OpeningTheTeamListTakesKnockedOutUnitsOut) {
  Join(2, 2);
  g_units[3].hp = 0;
  g_listWindow.listMode = LIST_TEAM;
  BuildUnitList(kHeroUnit, 0);
  const i32 n = FilterUsableUnits();
  EXPECT_EQ(n, 20);  // the hero and 19 of the 20 hired
  EXPECT_EQ(g_units[3].team, -1);
  EXPECT_EQ(CountTeamMembers(g_playerTeam), 2);
}

TEST_F(TeamTest, MovingAMemberOnTheGrid) {
  const UnitRecord* second = FormationOfFour();
  ASSERT_NE(second, nullptr);
  // The leader's row and cell are refused.
  EXPECT_EQ(ClickFormationRow(0), 0);
  EXPECT_EQ(ClickFormationCell(kLeaderCell), 0);
  EXPECT_EQ(g_formationPick, kNoPick);
  // Row, then an empty cell: the member moves there and takes its offsets.
  EXPECT_EQ(ClickFormationRow(1), 0);
  EXPECT_NE(g_formationPick, kNoPick);
  EXPECT_EQ(ClickFormationCell(0), 0);
  EXPECT_EQ(g_formationPick, kNoPick);
  EXPECT_EQ(second->formX, 3);
  EXPECT_EQ(second->formY, 3);
  EXPECT_EQ(FormationCellUnit(0), second);
  // A right click with a pick cancels it; the grid stays.
  EXPECT_EQ(ClickFormationCell(0), 0);
  EXPECT_EQ(g_formationPick, 0u);
  EXPECT_EQ(RightClickFormation(0, 192 + 5 - 43), 0);
  EXPECT_EQ(g_formationPick, kNoPick);
  EXPECT_EQ(FormationCellUnit(0), second);
  // Swapping two members exchanges their offsets; reopening keeps the places.
  const UnitRecord* third = SortedListUnit(2);
  const i8 thirdX = third->formX, thirdY = third->formY;
  EXPECT_EQ(ClickFormationRow(1), 0);
  EXPECT_EQ(ClickFormationRow(2), 0);
  EXPECT_EQ(second->formX, thirdX);
  EXPECT_EQ(second->formY, thirdY);
  EXPECT_EQ(third->formX, 3);
  EXPECT_EQ(third->formY, 3);
  ASSERT_EQ(OpenFormation(), 4);
  EXPECT_EQ(FormationCellUnit(0), third);
}

TEST_F(TeamTest, RightClicksWithoutAPickShowTheUnit) {
  const UnitRecord* second = FormationOfFour();
  ASSERT_NE(second, nullptr);
  // A grid button's index is its id less 43; the grid's buttons are ids 192..240.
  const auto cellIndex = [](i32 cell) { return 192 + cell - 43; };
  const i32 secondCell = FormationCellOf(second->formX, second->formY);
  ASSERT_NE(secondCell, 0);
  struct Case {
    const char* what;
    int onRow;
    i32 index;
    int shownEntry;  // -1: nothing is shown
  } cases[] = {
      {"a member's row", 1, 2, 2},
      {"an empty row", 1, 7, -1},
      {"the leader's cell", 0, cellIndex(kLeaderCell), 0},
      {"a member's cell", 0, cellIndex(secondCell), 1},
      {"an empty cell", 0, cellIndex(0), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_listWindow.step = 0;
    g_listWindow.pick = 99;
    EXPECT_EQ(RightClickFormation(c.onRow, c.index), 0);
    EXPECT_EQ(g_listWindow.step, c.shownEntry >= 0 ? 2 : 0);
    EXPECT_EQ(g_listWindow.pick, c.shownEntry >= 0 ? c.shownEntry : 99);
    EXPECT_EQ(g_formationPick, kNoPick);
  }
}

TEST_F(TeamTest, TheIdleHelpShowsOverAnEmptyCellOrWithNothingPointedBelowTheHeader) {
  // Help pictures up to 38 (the idle help 31 fills the help bar with colour 30 + 31).
  WriteBytes(folder.path() / "data3.qz7", base_test::BaseArchive("Data3\\", 40));
  ASSERT_EQ(LoadBaseImages(), 0);
  const UnitRecord* second = FormationOfFour();
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(FormationCellUnit(0), nullptr);
  struct Case {
    const char* what;
    u16 pointed;
    i32 mouseY;
    bool help;
  } cases[] = {
      {"nothing pointed", 0, 300, true},
      {"nothing pointed, over the header", 0, 50, false},
      {"an empty cell", 192, 80, true},
      {"an empty cell, over the header", 192, 40, true},
      {"a member's row", 43 + 1, 300, false},
      {"a menu command", 27, 300, false},
      {"the leader's button", 241, 300, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen.Fill(0);
    g_buttons.pointedId = c.pointed;
    g_mouseX = 300;
    g_mouseY = c.mouseY;
    DrawFormation(g_screen);
    EXPECT_EQ(screen[479 * 640] == 30 + 31, c.help);
  }
  g_buttons.pointedId = 0;
}

TEST_F(TeamTest, TheRecordsPageGivesTheFormationScreenBackWithItsGrid) {
  ASSERT_NE(FormationOfFour(), nullptr);
  const std::vector<int> cells = GridValues();
  EXPECT_EQ(ClickFormationRow(1), 0);
  ASSERT_NE(g_formationPick, kNoPick);
  ASSERT_EQ(ShowRecordsScreen(), 0);
  // The screen is opened afresh: the same grid, its buttons, and no member picked.
  EXPECT_EQ(g_listWindow.listMode, LIST_FORMATION);
  EXPECT_EQ(GridValues(), cells);
  EXPECT_EQ(g_formationPick, kNoPick);
  for (u16 id = 192; id <= 241; ++id) EXPECT_NE(g_buttons.Find(id), nullptr) << id;
}

TEST_F(TeamTest, AutomaticOrganisationTakesTheElevenStrongestInOrder) {
  // Strength rises with the unit index; two shooters among the strongest are moved down.
  for (int u = 2; u <= 21; ++u) g_units[u].force = static_cast<u16>(100 * u);
  g_units[21].unitClass = CLASS_SHOOTER;
  g_units[20].unitClass = CLASS_SHOOTER;
  g_units[19].unitClass = CLASS_KNIGHT;  // a knight-class unit never joins
  g_units[18].hp = 0;                    // nor a knocked-out one
  Join(2, 3);
  g_lastFormationTemplate = kNoPick;
  for (int round = 0; round < 3; ++round) {
    const u32 last = g_lastFormationTemplate;
    Answer({plat::kKeyEnter});
    EXPECT_EQ(AutoOrganiseTeam(g_playerTeam), 1);
    EXPECT_NE(g_lastFormationTemplate, last);
    EXPECT_LT(g_lastFormationTemplate, 7u);
  }
  EXPECT_EQ(CountTeamMembers(g_playerTeam), 12);
  const u16* m = g_teams[g_playerTeam].members;
  EXPECT_EQ(m[0], kHeroUnit);
  // By strength, the knight-class unit skipped; the two shooters among the eleven strongest keep
  // their places in the team but join after the others (their keys divided by 3), and the next
  // strongest fills the place the knight left.
  const std::vector<u16> joined(m + 1, m + 12);
  EXPECT_EQ(joined, (std::vector<u16>{17, 16, 15, 14, 13, 12, 11, 10, 21, 20, 9}));
  // Every member stands on a cell of its own.
  EXPECT_EQ(GridValues().size(), 12u);
  for (int s = 1; s < 12; ++s) {
    const UnitRecord& u = g_units[m[s]];
    EXPECT_NE(FormationCellOf(u.formX, u.formY), kLeaderCell) << s;
  }
  EXPECT_EQ(g_listWindow.listMode, LIST_FORMATION);
}

TEST_F(TeamTest, DecliningTheOrganisationKeepsTheTeam) {
  Join(2, 3);
  Answer({plat::kKeyEsc});
  EXPECT_EQ(AutoOrganiseTeam(g_playerTeam), 0);
  EXPECT_EQ(CountTeamMembers(g_playerTeam), 4);
  EXPECT_EQ(g_listWindow.listMode, LIST_NONE);
}

TEST_F(TeamTest, UnarmedMembers) {
  Join(2, 2);
  EXPECT_EQ(TeamHasUnarmedMember(g_playerTeam), 0);
  g_units[3].weapon.name[0] = 0;
  EXPECT_EQ(TeamHasUnarmedMember(g_playerTeam), 1);
  RemoveFromTeam(3);
  EXPECT_EQ(TeamHasUnarmedMember(g_playerTeam), 0);
  EXPECT_EQ(TeamHasUnarmedMember(99), 0);
}

}  // namespace
