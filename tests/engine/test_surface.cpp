/*
 * Checks the surface helpers: ClipRect and its record form, and rectangle drawing that clips only
 * at the top. It also covers mirrored and turned block copies, ASCII upper-casing that skips
 * two-byte characters, and allocating, filling and resetting a Surface. Each case compares the
 * result with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mem_fail.h"
#include "engine/surface.h"

namespace {

// Mode 0 intersects rect with clip; mode 1 moves it inside, shrinking it to the clip when larger.
// offset is the value ClipRect must return.
struct ClipCase {
  const char* name;
  Rect clip;
  Rect rect;
  int mode;
  Rect expected;
  i32 offset;
};

TEST(ClipRect, IntersectsOrMovesInside) {
  // In the first case 3 columns are cut at the left and 2 rows at the top, giving width 7, height
  // 3 and offset 2 × 10 + 3 (rows cut times the original width, plus columns cut); a rect with no
  // overlap comes back with height 0 and offset 0.
  const ClipCase cases[] = {
      {"3 left and 2 above", {10, 20, 100, 50}, {7, 18, 10, 5}, 0, {10, 20, 7, 3}, 2 * 10 + 3},
      {"inside", {0, 0, 640, 480}, {5, 6, 7, 8}, 0, {5, 6, 7, 8}, 0},
      {"past right and bottom", {0, 0, 100, 100}, {95, 90, 10, 20}, 0, {95, 90, 5, 10}, 0},
      {"touching the left edge only", {10, 10, 20, 20}, {0, 10, 10, 5}, 0, {0, 10, 10, 0}, 0},
      {"below", {0, 0, 10, 10}, {0, 10, 5, 5}, 0, {0, 10, 5, 0}, 0},
      {"sticks out right", {0, 0, 100, 100}, {95, 10, 20, 5}, 1, {80, 10, 20, 5}, 0},
      {"larger than the clip", {10, 10, 50, 40}, {0, 0, 80, 60}, 1, {10, 10, 50, 40}, 0},
      {"sticks out at the bottom", {0, 0, 100, 100}, {0, 90, 10, 20}, 1, {0, 80, 10, 20}, 0},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rect r = c.rect;
    EXPECT_EQ(ClipRect(c.clip, &r, c.mode), c.offset);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.width, c.expected.width);
    EXPECT_EQ(r.height, c.expected.height);
  }
}

// Only x, y, width and height change; bits and colourKey come back as given.
TEST(ClipRect, RecordFormWritesTheFourFieldsBack) {
  u8 pixel = 0;
  SurfaceDesc clip{&pixel, 10, 20, 100, 50, 640};
  SurfaceDesc rect{&pixel, 7, 18, 10, 5, 33};
  ClipRectRecord(clip, &rect, 0);
  EXPECT_EQ(rect.x, 10);
  EXPECT_EQ(rect.y, 20);
  EXPECT_EQ(rect.width, 7);
  EXPECT_EQ(rect.height, 3);
  EXPECT_EQ(rect.colourKey, 33);
  EXPECT_EQ(rect.bits, &pixel);
}

// A small target with the expected picture written as text rows ('.' untouched, '#' the colour).
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), pixels_(static_cast<std::size_t>(w * h), 0) {}
  SurfaceDesc desc() { return SurfaceDesc{pixels_.data(), 0, 0, w_, h_, w_}; }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < h_; ++y) {
      std::string row;
      for (int x = 0; x < w_; ++x) row += pixels_[static_cast<std::size_t>(y * w_ + x)] ? '#' : '.';
      rows.push_back(row);
    }
    return rows;
  }
  u8 At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * w_ + x)]; }
  std::vector<u8>& pixels() { return pixels_; }

 private:
  int w_, h_;
  std::vector<u8> pixels_;
};

TEST(Rectangles, ClipOnlyAtTheTop) {
  Canvas fill(6, 4);
  // Rows -2 and -1 are dropped, leaving rows 0 and 1 of columns 1 to 3.
  FillRect(fill.desc(), 1, -2, 3, 4, 9);
  EXPECT_EQ(fill.Rows(), (std::vector<std::string>{".###..", ".###..", "......", "......"}));
  FillRect(fill.desc(), 0, 3, 0, 1, 9);  // no width: nothing
  FillRect(fill.desc(), 0, -5, 2, 5, 9);  // entirely above: nothing
  EXPECT_EQ(fill.At(0, 3), 0);
  EXPECT_EQ(fill.At(0, 0), 0);

  // FrameRect at y = -3 with h = 10 draws a 7-row outline with its top line on row 0.
  Canvas frame(5, 8);
  FrameRect(frame.desc(), 0, -3, 5, 10, 1);
  EXPECT_EQ(frame.Rows(), (std::vector<std::string>{"#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####",
                                                     "....."}));

  Canvas checker(5, 3);
  // Starting one row above the target, only rows 0 to 2 are drawn, and row 0 begins with a set
  // pixel.
  CheckerRect(checker.desc(), 0, -1, 5, 4, 1);
  EXPECT_EQ(checker.Rows(), (std::vector<std::string>{"#.#.#", ".#.#.", "#.#.#"}));
}

TEST(BlockCopies, MirrorAndRotate) {
  // A 3 x 2 block: 1 2 3 / 4 5 6.
  std::vector<u8> block{1, 2, 3, 4, 5, 6};
  const SurfaceDesc b{block.data(), 0, 0, 3, 2, -1};
  std::vector<u8> target(5 * 4, 0);
  const SurfaceDesc t{target.data(), 0, 0, 5, 4, 5};

  // Row 1 of the 5-wide target starts at index 5, so a copy placed at (1, 1) begins at index 6 and
  // its next row at 11.
  BlitMirroredX(1, 1, t, b);
  EXPECT_EQ(std::vector<u8>(target.begin() + 6, target.begin() + 9), (std::vector<u8>{3, 2, 1}));
  EXPECT_EQ(std::vector<u8>(target.begin() + 11, target.begin() + 14), (std::vector<u8>{6, 5, 4}));

  std::fill(target.begin(), target.end(), 0);
  BlitMirroredY(0, 0, t, b);
  EXPECT_EQ(std::vector<u8>(target.begin(), target.begin() + 3), (std::vector<u8>{4, 5, 6}));
  EXPECT_EQ(std::vector<u8>(target.begin() + 5, target.begin() + 8), (std::vector<u8>{1, 2, 3}));

  // Into a target exactly as wide as the block is high, the turned block lands at (0, 0).
  std::vector<u8> turned(2 * 3, 0);
  BlitRotated(0, 0, SurfaceDesc{turned.data(), 0, 0, 2, 3, 2}, b);
  // The block turns a quarter clockwise: its first column read bottom to top, 4 then 1, becomes
  // the first row.
  EXPECT_EQ(turned, (std::vector<u8>{4, 1, 5, 2, 6, 3}));
}

TEST(UpperCaseAscii, LeavesTwoByteCharactersAlone) {
  struct Case {
    std::string in, out;
  };
  // 0x83 is taken as a lead byte, so the byte after it stays as is even when it is a lower-case
  // letter, and a lead byte just before the terminator does not carry the scan past it.
  const Case cases[] = {
      {"data3\\ver.txt", "DATA3\\VER.TXT"},
      {"Mixed-Case_09z", "MIXED-CASE_09Z"},
      {"\x83\x61" "ab", "\x83\x61" "AB"},  // trail byte 'a' of a two-byte character
      {"x\x83\x7A", "X\x83\x7A"},          // ends in a two-byte character
      {"a\x83", "A\x83"},                   // a lead byte right before the end
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string s = c.in;
    UpperCaseAscii(s.data());
    EXPECT_EQ(s, c.out);
  }
}

TEST(Surface, AllocatesDescribesAndResets) {
  Surface s;
  ASSERT_EQ(s.Alloc(4, 3), 0);
  s.Fill(7);
  SurfaceDesc d;
  s.GetDesc(&d);
  EXPECT_EQ(d.width, 4);
  EXPECT_EQ(d.height, 3);
  EXPECT_EQ(d.colourKey, -1);
  EXPECT_EQ(d.bits[11], 7);
  s.Reset();
  EXPECT_EQ(s.width, 0);
  EXPECT_EQ(s.pixels.data(), nullptr);
  // A negative width fails with -1 and leaves g_memFail at 0.
  g_memFail = 0;
  EXPECT_EQ(s.Alloc(-1, 3), -1);
  EXPECT_EQ(g_memFail.load(), 0u);
}

}  // namespace
