// The drawn part of the two light mask sets.
#pragma once

#include "engine/types.h"

constexpr int kLightMaskSize = 25;  // 25 x 25 cells centred on the unit
constexpr int kLightMaskCentre = 12;

struct LightMaskData {
  u8 roundRight[kLightMaskSize][kLightMaskCentre + 1];  // columns 12..24 of the round mask
  u8 directional[2][kLightMaskSize][kLightMaskSize];    // directions 0 and 1
};

// [0] the hero's set, [1] every other unit's.
extern const LightMaskData g_lightMaskData[2];
