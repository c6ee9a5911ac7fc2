// The dungeon view's three passes on a small fixed floor, checked pixel by pixel at the places the
// layout gives, and the HUD's member gauges from the units' records.
#include "game/dungeon/dungeon_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ck12.h"
#include "engine/colour_tables.h"
#include "engine/input.h"
#include "game/dungeon/lighting.h"
#include "tests/dungeon/dungeon_fixture.h"
#include "tests/engine/k12_builder.h"

namespace {

constexpr int kHx = 64, kHy = 64;  // the hero's cell

// A frame of the given size with one solid square of colour at (x, y).
TestFrame Square(int width, int height, int x, int y, int size, int colour) {
  TestFrame f{width, height, std::vector<int>(static_cast<std::size_t>(width * height), -1), 0};
  for (int r = y; r < y + size; ++r)
    for (int c = x; c < x + size; ++c) f.pixels[static_cast<std::size_t>(r * width + c)] = colour;
  return f;
}

void LoadPicture(CK12& image, const std::vector<TestFrame>& frames) {
  const std::vector<u8> bytes = BuildK12(frames);
  ASSERT_EQ(image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size())), 0);
}

// Screen place of map cell (x, y) in the view around the hero, from the row layout: rows alternate
// one cell down in y and one right in x; row r of 17 cells starts at X(r), Y(r).
void CellOrigin(int x, int y, int* sx, int* sy) {
  for (int r = 0; r < kViewRows; ++r) {
    const int x0 = kHx - 18 + r / 2, y0 = kHy - 2 + (r + 1) / 2;
    const int c = x - x0;
    if (c < 0 || c >= kViewColumns || y0 - c != y) continue;
    *sx = (r % 2 == 0 ? -128 : -152) + 48 * c;
    *sy = 8 - 113 + 12 * r;
    return;
  }
  FAIL() << "cell not in view";
}

class DungeonScreenTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    BuildColourTables();
    g_screen = SurfaceDesc{pixels.data(), 0, 0, 640, 480, 640};
    g_mapViewClip = SurfaceDesc{pixels.data(), 0, 0, 640, 382, -1};
    // Tiles: every frame a 4 x 4 square of colour 100 + frame at its top-left corner; frame 0 empty.
    std::vector<TestFrame> tiles;
    for (int n = 0; n < 73; ++n) tiles.push_back(n == 0 ? Square(4, 4, 0, 0, 0, 0) : Square(4, 4, 0, 0, 4, 100 + n));
    LoadPicture(g_tileSheet, tiles);
    // A unit's sprite: frame 0 (facing up, frame 0) a 2 x 2 square at (10, 10).
    LoadPicture(g_spriteSets[1], {Square(64, 64, 10, 10, 2, 200)});
    // The shot over a cell: effect frame 1, a 2 x 2 square at (20, 20).
    LoadPicture(g_effectImage, {Square(4, 4, 0, 0, 0, 0), Square(64, 64, 20, 20, 2, 220)});
    // Shadows (scene frame 1) at (30, 30), so that they do not cover the checked pixels.
    std::vector<TestFrame> scene(19, Square(100, 48, 0, 0, 0, 0));
    scene[1] = Square(64, 64, 30, 30, 2, 1);
    LoadPicture(g_sceneImage, scene);
    FloorEverywhere();
    for (MapCell& c : g_map) c.darkness = 0;
    UnitRecord& hero = g_units[kHeroUnit];
    hero.x = kHx, hero.y = kHy;
    hero.spriteSet = 1;
    hero.action = 0;
    hero.frame = 0;
    hero.hp = 200;
    Cell(kHx, kHy).occupant = kHeroUnit;
    g_mouseX = 0, g_mouseY = 479;
    g_inputKeys = 0;
  }
  void TearDown() override {
    for (CK12* image : {&g_tileSheet, &g_spriteSets[1], &g_effectImage, &g_sceneImage}) image->Release();
    g_screen = SurfaceDesc{};
    g_mapViewClip = SurfaceDesc{};
  }

  u8 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * 640 + x)]; }

  void DrawView() {
    BuildViewList(kHx, kHy);
    ClearViewArea(g_screen, 16);
    DrawDungeonView(g_screen, 0, 8, g_viewList);
  }

  std::vector<u8> pixels = std::vector<u8>(640 * 480, 0);
};

TEST_F(DungeonScreenTest, TheCentreCellLiesAtTheViewsCentre) {
  int sx = 0, sy = 0;
  CellOrigin(kHx, kHy, &sx, &sy);
  EXPECT_EQ(sx, kViewCentreX);
  EXPECT_EQ(sy, kViewCentreY + 8);
  CellOrigin(kHx + 1, kHy, &sx, &sy);  // one step in direction 3: 24 right, 12 down
  EXPECT_EQ(sx, kViewCentreX + 24);
  EXPECT_EQ(sy, kViewCentreY + 8 + 12);
}

TEST_F(DungeonScreenTest, TilesUnitsAndShotsInTheirPasses) {
  // A raised cell with an edge piece, a pillar, and a shot passing over the hero.
  Cell(kHx + 1, kHy).terrain = 5;
  Cell(kHx + 1, kHy).height = 2;
  Cell(kHx + 1, kHy).object = 22;
  Cell(kHx, kHy + 1).object = 71;
  Cell(kHx, kHy).overlay = 1;
  DrawView();
  int sx, sy;
  CellOrigin(kHx + 2, kHy, &sx, &sy);
  EXPECT_EQ(At(sx, sy), 101) << "plain floor, pass 1";
  CellOrigin(kHx + 1, kHy, &sx, &sy);
  EXPECT_EQ(At(sx, sy - 16), 122) << "the edge piece over its terrain, lifted by the height";
  CellOrigin(kHx, kHy + 1, &sx, &sy);
  EXPECT_EQ(At(sx, sy), 171) << "the pillar replaces nothing in pass 1 and is drawn in pass 2";
  CellOrigin(kHx, kHy, &sx, &sy);
  EXPECT_EQ(At(sx + 10, sy + 10), 200) << "the hero's sprite";
  EXPECT_EQ(At(sx + 30, sy + 30), 0) << "the hero's shadow";
  // The shot is drawn at the screen level (height 0: level 2, 16 pixels up).
  EXPECT_EQ(At(sx + 20, sy - 16 + 20), 220);
}

TEST_F(DungeonScreenTest, DarknessAndTintGoThroughTheirTables) {
  Cell(kHx + 2, kHy).darkness = 16;
  g_units[kHeroUnit].stunTimer = 3;
  g_units[kHeroUnit].effectId = 0;
  DrawView();
  int sx, sy;
  CellOrigin(kHx + 2, kHy, &sx, &sy);
  EXPECT_EQ(At(sx, sy), 16) << "the darkest level turns every colour into 16";
  CellOrigin(kHx, kHy, &sx, &sy);
  EXPECT_EQ(At(sx + 10, sy + 10), g_tintTables[4][200]) << "a stunned unit through tint table 4";
}

TEST_F(DungeonScreenTest, AStepDrawsTheUnitBackAlongItsStep) {
  // The lift is the step's height change times 8, stored as a byte: a step down a level is -8 (248).
  struct Case {
    int direction, frame, lift;
    int dx, dy;  // where the sprite is drawn, relative to its cell
  };
  const Case cases[] = {
      {3, 3, 0, -12, -6},     // level ground, half way: 24 * 4 / 8 left, 12 * 4 / 8 up
      {3, 0, -8, -21, -17},   // down a level, just started: (12 + 8) * 7 / 8 up toward the higher cell
      {7, 0, 8, 21, 17},      // up a level: (-12 - 8) * 7 / 8 truncates to -17
      {0, 4, -16, 0, 3},      // down two levels: (-24 + 16) * 3 / 8
      {2, 1, -8, -36, -6},    // sideways and down: 48 * 6 / 8, 8 * 6 / 8
      {4, 7, -8, 0, 0},       // the last frame stands on the cell
  };
  LoadPicture(g_spriteSets[1], std::vector<TestFrame>(192, Square(64, 64, 10, 10, 2, 200)));
  int sx, sy;
  CellOrigin(kHx, kHy, &sx, &sy);
  for (const Case& c : cases) {
    UnitRecord& hero = g_units[kHeroUnit];
    hero.action = static_cast<u8>(8 + c.direction);
    hero.frame = static_cast<u8>(c.frame);
    hero.lift = static_cast<u8>(c.lift);
    DrawView();
    EXPECT_EQ(At(sx + c.dx + 10, sy + c.dy + 10), 200)
        << "direction " << c.direction << " frame " << c.frame << " lift " << c.lift;
  }
}

TEST_F(DungeonScreenTest, TheSwingShadowFollowsTheFacingAndTheLift) {
  struct Case {
    int direction, lift;
    int dx, dy;  // the second shadow's displacement: (dx, dy - lift) of the facing, over 5
  };
  const Case cases[] = {{0, 0, 0, -4}, {0, -8, 0, -3}, {3, -8, 4, 4}, {5, 8, -4, 0}, {6, -16, -9, 3}};
  LoadPicture(g_spriteSets[1], std::vector<TestFrame>(192, Square(64, 64, 10, 10, 2, 200)));
  int sx, sy;
  CellOrigin(kHx, kHy, &sx, &sy);
  for (const Case& c : cases) {
    UnitRecord& hero = g_units[kHeroUnit];
    hero.action = static_cast<u8>(16 + c.direction);  // striking in frame 4
    hero.frame = 4;
    hero.lift = static_cast<u8>(c.lift);
    DrawView();
    EXPECT_EQ(At(sx + 30, sy + 30), 0) << "the shadow under the unit";
    EXPECT_EQ(At(sx + 30 + c.dx, sy + 30 + c.dy), 0) << "direction " << c.direction << " lift " << c.lift;
  }
}

TEST_F(DungeonScreenTest, TheHudGaugeShowsTheMembersHp) {
  UnitRecord& hero = g_units[kHeroUnit];
  hero.hp = 100;
  g_teams[g_playerTeam].members[0] = kHeroUnit;
  g_pulse10 = 0;
  g_pulse5 = 5;
  std::fill(pixels.begin(), pixels.end(), 0);
  DrawHud(g_screen);
  // Slot 0 at (4, 386): the 74 x 4 gauge at (22, 416); half of it filled.
  EXPECT_EQ(At(22, 417), 38);
  EXPECT_EQ(At(22 + 36, 417), 38);
  EXPECT_EQ(At(22 + 37, 417), 81);
  EXPECT_EQ(At(21, 417), 53) << "outline";
  hero.hp = 40;  // below 50 the lost part flickers
  DrawHud(g_screen);
  EXPECT_EQ(At(22 + 13, 417), 38);
  EXPECT_GE(At(22 + 14, 417), 83);
  EXPECT_LE(At(22 + 14, 417), 92);
}

TEST_F(DungeonScreenTest, ABlindHeroSeesOnlyItself) {
  g_units[kHeroUnit].state = UNIT_BLIND;
  g_units[kHeroUnit].statusTimer = 40;
  DrawView();
  int sx, sy;
  CellOrigin(kHx + 2, kHy, &sx, &sy);
  EXPECT_EQ(At(sx, sy), 16) << "no floor is drawn";
  EXPECT_EQ(At(256 + 10, 135 + 10), g_lightRemap[4][200]) << "the hero at the centre, light level 4";
}

TEST_F(DungeonScreenTest, TheMouseOverAUnitHoversIt) {
  int sx, sy;
  CellOrigin(kHx, kHy, &sx, &sy);
  g_mouseX = sx + 60;
  g_mouseY = sy + 60;
  g_hoveredUnit = g_stickyUnit = 0;
  DrawView();
  EXPECT_EQ(g_stickyUnit, kHeroUnit);
  EXPECT_EQ(g_stickyTimer, 32);
  EXPECT_EQ(g_hoverScreenX, sx);
  g_mouseX = 600, g_mouseY = 20;  // away: the hero stays picked for a while
  DrawView();
  EXPECT_EQ(g_hoveredUnit, kHeroUnit);
  EXPECT_EQ(g_stickyTimer, 31);
}

}  // namespace
