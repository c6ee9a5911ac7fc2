// The saved fight record of each rival of the ranking.
#pragma once

#include <cstddef>

#include "engine/types.h"

constexpr int kRivalStatsCount = 43;  // stored in the save; the rivals use records 0..10

struct RivalStats {
  u32 fights;          // +0 battles started against the rival
  u32 wins;            // +4
  u8 reserved8[24];    // +8
};

static_assert(sizeof(RivalStats) == 32);
static_assert(offsetof(RivalStats, fights) == 0);
static_assert(offsetof(RivalStats, wins) == 4);
static_assert(offsetof(RivalStats, reserved8) == 8);
static_assert(sizeof(RivalStats) * kRivalStatsCount == 1376);

extern RivalStats g_rivalStats[kRivalStatsCount];

// Zeroes all 43 records (new game).
void ClearRivalStats();

// Over the rivals' records 0..10: the battles the player won and lost against them. A running sum
// that leaves 0..2147483647 stays at 2147483646.
void SumRivalStats(i32* wins, i32* losses);
