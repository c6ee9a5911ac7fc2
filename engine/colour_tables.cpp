/*
 * Builds the light, tint and flash remap tables from palette positions and writes the green ramp's
 * colours. BuildColourTables fills all three global table sets in one pass each. Each table maps
 * every one of the 256 indices.
 */
#include "engine/colour_tables.h"

#include <algorithm>


u8 g_lightRemap[kLightLevels][256];
u8 g_tintTables[kTintTables][256];
u8 g_flashTables[kFlashTables][256];

namespace {

u8 LightEntry(int level, int c) {
  if (level == 0) return static_cast<u8>(c);
  // Level 16 maps every index, including the fixed ones, to 16.
  if (level == 16) return 16;
  if (c < 16) {
    // For example level 5 and c 15 give q 3, which maps to colour 13.
    const int q = (c + 1 - level) / 3;  // toward zero
    return static_cast<u8>(q >= 0 ? 10 + q : 16);
  }
  if (c < 240) {
    const int j = c % 16;
    // Darkens by level-1 steps inside the pixel's own ramp, or falls to 16 when that would leave
    // it: level 3 maps 37 (position 5) to 35, and 33 (position 1) to 16.
    return static_cast<u8>(j >= level - 1 ? c - (level - 1) : 16);
  }
  return 0;
}

}  // namespace

void BuildColourTables() {
  for (int level = 0; level < kLightLevels; ++level) {
    for (int c = 0; c < 256; ++c) g_lightRemap[level][c] = LightEntry(level, c);
  }
  for (int t = 0; t < kTintTables; ++t) {
    for (int c = 0; c < 256; ++c) {
      const int j = c % 16;
      // For example table 2 maps colour 40 (position 8) to 48 + 3 = 51.
      g_tintTables[t][c] = static_cast<u8>(t == 13 ? 224 + std::max(0, j - 1) : 16 * (t + 1) + std::max(0, j - 5));
    }
  }
  for (int c = 0; c < 256; ++c) {
    const int j = c % 16;
    g_flashTables[0][c] = static_cast<u8>(80 + 15 - j);
    g_flashTables[1][c] = static_cast<u8>(80 + 5 + j / 2);
    g_flashTables[2][c] = static_cast<u8>(48 + 15 - j);
    g_flashTables[3][c] = static_cast<u8>(32 + 15 - j);
  }
}

Rgb* WriteGreenRamp(Rgb* out) {
  for (int i = 0; i < 16; ++i) {
    *out++ = Rgb{static_cast<u8>(4 * i), static_cast<u8>(7 * i + 60), static_cast<u8>(4 * i)};
  }
  return out;
}
