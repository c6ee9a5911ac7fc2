/*
 * Builds the cursor pictures: three 16 x 16 frames in one picture with the game palette, encoded
 * by EncodeK12. The arrow's outline and fill, and the highlight's extent, all follow Reach.
 */
#include "tools/datakit/cursor_pictures.h"

#include <cstdlib>

#include "tools/datakit/palette.h"

namespace {

constexpr int kSize = 16;

// A triangle pointing right: row y spans columns 1 .. 1 + reach(y).
int Reach(int y) { return 7 - std::abs(2 * y - (kSize - 1)) / 2; }

KitFrame Arrow(int ramp) {
  KitFrame f(kSize, kSize);
  for (int y = 1; y < kSize - 1; ++y) {
    const int reach = Reach(y);
    // Each row runs from column 1 to 1 + 2 * Reach(y). Rows 1 and 14 reach column 3, and rows 7
    // and 8 reach column 15. The fill darkens toward the tip: pixel (15, 7) takes position 15 - 22
    // / 4 = 10.
    for (int x = 1; x <= 1 + 2 * reach; ++x) {
      const bool edge = x == 1 || x == 1 + 2 * reach || y == 1 || y == kSize - 2;
      f.At(x, y) = edge ? RampColour(kRampGrey, 0) : RampColour(ramp, 15 - (x + y) / 4);
    }
  }
  return f;
}

KitFrame Highlight() {
  KitFrame f(kSize, kSize);
  for (int y = 4; y < kSize - 4; ++y) {
    for (int x = 3; x < 2 * Reach(y) - 1; ++x) f.At(x, y) = RampColour(kRampGrey, 15);
  }
  return f;
}

}  // namespace

std::vector<u8> MakeCursorPicture(int ramp) {
  KitPicture picture;
  picture.frames = {Arrow(ramp), Arrow(kRampCyan), Highlight()};
  picture.palettes.push_back(GamePalette());
  return EncodeK12(picture);
}

std::vector<u8> MakeTitleCursor() { return MakeCursorPicture(kRampYellow); }
