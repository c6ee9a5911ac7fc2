// The unit lists: both sort keys, the filters, paging, the rows and the detail page.
#include "game/base/list_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/score_list.h"
#include "game/base/row_widgets.h"
#include "game/state/game_tables.h"
#include "game/base/text_widgets.h"
#include "game/state/unit_slots.h"
#include "tests/base/widget_fixture.h"

namespace {

using widget_test::MakeUnit;
using widget_test::WidgetTest;

// Walks the sorted list until SortedListUnit gives null and turns each entry back into its unit
// index, so an order can be compared as plain numbers.
std::vector<int> ListedIndices() {
  std::vector<int> out;
  for (i32 i = 0; SortedListUnit(i) != nullptr; ++i) out.push_back(GetUnitIndex(SortedListUnit(i)));
  return out;
}

class UnitListsTest : public WidgetTest {};

TEST_F(UnitListsTest, ForceKeyLiftsTeamMembersOutsidePhaseTwoAndKeepsTheHeroFirst) {
  MakeUnit(1, "H", 10, 0);        // the hero, weakest
  MakeUnit(2, "B", 300);
  MakeUnit(3, "C", 100).team = 0;  // in a team
  MakeUnit(4, "D", 200);
  // Unit 3, in a team with force 100, comes right after the hero in phases 1 and 3 and in the
  // phase 2 formation list, but sorts last by force in the phase 2 roster and team lists; the hero
  // leads every order despite force 10.
  struct Case {
    u8 phase;
    u8 listMode;
    std::vector<int> order;
  } cases[] = {
      {1, LIST_ROSTER, {1, 3, 2, 4}},
      {3, LIST_ROSTER, {1, 3, 2, 4}},
      {2, LIST_ROSTER, {1, 2, 4, 3}},
      {2, LIST_TEAM, {1, 2, 4, 3}},
      {2, LIST_FORMATION, {1, 3, 2, 4}},
  };
  for (const Case& c : cases) {
    g_progress.phase = c.phase;
    g_listWindow.listMode = c.listMode;
    EXPECT_EQ(BuildUnitList(1, 0), 4);
    EXPECT_EQ(ListedIndices(), c.order) << int(c.phase) << " " << int(c.listMode);
  }
  // Starting at 2 leaves the hero out, and the phase and list mode left by the last case still
  // lift unit 3; a start of 38 lists nothing.
  EXPECT_EQ(BuildUnitList(2, 1), 3);
  EXPECT_EQ(ListedIndices(), (std::vector<int>{3, 2, 4}));
  EXPECT_EQ(BuildUnitList(38, 0), 0);
}

TEST_F(UnitListsTest, StrengthKeyOfAutomaticOrganisation) {
  MakeUnit(1, "H", 100, 0).totalHit = 50;
  MakeUnit(2, "B", 500);
  MakeUnit(3, "C", 300, 3);              // a shooter: + 25, then a third
  MakeUnit(4, "D", 200).crest = 8;       // the first crest 8: + 250
  MakeUnit(5, "E", 100).crest = 8;       // a later crest 8: no bonus
  UnitRecord& f = MakeUnit(6, "F", 100);
  f.skill1 = 1;                          // weight 120
  f.skill2 = 2;                          // weight 2
  MakeUnit(7, "G", 50).weapon.effect = 3;
  MakeUnit(8, "X", 900).hp = 0;          // knocked out: left out
  // Unit 8 has the highest force but no HP, so it is left out and only 7 of the 8 units are
  // listed, with the hero again first.
  EXPECT_EQ(BuildUnitList(1, 3), 7);
  EXPECT_EQ(ListedIndices(), (std::vector<int>{1, 4, 2, 6, 5, 3, 7}));
  const i32 keys[] = {90125, 600, 500, 252, 250, 108, 100};
  for (u32 i = 0; i < 7; ++i) EXPECT_EQ(g_sortedList[i].key, keys[i]) << i;
}

TEST_F(UnitListsTest, SkillWeights) {
  // Zero, negative and unknown skill numbers all weigh nothing; skill 1 weighs the 120 given to
  // unit 6 above.
  EXPECT_EQ(GetSkillWeight(0), 0);
  EXPECT_EQ(GetSkillWeight(-1), 0);
  EXPECT_EQ(GetSkillWeight(1), 120);
  EXPECT_EQ(GetSkillWeight(99), 0);
}

TEST_F(UnitListsTest, FiltersKeepPassingUnitsPackedInOrder) {
  MakeUnit(1, "H", 50, 0);
  MakeUnit(2, "B", 300).crest = 7;   // fails for crest 2 (7 requires 1)
  MakeUnit(3, "C", 0);               // FORCE 0, no crest: passes
  MakeUnit(4, "D", 100).crest = 5;   // 5 requires 2: passes
  BuildUnitList(1, 0);
  // Before filtering, the order by force is 1, 2, 4, 3; dropping unit 2 packs the rest to the
  // front as 1, 4, 3, and the count is 3.
  EXPECT_EQ(FilterUnitsForCrest(2), 3);
  EXPECT_EQ(ListedIndices(), (std::vector<int>{1, 4, 3}));
  BuildUnitList(1, 0);
  g_units[4].unitClass = 3;
  int expected = 0;
  // The expected count comes from the class table itself, so the check holds whatever classes may
  // use kind 0.
  for (int u = 1; u <= 4; ++u) expected += CanClassUseWeaponKind(g_units[u].unitClass, 0);
  EXPECT_EQ(FilterUnitsByWeaponKind(0), expected);
  g_sortedList.Zero();
  EXPECT_EQ(FilterUnitsByWeaponKind(0), 0);
}

TEST_F(UnitListsTest, CountRecruitsStopsAtTheFirstEmptyName) {
  EXPECT_EQ(CountRecruits(), 0);
  g_recruits[0].name[0] = 'a';
  g_recruits[1].name[0] = 'b';
  g_recruits[3].name[0] = 'd';
  // Counting stops at the first empty name, so slot 3 is never reached past the gap at slot 2;
  // with every name filled, all 12 slots count.
  EXPECT_EQ(CountRecruits(), 2);
  for (RecruitRecord& r : g_recruits) r.name[0] = 'x';
  EXPECT_EQ(CountRecruits(), 12);
}

TEST_F(UnitListsTest, APageBeyondTheListShowsAndActsOnTheLastPage) {
  for (int u = 1; u <= 14; ++u) MakeUnit(u, "A", static_cast<u16>(1000 - u), u == 1 ? 0 : 1);
  g_listWindow.listMode = LIST_ROSTER;
  BuildUnitList(1, 0);
  // Page 5 lies past the 14 entries, so the last page is shown, starting at entry 12; only entries
  // 12 and 13 get rows, 23 pixels apart from y 87.
  g_listWindow.page = 5;
  EXPECT_EQ(ShownPageFirstEntry(), 12);
  widget_test::LoadSceneMarkers();
  DrawUnitRows(g_screen);
  EXPECT_EQ(Pixel(120, 87), kClassIconFrame + 1);
  EXPECT_EQ(Pixel(120, 87 + 23), kClassIconFrame + 1);
  EXPECT_EQ(Pixel(120, 87 + 46), widget_test::kBackground);
  // A row without an entry does nothing.
  EXPECT_EQ(ClickRosterRow(4), 0);
  EXPECT_EQ(g_listWindow.step, 0);
  // Clicking an occupied row moves the window to step 2 with that entry picked.
  EXPECT_EQ(ClickRosterRow(1), 0);
  EXPECT_EQ(g_listWindow.step, 2);
  EXPECT_EQ(g_listWindow.pick, 13);
}

TEST_F(UnitListsTest, AnEmptyListShowsTheNotice) {
  widget_test::LoadSceneMarkers();
  g_listWindow.listMode = LIST_ROSTER;
  BuildUnitList(1, 0);
  DrawUnitRows(g_screen);
  // The notice's box; the picture inside it (frame 130) is covered here by the box's top edge.
  EXPECT_EQ(Pixel(271, 210), 239);
  EXPECT_EQ(Pixel(450, 215), 239);
  EXPECT_EQ(Pixel(120, 87), widget_test::kBackground);
}

TEST_F(UnitListsTest, ColumnSetsChooseTheRowColumns) {
  UnitRecord& u = MakeUnit(2, "\x83\x41", 321);  // ア
  u.totalAttack = 1;
  u.totalDefence = 2;
  u.totalSpeed = 3;
  u.totalHit = 4;
  u.skill1 = -1;
  u.level = 95;
  u.weapon.name[0] = '\x83';
  u.weapon.name[1] = '\x42';
  u.weapon.attack = 7;
  u.weapon.hit = 8;
  BuildUnitList(1, 0);
  const std::string a = "\x83\x41";
  struct Case {
    u8 columnSet;
    std::string text;
  } cases[] = {
      {0, a + "--321(1:2:3)4%"},
      {1, a + "??????"},  // skill I dormant; skill II not shown while skill I sleeps
      {2, a + "\x83\x42" + "7:8%:--"},
  };
  for (const Case& c : cases) {
    screen.Fill(widget_test::kBackground);
    g_listWindow.columnSet = c.columnSet;
    DrawUnitRows(g_screen);
    EXPECT_EQ(Line(87, 130, 639), c.text) << int(c.columnSet);
  }
  // With the markers loaded, the level 95 unit's row in set 0 also carries the FORCE-max mark.
  widget_test::LoadSceneMarkers();
  g_listWindow.columnSet = 0;
  DrawUnitRows(g_screen);
  EXPECT_EQ(Pixel(542, 86), kForceMaxFrame);
}

struct SurvivalCase {
  // Battles and knockouts going in, the text expected, and the knockouts left afterwards.
  u32 battles, knockouts;
  const char* text;
  u32 knockoutsAfter;
};

TEST_F(UnitListsTest, DetailPageSurvival) {
  // Survivors are battles less knockouts, shown over battles with a truncated percent: 10 and 3
  // read 7/10=70%, and no battles show dashes; 15 knockouts in 10 battles read 0/10=0% and cut the
  // stored knockouts to 10; 1999999999/2000000000 reads 99%, a size where survivors times 100
  // would not fit in 32 bits.
  const SurvivalCase cases[] = {
      {0, 0, "0/0=--%", 0},
      {10, 3, "7/10=70%", 3},
      {10, 15, "0/10=0%", 10},
      {2000000000, 1, "1999999999/2000000000=99%", 1},
  };
  for (const SurvivalCase& c : cases) {
    UnitRecord& u = MakeUnit(2, "A", 1);
    u.battles = c.battles;
    u.knockouts = c.knockouts;
    BuildUnitList(1, 0);
    screen.Fill(widget_test::kBackground);
    DrawUnitDetail(g_screen, 0);
    // Row 319 holds the digits and the symbols are drawn 5 rows higher.
    EXPECT_EQ(Line(314, 380, 639), c.text) << c.battles << " " << c.knockouts;
    EXPECT_EQ(u.knockouts, c.knockoutsAfter);
  }
}

TEST_F(UnitListsTest, DetailPageShowsForceMaxInPlaceOfExperience) {
  UnitRecord& u = MakeUnit(2, "A", 1);
  u.exp = 55;
  u.level = 10;
  BuildUnitList(1, 0);
  DrawUnitDetail(g_screen, 0);
  // At level 10 the experience place shows 55 with a percent sign; at level 90 the FORCE-max mark
  // takes its place.
  EXPECT_EQ(Line(107, 370, 420), "55%");
  widget_test::LoadSceneMarkers();
  u.level = 90;
  screen.Fill(widget_test::kBackground);
  DrawUnitDetail(g_screen, 0);
  EXPECT_EQ(Pixel(375, 106), kForceMaxFrame);
  DrawUnitDetail(g_screen, 5);  // an empty entry draws nothing and does not fail
}

}  // namespace
