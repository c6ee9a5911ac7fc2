/*
 * Paints a hero's bust into a rectangle of a frame, taking its colours from the look of hero 0 or
 * hero 1. DrawHeroPortrait first fills a graded background and a border. It then tests each inner
 * pixel centre against ellipses from Ellipse in a fixed order, so later parts paint over earlier
 * ones: armour, long hair, neck, face, then the hair on top. The eyes go on last as two small
 * squares.
 */
#include "tools/datakit/hero_portraits.h"

#include <algorithm>
#include <cmath>

#include "tools/datakit/kit_draw.h"
#include "tools/datakit/palette.h"

namespace {

// One look per hero, in HeroLook's field order: hair, armour and background ramps, then whether
// the hair is long.
constexpr HeroLook kLooks[2] = {
    {kRampBrown, kRampBlue, kRampCyan, false},
    {kRampRed, kRampViolet, kRampMagenta, true},
};

// Inside the ellipse centred on (cx, cy) with radii rx, ry: 0 at the centre, 1 on the edge.
double Ellipse(double x, double y, double cx, double cy, double rx, double ry) {
  // Normalised squared distance from the centre, so any value below 1.0 lies inside the ellipse.
  const double dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy;
}

}  // namespace

// Any number other than 1, negative or too large included, gets hero 0's look, so the index always
// stays within the table.
const HeroLook& HeroLookOf(int hero) { return kLooks[hero == 1 ? 1 : 0]; }

void DrawHeroPortrait(KitFrame& f, int x, int y, int w, int h, int hero) {
  const HeroLook& look = HeroLookOf(hero);
  // A framed background that brightens toward the top.
  for (int row = 0; row < h; ++row) {
    // Ramp position 7 on the top row, falling to 2 on the last row of a 49-row picture (7 - 48 * 6
    // / 49 = 2), and never below 1.
    KitFillRect(f, x, y + row, w, 1, RampColour(look.backRamp, std::max(1, 7 - row * 6 / h)));
  }
  KitFrameRect(f, x, y, w, h, RampColour(look.backRamp, 12));
  const double cx = x + w / 2.0;
  const double headY = y + h * 0.40;
  const double headRx = w * 0.17, headRy = h * 0.22;
  // The loops leave out the outermost pixel on each side, so the border drawn above stays whole.
  for (int row = y + 1; row < y + h - 1; ++row) {
    for (int col = x + 1; col < x + w - 1; ++col) {
      const double px = col + 0.5, py = row + 0.5;
      // Shoulders and armour.
      const double shoulders = Ellipse(px, py, cx, y + h * 1.05, w * 0.42, h * 0.42);
      // This ellipse is centred below the rectangle (1.05 h), so only its top shows, as shoulders;
      // its inner half takes ramp position 11 and the rest 8.
      if (shoulders < 1.0) {
        f.At(col, row) = RampColour(look.armourRamp, shoulders < 0.5 ? 11 : 8);
        if (std::abs(px - cx) < w * 0.04) f.At(col, row) = RampColour(kRampYellow, 12);
      }
      // Long hair falls behind the head onto the shoulders.
      if (look.longHair && Ellipse(px, py, cx, headY + h * 0.16, headRx * 1.45, headRy * 1.55) < 1.0) {
        f.At(col, row) = RampColour(look.hairRamp, 9);
      }
      // Neck and face.
      if (std::abs(px - cx) < headRx * 0.45 && py > headY && py < y + h * 0.78) f.At(col, row) = RampColour(kRampSkin, 9);
      const double face = Ellipse(px, py, cx, headY, headRx, headRy);
      if (face < 1.0) f.At(col, row) = RampColour(kRampSkin, face < 0.6 ? 13 : 11);
      // Hair over the top of the head.
      if (Ellipse(px, py, cx, headY - headRy * 0.35, headRx * 1.15, headRy * 0.85) < 1.0 && py < headY - headRy * 0.15) {
        f.At(col, row) = RampColour(look.hairRamp, 11);
      }
    }
  }
  // Eyes.
  const int eyeY = static_cast<int>(headY + headRy * 0.1);
  // For a 44 x 49 picture, headRx 7.48 gives eyeDx 3 and eyeSize 1, so the eyes are two 2 x 2
  // squares at columns 19 and 25 on row 20.
  const int eyeDx = std::max(2, static_cast<int>(headRx * 0.45));
  const int eyeSize = std::max(1, h / 40);
  KitFillRect(f, static_cast<int>(cx) - eyeDx - eyeSize / 2, eyeY, eyeSize + 1, eyeSize + 1, RampColour(look.armourRamp, 3));
  KitFillRect(f, static_cast<int>(cx) + eyeDx - eyeSize / 2, eyeY, eyeSize + 1, eyeSize + 1, RampColour(look.armourRamp, 3));
}
