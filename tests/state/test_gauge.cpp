// The bar gauge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/gauge.h"

namespace {

// A 40 by 10 byte surface filled with '.', so any byte DrawGauge writes shows up. Row reads 40
// bytes per row.
struct Canvas {
  std::vector<u8> pixels = std::vector<u8>(40 * 10, '.');
  SurfaceDesc desc{pixels.data(), 0, 0, 40, 10, -1};

  std::string Row(int y) const {
    return std::string(pixels.begin() + y * 40, pixels.begin() + (y + 1) * 40);
  }
  bool Untouched() const {
    for (u8 p : pixels) {
      if (p != '.') return false;
    }
    return true;
  }
};

}  // namespace

// The filled width is value * 10 / max cells, rounded down and held within 0 to 10. So 150 of 200
// fills 7, 19 fills 0, 20 fills 1, -5 fills none and 300 fills all ten. A frame of 0 draws no
// outline, so rows 3 and 6 stay '.'.
TEST(Gauge, FilledPartAndRest) {
  struct Row {
    int value, max;
    std::string bar;
  } rows[] = {
      {0, 200, "RRRRRRRRRR"},   {200, 200, "FFFFFFFFFF"}, {150, 200, "FFFFFFFRRR"},
      {19, 200, "RRRRRRRRRR"},  {20, 200, "FRRRRRRRRR"},  {-5, 200, "RRRRRRRRRR"},
      {300, 200, "FFFFFFFFFF"}, {1, 1, "FFFFFFFFFF"},
  };
  for (const Row& r : rows) {
    Canvas c;
    DrawGauge(c.desc, Rect{3, 4, 10, 2}, r.value, r.max, 'F', 'R', 0);
    EXPECT_EQ(c.Row(4).substr(3, 10), r.bar) << r.value;
    EXPECT_EQ(c.Row(5).substr(3, 10), r.bar) << r.value;
    EXPECT_EQ(c.Row(4).substr(0, 3), "...");
    EXPECT_EQ(c.Row(4).substr(13, 1), ".");
    EXPECT_EQ(c.Row(3), std::string(40, '.'));
    EXPECT_EQ(c.Row(6), std::string(40, '.'));
  }
}

// The outline lies one cell outside the rect, in columns 2 to 13 and on rows 3 and 6. A value of
// 100 out of 200 fills 5 of the 10 cells.
TEST(Gauge, Frame) {
  Canvas c;
  DrawGauge(c.desc, Rect{3, 4, 10, 2}, 100, 200, 'F', 'R', '#');
  EXPECT_EQ(c.Row(3).substr(2, 12), "############");
  EXPECT_EQ(c.Row(4).substr(2, 12), "#FFFFFRRRRR#");
  EXPECT_EQ(c.Row(6).substr(2, 12), "############");
  EXPECT_EQ(c.Row(2), std::string(40, '.'));
  EXPECT_EQ(c.Row(7), std::string(40, '.'));
}

// Each of these rects either puts the outline on the outermost row or column of the surface or has
// a negative width, and nothing is drawn. A max of 0 or below also draws nothing.
TEST(Gauge, DrawsNothingOutsideTheMargins) {
  const Rect rects[] = {{1, 4, 10, 2}, {3, 1, 10, 2}, {3, 4, 36, 2}, {3, 4, 10, 5}, {3, 4, -4, 2}};
  for (const Rect& r : rects) {
    Canvas c;
    DrawGauge(c.desc, r, 5, 10, 'F', 'R', '#');
    EXPECT_TRUE(c.Untouched()) << r.x << " " << r.y << " " << r.width << " " << r.height;
  }
  Canvas c;
  DrawGauge(c.desc, Rect{3, 4, 10, 2}, 5, 0, 'F', 'R', '#');
  DrawGauge(c.desc, Rect{3, 4, 10, 2}, 5, -1, 'F', 'R', '#');
  EXPECT_TRUE(c.Untouched());
  // The largest box that fits: the outline touches the last column but one.
  DrawGauge(c.desc, Rect{2, 2, 36, 6}, 5, 10, 'F', 'R', '#');
  EXPECT_EQ(c.Row(1).substr(1, 38), std::string(38, '#'));
  EXPECT_EQ(c.Row(8).substr(1, 38), std::string(38, '#'));
  EXPECT_EQ(c.Row(9), std::string(40, '.'));
}
