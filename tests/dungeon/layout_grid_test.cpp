#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"
#include "game/dungeon/layout_grid.h"
#include "game/dungeon/layout_shapes.h"
#include "game/dungeon/layout_smoothing.h"

namespace {

class LayoutGridTest : public ::testing::Test {
 protected:
  void Canvas(int w, int h) {
    cells_.assign(static_cast<std::size_t>(w * h), 0);
    SetGridCanvas(cells_.data(), w, h);
    g_random.Reseed(3, 0);
  }
  u8& At(int x, int y) { return cells_[static_cast<std::size_t>(y * g_layoutGrid.width + x)]; }
  int Count(u8 v) const { return static_cast<int>(std::count(cells_.begin(), cells_.end(), v)); }
  u8 Max() const { return *std::max_element(cells_.begin(), cells_.end()); }

  std::vector<u8> cells_;
};

}  // namespace

TEST_F(LayoutGridTest, ClipModesMoveInsideOrCut) {
  Canvas(10, 10);
  // Sticks out 2 cells on the right: moved inside, keeps its 4 x 3 cells.
  FillGridRect(8, 2, 4, 3, 1, kClipMoveInside);
  EXPECT_EQ(Count(1), 12);
  EXPECT_EQ(At(6, 2), 1);
  EXPECT_EQ(At(9, 4), 1);
  // The same rectangle cut: only its 2 x 3 cells on the grid.
  FillGridRect(8, 6, 4, 3, 2, kClipIntersect);
  EXPECT_EQ(Count(2), 6);
  EXPECT_EQ(At(7, 6), 0);
  // Above and left of the origin: moved to the origin, or cut away entirely.
  FillGridRect(-3, -3, 2, 2, 3, kClipMoveInside);
  EXPECT_EQ(At(0, 0), 3);
  EXPECT_EQ(At(1, 1), 3);
  FillGridRect(-3, -3, 2, 2, 4, kClipIntersect);
  EXPECT_EQ(Count(4), 0);
}

TEST_F(LayoutGridTest, RaiseAndLowerOnlyMoveCellsOneWay) {
  Canvas(6, 6);
  At(1, 1) = 5;
  RaiseGridRect(0, 0, 3, 3, 2, kClipIntersect);
  EXPECT_EQ(At(1, 1), 5);
  EXPECT_EQ(At(0, 0), 2);
  EXPECT_EQ(LowerGridRect(0, 0, 3, 3, 3, kClipIntersect), 1);
  EXPECT_EQ(At(1, 1), 3);
  EXPECT_EQ(At(0, 0), 2);
  EXPECT_EQ(LowerGridRect(0, 0, 3, 3, 3, kClipIntersect), 0);
}

TEST_F(LayoutGridTest, RandomCellNotValueFallsBackToAScan) {
  Canvas(5, 4);
  i32 x = -1;
  i32 y = -1;
  EXPECT_EQ(RandomCellNotValue(0, &x, &y), -1);
  EXPECT_EQ(g_random.draws(), 2u * (5 * 4 + 1000));
  At(3, 2) = 7;
  EXPECT_EQ(RandomCellNotValue(0, &x, &y), 0);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 2);
}

TEST_F(LayoutGridTest, CarveGridPathJoinsBothEnds) {
  for (u32 seed = 1; seed <= 20; ++seed) {
    Canvas(60, 40);
    g_random.Reseed(seed, 0);
    CarveGridPath(5, 5, 50, 30, 5, 4, 1);
    // Both brushes, and a 4-connected way between them.
    EXPECT_EQ(At(5, 5), 1);
    EXPECT_EQ(At(50, 30), 1);
    std::vector<int> seen(cells_.size(), 0);
    std::vector<int> stack{5 * 60 + 5};
    seen[stack[0]] = 1;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      for (int n : {i - 1, i + 1, i - 60, i + 60}) {
        if (n < 0 || n >= static_cast<int>(cells_.size()) || seen[n] || cells_[n] == 0) continue;
        if ((n % 60 == 0 && i % 60 == 59) || (n % 60 == 59 && i % 60 == 0)) continue;
        seen[n] = 1;
        stack.push_back(n);
      }
    }
    EXPECT_TRUE(seen[30 * 60 + 50]) << "seed " << seed;
  }
}

TEST_F(LayoutGridTest, MoundsRiseToAnEvenHeightAndPitsSinkToAnOddDepth) {
  Canvas(30, 30);
  RaiseMound(3, 15, 15, 3, 3, 0);
  EXPECT_EQ(Max(), 4);
  EXPECT_EQ(At(15, 15), 4);
  EXPECT_EQ(At(15, 11), 1);  // the outermost ring, 3 rings out from the 3 x 3 top
  EXPECT_EQ(At(15, 10), 0);

  Canvas(30, 30);
  std::fill(cells_.begin(), cells_.end(), u8{6});
  DigPit(15, 15, 2, 2, 2);
  EXPECT_EQ(At(15, 15), 3);
  EXPECT_EQ(At(14, 14), 3);
  EXPECT_EQ(At(13, 13), 4);
  EXPECT_EQ(At(12, 12), 5);
  EXPECT_EQ(At(11, 11), 6);
}

TEST_F(LayoutGridTest, AMoundKeptInsideStaysOnTheGrid) {
  Canvas(20, 20);
  RaiseMound(4, 0, 0, 3, 3, 1);
  // The top moves in so that every ring fits: it lands at (3, 3) and the outer ring at (0, 0).
  EXPECT_EQ(At(3, 3), 4);
  EXPECT_EQ(At(2, 2), 3);
  EXPECT_EQ(At(0, 0), 1);
}

TEST_F(LayoutGridTest, RoomWalkEndsWhereItsLastCorridorLeads) {
  Canvas(80, 80);
  i32 ex = 0;
  i32 ey = 0;
  CarveRoomWalk(10, 10, 10, 10, 5, 5, 0, 26, &ex, &ey);
  EXPECT_EQ(ex, 10);
  EXPECT_EQ(ey, 10);
  EXPECT_EQ(g_random.draws(), 0u);
  CarveRoomWalk(10, 10, 10, 10, 5, 5, 1, 26, &ex, &ey);
  // Left of and above the middle, the walk goes right and down by 13..26.
  EXPECT_GE(ex, 23);
  EXPECT_LE(ex, 36);
  EXPECT_GE(ey, 23);
  EXPECT_LE(ey, 36);
}

TEST(LayoutSmoothing, PairsAndDents) {
  u8 a = 5;
  u8 b = 1;
  EXPECT_EQ(RaiseLowerOfPair(&a, &b), 1);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(RaiseLowerOfPair(&a, &b), 0);
  u8 c = 2;
  EXPECT_EQ(RaiseDentCell(&c, 3, 3), 1);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(RaiseDentCell(&c, 3, 4), 0);
}

TEST(LayoutSmoothing, SmoothingLeavesNoStepOfTwoAlongRowsColumnsAndTheMainDiagonal) {
  const int w = 12;
  const int h = 10;
  std::vector<u8> g(w * h, 1);
  g[3 * w + 3] = 6;
  g[7 * w + 8] = 5;
  g[5 * w + 1] = 0;
  SmoothMap(g.data(), w, h);
  for (int y = 0; y + 1 < h; ++y)
    for (int x = 0; x + 1 < w; ++x) {
      const int c = g[y * w + x];
      EXPECT_LE(std::abs(c - g[y * w + x + 1]), 1);
      EXPECT_LE(std::abs(c - g[(y + 1) * w + x]), 1);
      EXPECT_LE(std::abs(c - g[(y + 1) * w + x + 1]), 1);
    }
  EXPECT_EQ(g[3 * w + 3], 6);  // cells are only ever raised
}

// A dent's further tests are made only when the cell held floor before its group began.
TEST(LayoutSmoothing, AnEmptyTopCellRisesOnlyOnceInItsWindow) {
  // Window rows: 2 0 2 / 0 0 2 / 0 0 0.
  u8 g[9] = {2, 0, 2, 0, 0, 2, 0, 0, 0};
  FillDentsPass(g, 3, 3);
  EXPECT_EQ(g[1], 1);
  // A top cell that held floor takes its second test ((0, 0) against (2, 1)).
  u8 f[9] = {2, 1, 3, 0, 0, 2, 0, 0, 0};
  FillDentsPass(f, 3, 3);
  EXPECT_EQ(f[1], 2);
}
