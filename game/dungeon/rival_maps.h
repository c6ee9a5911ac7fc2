// The arena of each rival's ranking battle: the parameter record of the arena generator.
#pragma once

#include <cstddef>

#include "engine/types.h"

constexpr int kRivalCount = 11;

struct RivalMapRecord {
  u32 seed;       // 0 = a new arena every battle
  u8 width;
  u8 height;
  u8 levelLimit;
  u8 style;       // 1: one random walk of rooms
};
static_assert(sizeof(RivalMapRecord) == 8);
static_assert(offsetof(RivalMapRecord, style) == 7);

extern const RivalMapRecord g_rivalMaps[kRivalCount];
