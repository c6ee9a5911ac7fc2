// The 17 light levels of colour-remap tables: level 0 leaves colours unchanged, level 16 turns
// every colour into 16.
#pragma once

#include "engine/types.h"

constexpr int kLightLevels = 17;
extern u8 g_lightRemap[kLightLevels][256];
