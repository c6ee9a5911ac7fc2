// Darkness, the light masks, the height shading and the view list.
#include "game/dungeon/lighting.h"

#include "game/dungeon/floor_tables.h"

#include "tests/dungeon/battle_fixture.h"

namespace {

// Adds the light masks to the battle fixture, since every test here reads g_lightMasks or calls
// code that applies them.
class LightingTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    BuildLightMasks();
  }
};

TEST_F(LightingTest, RoundMasksAreSymmetricWithTheirCentreRows) {
  // Centre rows of set 0, which the hero uses, and set 1: the three middle columns hold the lowest
  // value (2 or 4), each further column adds 1, and the two outermost columns at each end are 15,
  // the value these tests use for full darkness.
  const u8 hero[25] = {15, 15, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 15};
  const u8 other[25] = {15, 15, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 15};
  for (int c = 0; c < 25; ++c) {
    EXPECT_EQ(g_lightMasks[0].round[12][c], hero[c]) << c;
    EXPECT_EQ(g_lightMasks[1].round[12][c], other[c]) << c;
  }
  for (const LightMaskSet& set : g_lightMasks) {
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 25; ++c) {
        // Mirrored in both axes and across the diagonal, so a round mask depends only on the
        // offset from its centre.
        EXPECT_EQ(set.round[r][c], set.round[r][24 - c]);
        EXPECT_EQ(set.round[r][c], set.round[24 - r][c]);
        EXPECT_EQ(set.round[r][c], set.round[c][r]);  // round indeed
        EXPECT_LE(set.round[r][c], 15);
      }
  }
}

TEST_F(LightingTest, DirectionalMasksAreTurnsAndMirrors) {
  for (const LightMaskSet& set : g_lightMasks) {
    const auto& d = set.directional;
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 25; ++c) {
        // Directions follow the dx/dy tables below, clockwise from up-left; 2 mirrors 0 left to
        // right, 6 mirrors 0 top to bottom, 4 and 5 mirror 2 and 1 top to bottom, 3 is 1 turned
        // and 7 mirrors 3.
        EXPECT_EQ(d[2][r][c], d[0][r][24 - c]);
        EXPECT_EQ(d[6][r][c], d[0][24 - r][c]);
        EXPECT_EQ(d[4][r][c], d[2][24 - r][c]);
        EXPECT_EQ(d[5][r][c], d[1][24 - r][c]);
        EXPECT_EQ(d[3][c][24 - r], d[1][r][c]);  // a quarter turn clockwise
        EXPECT_EQ(d[7][r][c], d[3][r][24 - c]);
      }
    // Each leans toward its direction: 5 cells ahead is brighter than 5 cells behind.
    const int dx[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
    const int dy[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
    for (int dir = 0; dir < 8; ++dir)
      EXPECT_LT(d[dir][12 + 5 * dy[dir]][12 + 5 * dx[dir]], d[dir][12 - 5 * dy[dir]][12 - 5 * dx[dir]]) << dir;
  }
}

TEST_F(LightingTest, DarknessAndMasksAreCutAtTheMapsEdge) {
  for (MapCell& c : g_map) c.darkness = 15;
  // The checks show the square reaches x 20 and y 44..76 around (3, 60), and is cut at x 0 on the
  // left.
  FillDarkness(3, 60, 12);
  EXPECT_EQ(Cell(0, 44).darkness, 12);
  EXPECT_EQ(Cell(20, 76).darkness, 12);
  EXPECT_EQ(Cell(21, 60).darkness, 15);
  EXPECT_EQ(Cell(20, 77).darkness, 15);
  EXPECT_EQ(Cell(3, 43).darkness, 15);
  // A hero at x 3 lights x 0..15 with the mask's columns 9..24.
  ApplyLightAt(3, 60, 0, 0, 0);
  // Mask column = x - 3 + 12, so x 0 reads column 9; each cell keeps the lower of its darkness and
  // the mask value.
  for (int x = 0; x <= 15; ++x) EXPECT_EQ(Cell(x, 60).darkness, std::min<u8>(12, g_lightMasks[0].round[12][x + 9])) << x;
  // x 16 would need column 25, past the 25-wide mask, so the fill's 12 remains.
  EXPECT_EQ(Cell(16, 60).darkness, 12);
  EXPECT_EQ(Cell(3, 60).darkness, 2);
}

TEST_F(LightingTest, AStepLeansTheLightForFourFrames) {
  for (int frame = 0; frame < 8; ++frame) {
    for (MapCell& c : g_map) c.darkness = 15;
    // A step in direction 3 with set 1: frames 0..3 use directional[3], and later frames the round
    // mask.
    ApplyLightAt(60, 60, ACTION_STEP + 3, frame, 1);
    const bool leaning = frame <= 3;
    const auto& mask = leaning ? g_lightMasks[1].directional[3] : g_lightMasks[1].round;
    // (68, 60) is 8 cells right of the unit, so it reads column 20; (52, 60) reads column 4.
    EXPECT_EQ(Cell(68, 60).darkness, std::min<u8>(15, mask[12][20])) << frame;
    EXPECT_EQ(Cell(52, 60).darkness, std::min<u8>(15, mask[12][4])) << frame;
  }
  for (MapCell& c : g_map) c.darkness = 15;
  ApplyUnitLight(kHeroUnit);
  // The hero's cell (60, 60) takes the hero mask's centre value 2.
  EXPECT_EQ(Cell(60, 60).darkness, 2);
}

TEST_F(LightingTest, ShadingByHeight) {
  struct Case {
    int height;
    u8 before;
    u8 after;
  };
  // Viewer height 4: a cell two or more below brightens by half the gap (height 0: 8 - 4 / 2 = 6),
  // one below loses nothing to integer halving, and a higher cell darkens by the gap, with 14 + 5
  // shown as 16.
  const Case cases[] = {
      {4, 8, 8},   // the same level
      {3, 8, 8},   // one below
      {2, 8, 7},   // two below: brighter by half the difference
      {0, 8, 6},
      {0, 3, 2},   // never below 2
      {5, 8, 9},   // above: darker by the difference
      {9, 14, 16},
  };
  for (const Case& c : cases) {
    Cell(62, 61).height = static_cast<i8>(c.height);
    Cell(62, 61).darkness = c.before;
    ShadeByHeight(60, 60, 4);
    EXPECT_EQ(Cell(62, 61).darkness, c.after) << c.height;
  }
  Cell(60 + 13, 60).height = 9;
  Cell(60 + 13, 60).darkness = 8;
  ShadeByHeight(60, 60, 4);
  EXPECT_EQ(Cell(73, 60).darkness, 8);  // outside the square
}

TEST_F(LightingTest, ViewListEntries) {
  UnitRecord& hero = g_units[kHeroUnit];
  Cell(60, 60).height = 3;
  Cell(60, 60).darkness = 5;
  Cell(60, 60).overlay = 4;
  hero.frame = 5;
  hero.action = ACTION_ATTACK + 1;
  UnitRecord& down = Fighter(40, 61, 60, 1);
  down.state = UNIT_DOWN;
  down.hp = 0;
  down.statusTimer = 3;
  UnitRecord& frozen = Fighter(41, 62, 60, 1);
  frozen.state = UNIT_FREEZE;
  frozen.frame = 6;
  UnitRecord& stunned = Fighter(42, 63, 60, 1);
  stunned.state = UNIT_POISON;
  stunned.stunTimer = 2;
  UnitRecord& poisoned = Fighter(43, 64, 60, 1);
  poisoned.state = UNIT_POISON;
  Cell(59, 60).height = -3;
  Cell(59, 61).treasure = kTreasureChest;
  g_treasureState[3][2].counter = 4;
  g_viewParity = 7;
  BuildViewList(60, 60);
  // Building the list resets g_viewParity to 0.
  EXPECT_EQ(g_viewParity, 0);
  // Row r starts at (x - 18 + r / 2, y - 2 + (r + 1) / 2) and runs up and right: the centre (60, 60)
  // is row 20, column 8.
  auto entry = [](int x, int y) -> const ViewEntry* {
    for (int r = 0; r < kViewRows; ++r)
      for (int c = 0; c < kViewColumns; ++c)
        if (42 + r / 2 + c == x && 58 + (r + 1) / 2 - c == y) return &g_viewList[r * kViewColumns + c];
    return nullptr;
  };
  // Row 20, column 8: x = 42 + 10 + 8 = 60 and y = 58 + 10 - 8 = 60.
  ASSERT_EQ(entry(60, 60), &g_viewList[20 * 17 + 8]);
  const ViewEntry& h = *entry(60, 60);
  EXPECT_EQ(h.unit, kHeroUnit);
  EXPECT_EQ(h.height, 3);
  // Height 3 gives (3 + 1) / 2 + 2 = 4, the same rule as the -3 case below.
  EXPECT_EQ(h.screenLevel, 4);
  EXPECT_EQ(h.darkness, 5);
  EXPECT_EQ(h.overlay, 4);
  EXPECT_EQ(h.tint, 255);
  EXPECT_EQ(h.flags, 1);  // striking in frame 5
  EXPECT_EQ(h.hp, 200);
  EXPECT_EQ(entry(59, 60)->screenLevel, 1);  // (-3 + 1) / 2 + 2
  EXPECT_EQ(entry(61, 60)->frame, 3);        // the remaining down time
  // Status tints: a frozen unit gets 1 with its frame shown as 0, a stunned one 4 even while
  // poisoned, poison alone 8, and a cell without a unit 0.
  EXPECT_EQ(entry(62, 60)->tint, 1);
  EXPECT_EQ(entry(62, 60)->frame, 0);
  EXPECT_EQ(entry(63, 60)->tint, 4);
  EXPECT_EQ(entry(64, 60)->tint, 8);
  // The treasure entry adds the treasure state's counter, set to 4 above, to the kind.
  EXPECT_EQ(entry(59, 61)->treasure, kTreasureChest + 4);
  EXPECT_EQ(entry(59, 61)->unit, 0);
  EXPECT_EQ(entry(59, 61)->tint, 0);

  // Off the map every entry stays 0.
  BuildViewList(2, 2);
  // Around (2, 2) the first entry falls off the map and stays 0, while some entries still land on
  // it.
  EXPECT_EQ(g_viewList[0].terrain, 0);
  int onMap = 0;
  for (const ViewEntry& e : g_viewList) onMap += e.terrain != 0;
  EXPECT_GT(onMap, 0);
  EXPECT_LT(onMap, kViewEntries);
}

}  // namespace
