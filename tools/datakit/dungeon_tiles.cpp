/*
 * Draws a tileset's 73 floor frames on a 128 x 160 canvas. The frames are isometric blocks whose
 * top diamond is centred at (64, 72) with sides 72 pixels deep, rim walls for edge cells,
 * scattered stones, and two pillars. MakeTileSheet picks the painter by frame range. Block shades
 * each top pixel through TopShade, which maps the pixel into cell coordinates with ToCell, and
 * overlays the two 3 x 3 gate patterns from GateColour. Frames 0, 32..40, 50, 60 and 70 stay
 * empty.
 */
#include "tools/datakit/dungeon_tiles.h"

#include <algorithm>
#include <cmath>

#include "tools/datakit/kit_picture.h"
#include "tools/datakit/kit_shapes.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kWidth = 128;
constexpr int kHeight = 160;
constexpr double kCx = 64, kCy = 72;  // the top diamond's centre
constexpr double kHalfW = 24, kHalfH = 12;
constexpr int kDepth = 72;  // nine height levels of side below the top
constexpr int kFrames = 73;

const int kTilesetRamps[6] = {kRampBrown, kRampSteel, kRampOlive, kRampBlue, kRampRed, kRampViolet};

// Where a pixel's centre lies in the cell, in cells from the centre (u along map x, v along map y).
void ToCell(int px, int py, double* u, double* v) {
  // Pixel (63, 59), at the diamond's top corner, gives sx ≈ -0.02 and sy ≈ -1.04, so u ≈ -0.53 and
  // v ≈ -0.51: the cell's (-0.5, -0.5) corner.
  const double sx = (px + 0.5 - kCx) / kHalfW, sy = (py + 0.5 - kCy) / kHalfH;
  *u = (sx + sy) / 2;
  *v = (sy - sx) / 2;
}

bool OnTop(int px, int py) {
  // A diamond test: the half-extents 24 and 12 normalise dx and dy, and their sum must stay within
  // 1.
  return std::abs(px + 0.5 - kCx) / kHalfW + std::abs(py + 0.5 - kCy) / kHalfH <= 1.0;
}

// Keeps shades within the ramp's 1..15.
int Clamp(int position) { return std::clamp(position, 1, 15); }

// The top face's shade at a pixel for the frame's surface pattern.
int TopShade(int frame, int px, int py, int tileset) {
  double u, v;
  ToCell(px, py, &u, &v);
  int shade = 10 + (KitNoise(px, py, tileset) % 3) - 1;
  // The rim is checked before any pattern, so every frame's top keeps the same light border.
  if (std::abs(u) > 0.44 || std::abs(v) > 0.44) return 13;  // the cell's rim, so cells read apart
  if (frame >= 1 && frame <= 9) {
    // Frames 3, 6 and 9 get a slanted crack, and frames 1, 5 and 9 a crack at v = -0.2. Frame 9
    // has both, and frames 2, 4, 7 and 8 show only noise.
    if ((frame % 3 == 0 && std::abs(u - v * 0.3) < 0.03) || (frame % 4 == 1 && std::abs(v + 0.2) < 0.025)) shade = 7;
  } else if (frame >= 41 && frame <= 49) {
    // Frames 41..49 show a square plate with a darker outline at |u| and |v| near 0.25.
    if (std::abs(u) < 0.25 && std::abs(v) < 0.25) shade = 11;
    if (std::abs(std::abs(u) - 0.25) < 0.03 && std::abs(v) < 0.28) shade = 8;
    if (std::abs(std::abs(v) - 0.25) < 0.03 && std::abs(u) < 0.28) shade = 8;
  } else if (frame >= 10 && frame <= 21) {
    // Slopes and ridges: light falls across the cell in the shape's direction.
    const double angle = (frame - 10) * 3.14159265 / 6;
    // The angle steps 30 degrees per frame. Frame 10 gives 9 + round(3u); with |u| at most 0.44
    // inside the rim, that spans shades 8..10.
    shade = 9 + static_cast<int>(std::lround(3 * (u * std::cos(angle) + v * std::sin(angle))));
  }
  return Clamp(shade);
}

// The gate blocks: a ring and a star over the 3 x 3 cells; tile k is cell (k % 3 - 1, k / 3 - 1).
int GateColour(int k, int px, int py, int ramp) {
  double u, v;
  ToCell(px, py, &u, &v);
  // Shifts the point so that (0, 0) is the centre of the 3 x 3 block. Tile 0 is the cell at (-1,
  // -1), so gx = u - 1.
  const double gx = u + (k % 3 - 1), gy = v + (k / 3 - 1);
  const double r = std::hypot(gx, gy);
  if (std::abs(r - 1.3) < 0.09 || std::abs(r - 0.9) < 0.05) return RampColour(ramp, 15);
  const double a = std::atan2(gy, gx);
  // |cos(2.5a)| repeats five times around the circle, drawing a five-pointed star inside the inner
  // ring.
  const double star = 0.9 * std::abs(std::cos(2.5 * a));
  if (r < 0.9 && std::abs(r - star) < 0.05) return RampColour(ramp, 13);
  if (r < 1.4) return RampColour(ramp, 5);
  // -1 means the gate leaves the pixel to the top's own shading; the fill stops at radius 1.4.
  return -1;
}

KitFrame Block(int frame, int tileset) {
  const int ramp = kTilesetRamps[tileset % 6];
  KitFrame f(kWidth, kHeight);
  for (int py = 0; py < kHeight; ++py) {
    for (int px = 40; px < 88; ++px) {
      if (OnTop(px, py)) {
        int colour = RampColour(ramp, TopShade(frame, px, py, tileset));
        // Frames 61..69 draw the cyan gate and 51..59 the magenta one, with tile k = frame - 61 or
        // frame - 51.
        if (frame >= 61 && frame <= 69) {
          const int g = GateColour(frame - 61, px, py, kRampCyan);
          if (g >= 0) colour = g;
        } else if (frame >= 51 && frame <= 59) {
          const int g = GateColour(frame - 51, px, py, kRampMagenta);
          if (g >= 0) colour = g;
        }
        f.At(px, py) = colour;
        continue;
      }
      const bool left = px < 64;
      // The diamond's lower edge runs from (40, 72) down to (64, 84) and back up to (88, 72); the
      // side hangs below it.
      const double edge = left ? kCy + (px + 0.5 - 40) / 2 : kCy + kHalfH - (px + 0.5 - 64) / 2;
      const double below = py + 0.5 - edge;
      if (below < 0 || below > kDepth) continue;
      // Left faces start lighter (7) than right (5) and darken one step per 18 pixels down. For
      // example, 40 pixels down on the left gives 5.
      int shade = (left ? 7 : 5) - static_cast<int>(below / 18);
      if (static_cast<int>(below) % 8 == 0) shade -= 1;  // one line per height level
      if ((KitNoise(px, py, 7) & 15) == 0) shade -= 1;
      f.At(px, py) = RampColour(ramp, Clamp(shade));
    }
  }
  return f;
}

// The rim along the open sides of an edge cell: walls at the back (upper edges), a low lip in front.
KitFrame Rim(int frame, int tileset) {
  const int ramp = kTilesetRamps[tileset % 6];
  KitFrame f(kWidth, kHeight);
  // Frames 22..29 pick which sides are open; 30 and 31 skip the walls and draw five stones.
  bool s = false, e = false, w = false, n = false;
  switch (frame) {
    case 22: w = true; break;
    case 23: n = true; break;
    case 24: w = n = true; break;
    case 25: s = true; break;
    case 26: e = true; break;
    case 27: s = e = true; break;
    case 28: s = w = true; break;
    case 29: e = n = true; break;
    default: break;
  }
  if (frame == 30 || frame == 31) {
    for (int k = 0; k < 5; ++k) {
      const double x = 52 + (KitNoise(frame, k, 1) % 24), y = 68 + (KitNoise(frame, k, 2) % 9);
      KitEllipse(f, x, y, 3, 2, RampColour(ramp, 6 + k % 3));
    }
    return f;
  }
  auto wall = [&](double x0, double y0, double x1, double y1, int height, int shade) {
    // Samples 49 points along the edge and stacks each up height pixels, making the top pixel 3
    // shades lighter as a cap.
    for (int t = 0; t <= 48; ++t) {
      const double x = x0 + (x1 - x0) * t / 48, y = y0 + (y1 - y0) * t / 48;
      for (int hgt = 0; hgt < height; ++hgt) {
        const int top = hgt == height - 1 ? 3 : 0;
        KitDot(f, static_cast<int>(x), static_cast<int>(y) - hgt, RampColour(ramp, Clamp(shade + top)));
      }
    }
  };
  // The back edges get walls 20 pixels tall; the front edges get 4-pixel lips so units in front
  // stay visible.
  if (w) wall(40, kCy, 64, kCy - kHalfH, 20, 6);
  if (n) wall(64, kCy - kHalfH, 88, kCy, 20, 5);
  if (s) wall(40, kCy, 64, kCy + kHalfH, 4, 8);
  if (e) wall(64, kCy + kHalfH, 88, kCy, 4, 7);
  return f;
}

KitFrame Pillar(int frame, int tileset) {
  const int ramp = kTilesetRamps[tileset % 6];
  KitFrame f(kWidth, kHeight);
  // Frame 71 is the thick pillar (radius 11), and 72 the thin one (8).
  const double radius = frame == 71 ? 11 : 8;
  for (int py = 8; py <= 72; ++py) {
    for (int px = static_cast<int>(kCx - radius); px <= static_cast<int>(kCx + radius); ++px) {
      const double t = (px + 0.5 - kCx) / radius;
      if (std::abs(t) > 1) continue;
      // Shades run from 11 on the left edge (t = -1) down to 3 on the right (t = 1), lighting the
      // shaft from the left.
      f.At(px, py) = RampColour(ramp, Clamp(static_cast<int>(11 - 5 * (t + 1) / 2 * 1.6)));
    }
  }
  // The base ellipse is drawn after the shaft; the rim and lighter top then cap it at y 8.
  KitEllipse(f, kCx, 72, radius, radius / 2, RampColour(ramp, 6));
  KitEllipse(f, kCx, 8, radius + 3, (radius + 3) / 2, RampColour(ramp, 12));
  KitEllipse(f, kCx, 8, radius, radius / 2, RampColour(ramp, 14));
  return f;
}

}  // namespace

std::vector<u8> MakeTileSheet(int tileset) {
  KitPicture picture;
  picture.palettes.push_back(GamePalette());
  for (int frame = 0; frame < kFrames; ++frame) {
    // These ranges must match Block's own frame checks, or a frame gets a plain top with no
    // pattern.
    const bool block = (frame >= 1 && frame <= 21) || (frame >= 41 && frame <= 49) || (frame >= 51 && frame <= 59) ||
                       (frame >= 61 && frame <= 69);
    if (block)
      picture.frames.push_back(Block(frame, tileset));
    else if (frame >= 22 && frame <= 31)
      picture.frames.push_back(Rim(frame, tileset));
    else if (frame >= 71)
      picture.frames.push_back(Pillar(frame, tileset));
    else
      picture.frames.emplace_back(kWidth, kHeight);
  }
  return EncodeK12(picture);
}
