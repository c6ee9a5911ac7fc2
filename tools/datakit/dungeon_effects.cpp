/*
 * Draws the effect sheet: 145 frames of 128 x 96, each built by EffectFrame from its index and
 * stacked in order under the game palette before EncodeK12. Frame 0 stays empty, frames 1..8 show
 * an arrow and frames 9..16 show flashes in colour 1. From frame 17 on, Animation draws
 * eight-frame groups keyed by each group's first frame. Sparkles, flames and lightning take their
 * scatter from KitNoise seeded by the frame number.
 */
#include "tools/datakit/dungeon_effects.h"

#include <cmath>

#include "tools/datakit/kit_picture.h"
#include "tools/datakit/kit_shapes.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kWidth = 128;
constexpr int kHeight = 96;
constexpr double kCx = 64, kCy = 56;
constexpr double kPi = 3.14159265358979;
constexpr int kFrames = 145;

// Rays start at 0.3 r from the centre. Their outer ends are squashed to 0.7 r vertically, and
// their colour cycles through positions 15, 14 and 13.
void Burst(KitFrame& f, double r, int rays, int ramp, double turn) {
  for (int k = 0; k < rays; ++k) {
    const double a = turn + 2 * kPi * k / rays;
    KitLine(f, kCx + std::cos(a) * r * 0.3, kCy + std::sin(a) * r * 0.3, kCx + std::cos(a) * r,
            kCy + std::sin(a) * r * 0.7, 2, RampColour(ramp, 15 - k % 3));
  }
}

void Sparkles(KitFrame& f, int seed, int count, double spread, double rise, int ramp) {
  for (int k = 0; k < count; ++k) {
    // Noise 0..255 maps to -spread..+spread across. Vertically a dot sits between 14 below the
    // centre and 16 above it, lifted further by rise.
    const double x = kCx + (KitNoise(seed, k, 1) / 255.0 - 0.5) * 2 * spread;
    const double y = kCy + 14 - (KitNoise(seed, k, 2) / 255.0) * 30 - rise;
    KitEllipse(f, x, y, 1.6, 1.6, RampColour(ramp, 12 + k % 4));
  }
}

// Frame n of an eight-frame animation starting at first.
void Animation(KitFrame& f, int first, int n) {
  // t runs from 0 to 1 over the group's eight frames, as n goes from 0 to 7.
  const double t = n / 7.0;
  switch (first) {
    case 17:  // ice
      for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3;
        KitLine(f, kCx, kCy, kCx + std::cos(a) * (6 + 12 * t), kCy + std::sin(a) * (6 + 12 * t), 2,
                RampColour(kRampCyan, 15 - k % 2));
      }
      break;
    case 25: KitRing(f, kCx, kCy, 10 + 10 * t, 2, 1.0, RampColour(kRampYellow, 14)); break;  // resisted
    case 33: Sparkles(f, 33 + n, 7, 12, 12 * t, kRampLeaf); break;                           // poison
    case 41: Sparkles(f, 41 + n, 10, 18, 6 * t, kRampMagenta); break;                        // magic
    case 49:                                                                                 // healing
      for (int k = 0; k < 3; ++k) {
        const double x = kCx - 10 + 10 * k, y = kCy + 10 - 24 * t - 4 * k;
        KitFill(f, static_cast<int>(x) - 1, static_cast<int>(y) - 4, 3, 9, RampColour(kRampGreen, 15));
        KitFill(f, static_cast<int>(x) - 4, static_cast<int>(y) - 1, 9, 3, RampColour(kRampGreen, 15));
      }
      break;
    // Like the hit flashes, this draws in colour 1, and its size steps with n % 4.
    case 57: KitEllipse(f, kCx, kCy + 2, 18 + (n % 4), 26 + (n % 4), 1); break;  // aura shape
    case 65: KitEllipse(f, kCx, kCy - 14, 9, 4, RampColour(kRampGrey, 3)); break;  // darkness over the eyes
    case 73:  // a soul rising
      KitEllipse(f, kCx, kCy - 20 * t, 7, 9, RampColour(kRampGrey, 13));
      KitEllipse(f, kCx, kCy + 8 - 20 * t, 3, 6, RampColour(kRampGrey, 11));
      break;
    // The ring widens from radius 4 to 22 while its colour falls from position 15 to 12.
    case 81: KitRing(f, kCx, kCy + 8, 4 + 18 * t, 4, 0.6, RampColour(kRampOrange, 15 - n / 2)); break;  // blast
    case 89: Sparkles(f, 89 + n, 9, 16 + 8 * t, 0, kRampBlue); break;                                 // splash
    case 97:                                                                                           // wind
      for (int k = 0; k < 3; ++k)
        KitRing(f, kCx, kCy + 10 - 8 * k, 8 + 4 * k + 4 * t, 1.5, 0.4, RampColour(kRampGrey, 14 - k));
      break;
    case 105: Burst(f, 10 + 10 * t, 5, kRampSteel, n * 0.3); break;  // spikes
    case 113: Sparkles(f, 113 + n, 12, 20, 4 * t, kRampOlive); break;  // gas
    case 121:                                                          // flames
      for (int k = 0; k < 5; ++k)
        KitEllipse(f, kCx - 12 + 6 * k, kCy + 8 - (KitNoise(n, k, 3) % 14), 4, 8, RampColour(kRampOrange, 12 + k % 4));
      break;
    case 129: {  // a fireball in flight
      KitEllipse(f, kCx, kCy, 7 + n % 2, 6 + n % 2, RampColour(kRampOrange, 13));
      KitEllipse(f, kCx, kCy, 4, 3, RampColour(kRampYellow, 15));
      break;
    }
    case 137: {  // lightning
      // The bolt starts 4 pixels right of centre on even n and left on odd n. From row 16 it drops
      // 8 rows per segment, each swinging -6..+6, so seven segments reach row 72.
      double x = kCx + (n % 2 ? -4 : 4), y = kCy - 40;
      while (y < kCy + 16) {
        const double nx = x + (KitNoise(n, static_cast<int>(y), 5) % 13) - 6, ny = y + 8;
        KitLine(f, x, y, nx, ny, 2, RampColour(kRampYellow, 15));
        x = nx, y = ny;
      }
      break;
    }
    default: break;
  }
}

KitFrame EffectFrame(int frame) {
  KitFrame f(kWidth, kHeight);
  if (frame >= 1 && frame <= 8) {
    // An arrow in flight: a bright head with a short tail, turning a little from step to step.
    const double a = (frame - 1) * kPi / 16;
    KitLine(f, kCx - 9 * std::cos(a), kCy - 4 * std::sin(a), kCx + 7 * std::cos(a), kCy + 3 * std::sin(a), 2,
            RampColour(kRampBrown, 12));
    KitEllipse(f, kCx + 8 * std::cos(a), kCy + 3 * std::sin(a), 2.5, 2.5, RampColour(kRampGrey, 15));
  } else if (frame >= 9 && frame <= 16) {
    // Hit flashes, growing with the frame; drawn through the flash tables.
    KitEllipse(f, kCx, kCy, 8 + 3 * (frame - 9), 10 + 3 * (frame - 9), 1);
  } else if (frame >= 17) {
    // Rounds down to the group's first frame: frame 20 gives 17 with n = 3, and frame 144 gives
    // 137 with n = 7, so the last group ends exactly at kFrames - 1.
    const int first = 17 + (frame - 17) / 8 * 8;
    Animation(f, first, frame - first);
    // Frames 68..71 of the darkness group also get a dark grey band 18 rows above the centre,
    // shifted sideways by 6 * sin(frame).
    if (frame >= 68 && frame <= 71) KitEllipse(f, kCx + 6 * std::sin(frame), kCy - 18, 10, 4, RampColour(kRampGrey, 2));
  }
  return f;
}

}  // namespace

std::vector<u8> MakeEffectSheet() {
  KitPicture picture;
  picture.palettes.push_back(GamePalette());
  for (int frame = 0; frame < kFrames; ++frame) picture.frames.push_back(EffectFrame(frame));
  return EncodeK12(picture);
}
