#include "tools/datakit/palette.h"

#include <algorithm>

namespace {

// The system's fixed colours: the first ten and the last ten entries.
constexpr KitRgb kSystemLow[10] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                   {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                   {192, 220, 192}, {166, 202, 240}};
constexpr KitRgb kSystemHigh[10] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
                                    {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
                                    {0, 255, 255},   {255, 255, 255}};

// Full-brightness hues of ramps 2 to 13.
constexpr KitRgb kHues[12] = {{60, 200, 60},  {215, 35, 28}, {245, 225, 50},  {160, 70, 12},
                              {40, 210, 220}, {40, 70, 235},  {150, 70, 220},  {225, 60, 190},
                              {150, 95, 50},  {240, 190, 150}, {150, 160, 60}, {110, 140, 180}};

// Fifths of the way to white at each position. The game lights list rows with colours of the red,
// orange and blue ramps (filled or checkered under the rows' white and yellow text): those ramps
// stay deep up to position 14, where the others pale toward white from position 12, so that the
// text keeps a contrast of 4.5 to 1 on them. Their top colour is pale, so that text drawn in them
// still reads on dark ground.
int PaleSteps(int position, bool deep) {
  if (deep) return position == 15 ? 3 : 0;
  return std::max(position - 11, 0);
}

u8 Channel(int hue, int position, bool deep) {
  // Darker toward position 0; the top positions move toward white.
  int v = hue * (position + 1) / 13;
  v += (255 - std::min(v, 255)) * PaleSteps(position, deep) / 5;
  return static_cast<u8>(std::clamp(v, 0, 255));
}

KitPalette Build() {
  KitPalette p{};
  for (int i = 0; i < 10; ++i) p[static_cast<std::size_t>(i)] = kSystemLow[i];
  for (int i = 10; i < 16; ++i) {
    const u8 v = static_cast<u8>(24 + (i - 10) * 16);
    p[static_cast<std::size_t>(i)] = {v, v, v};
  }
  for (int j = 0; j < 16; ++j) {
    const u8 v = static_cast<u8>(j * 17);
    p[static_cast<std::size_t>(RampColour(kRampGrey, j))] = {v, v, v};
  }
  for (int r = kRampGreen; r <= kRampSteel; ++r) {
    const KitRgb& hue = kHues[r - kRampGreen];
    const bool deep = IsDeepRamp(r);
    for (int j = 0; j < 16; ++j) {
      p[static_cast<std::size_t>(RampColour(r, j))] = {Channel(hue.r, j, deep), Channel(hue.g, j, deep),
                                                        Channel(hue.b, j, deep)};
    }
  }
  for (int j = 0; j < 16; ++j) {
    p[static_cast<std::size_t>(RampColour(kRampLeaf, j))] = {static_cast<u8>(4 * j), static_cast<u8>(7 * j + 60),
                                                             static_cast<u8>(4 * j)};
  }
  for (int i = 240; i < 246; ++i) {
    const u8 v = static_cast<u8>(200 + (i - 240) * 10);
    p[static_cast<std::size_t>(i)] = {v, v, static_cast<u8>(v - 20)};
  }
  for (int i = 0; i < 10; ++i) p[static_cast<std::size_t>(246 + i)] = kSystemHigh[i];
  return p;
}

}  // namespace

bool IsDeepRamp(int ramp) { return ramp == kRampRed || ramp == kRampOrange || ramp == kRampBlue; }

int InkLow(int ramp, int low) { return IsDeepRamp(ramp) ? 15 : low; }

const KitPalette& GamePalette() {
  static const KitPalette palette = Build();
  return palette;
}
