#include "tools/datakit/story_pictures.h"

#include <algorithm>
#include <cmath>

#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_picture.h"
#include "tools/datakit/kit_shapes.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kBlack = 16;
constexpr int kRollTop = 4;  // the rows the roll shows through
constexpr int kRollBottom = 476;
constexpr int kHorizon = 318;

// A vertical gradient from ramp position `top` to `bottom` over rows y0..y1 - 1, dithered with a
// 4 x 4 ordered pattern so that the few steps of the ramp blend.
void DitheredGradient(KitFrame& f, int y0, int y1, int ramp, int top, int bottom) {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  for (int y = y0; y < y1; ++y) {
    const int scaled = top * 16 + (bottom - top) * 16 * (y - y0) / std::max(y1 - y0 - 1, 1);
    for (int x = 0; x < f.width; ++x) {
      const int base = scaled >> 4;
      const int step = (scaled & 15) > kBayer[y & 3][x & 3] ? 1 : 0;
      f.At(x, y) = RampColour(ramp, base + step);
    }
  }
}

// Frame 0: the night sea under a sky full of stars, the stars mirrored in the water, a far coast
// with the ruins' towers.
KitFrame NightSea() {
  KitFrame f(640, 480);
  DitheredGradient(f, 0, kHorizon, kRampBlue, 1, 6);
  DitheredGradient(f, kHorizon, 480, kRampBlue, 4, 1);
  // A band of faint stars across the sky: the star sea.
  for (int k = 0; k < 420; ++k) {
    const int x = KitNoise(k, 1, 7) * 640 / 256 + KitNoise(k, 2, 7) % 3;
    const int band = 150 - x / 5;
    const int y = band + (KitNoise(k, 3, 7) - 128) * (KitNoise(k, 4, 7) % 2 == 0 ? 1 : 2) / 3;
    if (y < 2 || y >= kHorizon - 6) continue;
    const int bright = 8 + KitNoise(k, 5, 7) % 8;
    KitDot(f, x, y, RampColour(k % 5 == 0 ? kRampYellow : kRampGrey, bright));
    // Its reflection, broken by the waves.
    const int ry = 2 * kHorizon - y + 40;
    if (ry < 480 && KitNoise(k, 6, 7) % 3 == 0) KitFillRect(f, x - 2, ry, 5, 1, RampColour(kRampBlue, 8));
  }
  // A few bright stars with rays.
  const int stars[][2] = {{92, 60}, {236, 34}, {418, 88}, {560, 46}, {330, 150}};
  for (const auto& s : stars) {
    KitLine(f, s[0] - 5, s[1], s[0] + 5, s[1], 1, RampColour(kRampYellow, 12));
    KitLine(f, s[0], s[1] - 5, s[0], s[1] + 5, 1, RampColour(kRampYellow, 12));
    KitDot(f, s[0], s[1], RampColour(kRampYellow, 15));
  }
  // The moon and its path on the water.
  Disc(f, 520, 110, 26, RampColour(kRampYellow, 14));
  Disc(f, 530, 102, 24, RampColour(kRampBlue, 3));
  for (int y = kHorizon + 4; y < 480; y += 6) {
    const int half = 6 + (y - kHorizon) / 8;
    KitFillRect(f, 510 - half + KitNoise(y, 9, 9) % 9, y, half, 2, RampColour(kRampYellow, 9));
  }
  // The far coast, with the three ruins' towers.
  for (int x = 0; x < 640; ++x) {
    const int top = kHorizon - 14 + static_cast<int>(8 * std::sin(x / 43.0) + 5 * std::sin(x / 17.0 + 1.0));
    KitFillRect(f, x, top, 1, kHorizon - top, RampColour(kRampSteel, 1));
  }
  const int towers[][3] = {{120, 52, 16}, {300, 70, 20}, {440, 44, 14}};
  for (const auto& t : towers) {
    KitFillRect(f, t[0], kHorizon - 10 - t[1], t[2], t[1], RampColour(kRampSteel, 1));
    KitFillRect(f, t[0] - 3, kHorizon - 10 - t[1], t[2] + 6, 5, RampColour(kRampSteel, 1));
    KitFillRect(f, t[0] + t[2] / 2 - 2, kHorizon - t[1], 4, 5, RampColour(kRampYellow, 10));
  }
  return f;
}

// Frame 1: black above and below the roll, with thin gold rules at its edges.
KitFrame RollEdges() {
  KitFrame f(640, 480);
  KitFillRect(f, 0, 0, 640, kRollTop, kBlack);
  KitFillRect(f, 0, kRollBottom, 640, 480 - kRollBottom, kBlack);
  KitFillRect(f, 0, kRollTop, 640, 1, RampColour(kRampYellow, 11));
  KitFillRect(f, 0, kRollBottom - 1, 640, 1, RampColour(kRampYellow, 11));
  return f;
}

struct StoryLine {
  int gap;  // rows from the previous line's baseline
  const char* text;
  int size;
  int ramp;
};

// Frame 2: the story's lines, transparent around them so that the night sea shows through.
KitFrame StoryRoll() {
  static const StoryLine kLines[] = {
      {60, "ケストレルムーア", 36, kRampYellow},
      {44, "～星海の秘宝～", 22, kRampYellow},
      {100, "遥か昔、夜空の星の海から", 20, kRampGrey},
      {36, "ひとつの秘宝がこの地に降りたという。", 20, kRampGrey},
      {84, "秘宝を巡る争いの果てに、古の王たちは", 20, kRampGrey},
      {36, "それを三つの遺跡の奥深くへ封じた。", 20, kRampGrey},
      {84, "時は流れ、遺跡には魔物が棲みつき、", 20, kRampGrey},
      {36, "秘宝の話は酒場の昔語りになった。", 20, kRampGrey},
      {84, "港町ケストレルで、ひとりの若者が", 20, kRampGrey},
      {36, "小さな傭兵団の旗を揚げる。", 20, kRampGrey},
      {84, "仲間を雇い、武器を揃え、腕を磨いて", 20, kRampGrey},
      {36, "遺跡の最も深い階を目指せ。", 20, kRampGrey},
      {84, "星海の秘宝を手にするのは", 20, kRampGrey},
      {36, "あなたの傭兵団かもしれない――", 20, kRampGrey},
      {90, "物語は、ここから始まる。", 24, kRampSkin},
  };
  KitFrame f(kKitStoryWidth, kKitStoryHeight);
  int y = 0;
  for (const StoryLine& line : kLines) {
    y += line.gap;
    DrawKitTextCentred(f, line.text, kKitStoryWidth / 2, y, TextStyle{line.size, line.ramp, 9, 15, kBlack});
  }
  return f;
}

}  // namespace

std::vector<u8> MakeStoryPictures() {
  KitPicture picture;
  picture.frames = {NightSea(), RollEdges(), StoryRoll()};
  picture.palettes.push_back(GamePalette());
  return EncodeK12(picture);
}
