#include "game/dungeon/rival_stats.h"

#include <cstring>

RivalStats g_rivalStats[kRivalStatsCount];

void ClearRivalStats() { std::memset(g_rivalStats, 0, sizeof g_rivalStats); }

namespace {

constexpr i32 kSumCap = 2147483646;
constexpr int kUsedRecords = 11;

// Adds as the 32-bit counters do, wrapping; a sum that wrapped below zero is held at the cap.
i32 AddCapped(i32 sum, u32 value) {
  const i32 next = static_cast<i32>(static_cast<u32>(sum) + value);
  return next < 0 ? kSumCap : next;
}

}  // namespace

void SumRivalStats(i32* wins, i32* losses) {
  i32 w = 0;
  i32 l = 0;
  for (int r = 0; r < kUsedRecords; ++r) {
    const RivalStats& s = g_rivalStats[r];
    w = AddCapped(w, s.wins);
    l = AddCapped(l, s.fights - s.wins);
  }
  *wins = w;
  *losses = l;
}
