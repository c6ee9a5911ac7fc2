// The company's counters (a unit's battles, knock-outs and kills, the rivals' fights and wins, the
// trades, the returns from a dungeon, and sums of them) stop short of the signed 32-bit limit.
#pragma once

#include "engine/types.h"

constexpr u32 kCounterMax = 2147483646;

// A counter + 1, stopping at kCounterMax.
inline u32 BumpCounter(u32 value) { return value < kCounterMax ? value + 1 : value; }
