#include "tools/datakit/region_map.h"

#include <algorithm>
#include <cmath>

#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_shapes.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kLeft = 97, kRight = 627, kBottom = 370;  // the map within the list window
constexpr int kTop = 82;                                 // below the free-action ribbon

TextStyle Ink(int size, int ramp = kRampGrey) { return TextStyle{size, ramp, 10, 15, kKitShadow}; }

// The cave's place, where the game tests the mouse (516, 120, 72 x 38): its mouth opens there.
constexpr int kCaveX = 516, kCaveY = 120, kCaveW = 72, kCaveH = 38;
constexpr int kCaveMiddle = kCaveX + kCaveW / 2;
constexpr int kMouthFloor = kCaveY + kCaveH;
constexpr int kTownX = 205, kTownY = 300;    // the town's gate, where the roads start
constexpr int kArenaX = 300, kArenaY = 172;  // the middle of the arena's ring

// The river's middle on row y: out of the mountains and down to the map's bottom edge.
double RiverX(double y) { return 440 - (y - 110) * 0.35 + 12 * std::sin(y / 23.0); }

// The distance of (x, y) from the segment (x0, y0) to (x1, y1).
double SegmentDistance(double x, double y, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - x0 - t * dx, y - y0 - t * dy);
}

struct Road {
  double x0, y0, x1, y1;
};
const Road kRoads[2] = {
    {kTownX, kTownY, kArenaX, kArenaY + 26},
    {kTownX, kTownY, kCaveMiddle, kMouthFloor + 2},
};

// A range of mountains across the top: each peak lit on its left flank and shaded on its right, snow
// on its top, in front of a far range.
void Mountains(KitFrame& f) {
  struct Peak {
    int x, top;
  };
  static const Peak kPeaks[] = {{118, 94}, {176, 104}, {236, 90}, {300, 108}, {362, 92},
                                {424, 102}, {478, 96},  {610, 100}};
  for (int x = kLeft; x < kRight; ++x) {
    const int far = 104 + static_cast<int>(6 * std::sin(x / 17.0) + 4 * std::sin(x / 7.0 + 1.0));
    KitFillRect(f, x, kTop, 1, 140 - kTop, RampColour(kRampSteel, 3));
    KitFillRect(f, x, kTop, 1, far - kTop, RampColour(kRampSteel, 5));
    for (const Peak& p : kPeaks) {
      const int top = p.top + std::abs(x - p.x) * 9 / 10;
      const int foot = 132 + static_cast<int>(4 * std::sin(x / 11.0));
      if (top >= foot) continue;
      KitFillRect(f, x, top, 1, foot - top, RampColour(kRampSteel, x < p.x ? 7 : 4));
      KitFillRect(f, x, top, 1, std::min(5, p.top + 8 - top), RampColour(kRampGrey, x < p.x ? 14 : 11));
    }
  }
  for (int x = kLeft; x < kRight; ++x) KitFillRect(f, x, kTop, 1, 1, RampColour(kRampSteel, 2));
}

void River(KitFrame& f) {
  for (int y = 118; y < kBottom; ++y) {
    const int x = static_cast<int>(RiverX(y));
    KitFillRect(f, x - 4, y, 9, 1, RampColour(kRampBlue, 6));
    KitFillRect(f, x - 1, y, 3, 1, RampColour(kRampBlue, 10));
  }
}

// A bridge where the road to the cave crosses the river.
void Bridge(KitFrame& f) {
  const Road& r = kRoads[1];
  double best = 1e9, bx = 0, by = 0;
  for (int i = 0; i <= 400; ++i) {
    const double x = r.x0 + (r.x1 - r.x0) * i / 400, y = r.y0 + (r.y1 - r.y0) * i / 400;
    const double d = std::abs(x - RiverX(y));
    if (d < best) best = d, bx = x, by = y;
  }
  KitFillRect(f, static_cast<int>(bx) - 9, static_cast<int>(by) - 5, 18, 10, RampColour(kRampBrown, 6));
  KitFrameRect(f, static_cast<int>(bx) - 9, static_cast<int>(by) - 5, 18, 10, RampColour(kRampBrown, 3));
}

// Clumps of trees over the fields, clear of the places, the roads, the river and the caption.
void Woods(KitFrame& f) {
  for (int k = 0; k < 90; ++k) {
    const double x = 110 + KitNoise(k, 1, 5) * 505 / 256.0, y = 138 + KitNoise(k, 2, 5) * 210 / 256.0;
    const bool town = std::abs(x - kTownX) < 58 && y > kTownY - 22 && y < kTownY + 50;
    const bool arena = std::abs(x - kArenaX) < 56 && y > kArenaY - 26 && y < kArenaY + 50;
    const bool cave = x > kCaveX - 40 && y < kMouthFloor + 40;
    bool road = false;
    for (const Road& r : kRoads) road = road || SegmentDistance(x, y, r.x0, r.y0, r.x1, r.y1) < 14;
    if (town || arena || cave || road || std::abs(x - RiverX(y)) < 16) continue;
    KitEllipse(f, x + 2, y + 3, 9, 5, RampColour(kRampOlive, 2));
    KitEllipse(f, x, y, 9, 6, RampColour(kRampLeaf, 4 + k % 3));
    KitEllipse(f, x - 2, y - 2, 4, 3, RampColour(kRampLeaf, 8));
  }
}

// The arena: a ring of stone stands round a sand floor, arches along its front wall, pennants on top.
void Arena(KitFrame& f) {
  const int cx = kArenaX, cy = kArenaY;
  KitEllipse(f, cx + 3, cy + 14, 44, 14, RampColour(kRampOlive, 2));
  KitEllipse(f, cx, cy + 8, 38, 17, RampColour(kRampSteel, 6));
  for (int k = -4; k <= 4; ++k) {
    const int ax = cx + 8 * k;
    const int ay = cy + 8 + static_cast<int>(17 * std::sqrt(1 - (8.0 * k / 38) * (8.0 * k / 38))) - 11;
    KitFillRect(f, ax - 2, ay, 4, 6, kKitShadow);
  }
  KitEllipse(f, cx, cy, 38, 15, RampColour(kRampSteel, 11));
  KitEllipse(f, cx, cy, 32, 12, RampColour(kRampSteel, 8));
  KitEllipse(f, cx, cy + 1, 24, 8, RampColour(kRampSkin, 8));
  for (int k = -1; k <= 1; k += 2) {
    const int px = cx + 30 * k, py = cy - 16;
    KitFillRect(f, px, py, 1, 10, RampColour(kRampGrey, 12));
    for (int row = 0; row < 5; ++row) {
      KitFillRect(f, px + 1, py + row, 6 - 2 * std::abs(row - 2), 1, RampColour(kRampRed, 12));
    }
  }
  DrawKitTextCentred(f, "闘技場", cx, cy + 46, Ink(13, kRampYellow));
}

KitFrame Map() {
  KitFrame f(640, 372);
  MapGround(f, kTop);
  Mountains(f);
  River(f);
  Woods(f);
  for (const Road& r : kRoads) KitLine(f, r.x0, r.y0, r.x1, r.y1, 4, RampColour(kRampBrown, 10));
  Bridge(f);
  for (const Road& r : kRoads) KitLine(f, r.x0, r.y0, r.x1, r.y1, 2, RampColour(kRampBrown, 11));
  Arena(f);
  MapTown(f, kTownX, kTownY, "拠点");
  DrawKitTextCentred(f, "行き先の洞窟をクリックして下さい", 362, 362, Ink(13));
  return f;
}

// The cave: a crag of rock at the mountains' foot, lit on its left and shaded on its right, with its
// dark mouth in the cave's place and the cave's name under it.
KitFrame CavePlace() {
  KitFrame f(640, 372);
  const int cx = kCaveMiddle, peak = cx - 10, foot = kMouthFloor + 4;
  KitEllipse(f, cx + 6, foot, 66, 8, RampColour(kRampOlive, 2));
  for (int x = cx - 64; x <= cx + 64; ++x) {
    const int rise = 62 - std::abs(x - peak) * 7 / 10 + KitNoise(x / 5, 3, 9) % 7 - 3;
    const int top = foot - std::max(rise, 6);
    const bool lit = x < peak;
    for (int y = top; y < foot; ++y) {
      const bool ledge = (y - top) % 11 == 10;  // the rock's strata
      f.At(x, y) = RampColour(kRampBrown, ledge ? 3 : (lit ? 7 : 4) + (y - top < 3 ? 2 : 0));
    }
  }
  // The mouth: an arch of stones round the dark.
  for (int y = kCaveY; y < kMouthFloor; ++y) {
    for (int x = kCaveX; x < kCaveX + kCaveW; ++x) {
      const double dx = (x + 0.5 - cx) / 26.0, dy = (y + 0.5 - kMouthFloor) / 32.0;
      const double d = dx * dx + dy * dy;
      if (d <= 1.0) f.At(x, y) = d <= 0.62 ? kKitShadow : RampColour(kRampSteel, d <= 0.8 ? 3 : 6);
    }
  }
  KitFillRect(f, cx - 16, kMouthFloor - 1, 32, 2, RampColour(kRampBrown, 3));
  DrawKitTextCentred(f, "洞窟", cx, kMouthFloor + 26, Ink(15, kRampYellow));
  return f;
}

// The small map in the menu column with a list open: the mountains, the river, and the town, the
// arena and the cave as marks.
constexpr int kMiniX = 6, kMiniY = 150, kMiniW = 82, kMiniH = 90;

int MiniX(double x) { return kMiniX + static_cast<int>((x - kLeft) * kMiniW / (kRight - kLeft)); }
int MiniY(double y) { return kMiniY + static_cast<int>((y - kTop) * kMiniH / (kBottom - kTop)); }

KitFrame MiniMap() {
  KitFrame f(96, 260);
  RaisedBox(f, kMiniX, kMiniY, kMiniW, kMiniH, kRampOlive, 6);
  KitFillRect(f, kMiniX + 1, kMiniY + 1, kMiniW - 2, 14, RampColour(kRampSteel, 5));
  for (int y = 118; y < kBottom; y += 2) KitDot(f, MiniX(RiverX(y)), MiniY(y), RampColour(kRampBlue, 9));
  KitFillRect(f, MiniX(kTownX) - 4, MiniY(kTownY) - 3, 8, 6, RampColour(kRampBrown, 10));
  Disc(f, MiniX(kArenaX), MiniY(kArenaY), 3, RampColour(kRampSteel, 11));
  Disc(f, MiniX(kCaveMiddle), MiniY(kMouthFloor - 10), 4, RampColour(kRampBrown, 8));
  Disc(f, MiniX(kCaveMiddle), MiniY(kMouthFloor - 10) + 1, 2, kKitShadow);
  return f;
}

KitFrame MiniMapLabel() {
  KitFrame f(96, 262);
  DrawKitTextCentred(f, "自由行動", 47, 258, Ink(13, kRampYellow));
  return f;
}

}  // namespace

void MapGround(KitFrame& f, int top) {
  for (int y = top; y < kBottom; ++y) {
    KitFillRect(f, kLeft, y, kRight - kLeft, 1, RampColour(kRampOlive, 7 - (y - top) * 4 / (kBottom - top)));
  }
}

void MapTown(KitFrame& f, int x, int y, const char* name) {
  RaisedBox(f, x - 40, y - 8, 80, 50, kRampBrown, 6);
  for (int i = 0; i < 4; ++i) KitFillRect(f, x - 32 + 18 * i, y, 10, 10, RampColour(kRampRed, 9));
  DrawKitTextCentred(f, name, x, y + 34, Ink(13, kRampYellow));
}

bool MakeRegionMapFrame(int number, KitFrame* out) {
  switch (number) {
    case 106: *out = Map(); return true;
    case 110: *out = CavePlace(); return true;
    case 111: *out = MiniMap(); return true;
    case 115: *out = MiniMapLabel(); return true;
    default: return false;
  }
}
