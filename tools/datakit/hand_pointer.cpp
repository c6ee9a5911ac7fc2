#include "tools/datakit/hand_pointer.h"

#include "tools/datakit/kit_draw.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kInk = 16;  // the black of a cleared screen
constexpr int kSize = 24;

// Every transparent pixel beside (not diagonally) a drawn one becomes ink: a one-pixel outline that
// ends in a single pixel under the fingertip.
void Outline(KitFrame& f) {
  const KitFrame drawn = f;
  for (int y = 0; y < f.height; ++y) {
    for (int x = 0; x < f.width; ++x) {
      if (drawn.At(x, y) != kTransparent) continue;
      const bool beside = (drawn.Inside(x - 1, y) && drawn.At(x - 1, y) != kTransparent) ||
                          (drawn.Inside(x + 1, y) && drawn.At(x + 1, y) != kTransparent) ||
                          (drawn.Inside(x, y - 1) && drawn.At(x, y - 1) != kTransparent) ||
                          (drawn.Inside(x, y + 1) && drawn.At(x, y + 1) != kTransparent);
      if (beside) f.At(x, y) = kInk;
    }
  }
}

// A part of the hand lit from the left: its first column light, its last shaded.
void Part(KitFrame& f, int x, int y, int w, int h, int ramp, int light, int fill, int shade) {
  KitFillRect(f, x, y, w, h, RampColour(ramp, fill));
  KitFillRect(f, x, y, 1, h, RampColour(ramp, light));
  KitFillRect(f, x + w - 1, y, 1, h, RampColour(ramp, shade));
}

}  // namespace

KitFrame HandPointer() {
  KitFrame f(kSize, kSize);
  // The sleeve's cuff at the top, a seam, then the back of the hand.
  Part(f, 9, 1, 12, 3, kRampBlue, 12, 9, 6);
  KitFillRect(f, 9, 4, 12, 1, kInk);
  Part(f, 8, 5, 14, 7, kRampSkin, 14, 12, 9);
  // The thumb along the left of the pointing finger, the folded fingers' knuckles on its right.
  Part(f, 10, 12, 4, 2, kRampSkin, 13, 11, 9);
  Part(f, 19, 12, 3, 3, kRampSkin, 12, 11, 8);
  KitFillRect(f, 19, 13, 3, 1, RampColour(kRampSkin, 8));
  // The finger, rounded to its tip one pixel above (kHandTipX, kHandTipY): the outline closes it there.
  Part(f, kHandTipX - 1, 12, 3, kHandTipY - 13, kRampSkin, 14, 12, 9);
  f.At(kHandTipX, kHandTipY - 1) = RampColour(kRampSkin, 11);
  Outline(f);
  return f;
}
