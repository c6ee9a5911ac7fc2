// A unit's battle, knock-out and kill counters, which stop short of the signed 32-bit limit.
#pragma once

#include "engine/types.h"

constexpr i32 kCounterMax = 2147483646;

// A counter + 1, stopping at kCounterMax.
inline u32 BumpCounter(u32 value) { return value < static_cast<u32>(kCounterMax) ? value + 1 : value; }
