#include "game/state/rival_stats.h"

#include <cstring>

#include "game/state/saturating_counter.h"

RivalStats g_rivalStats[kRivalStatsCount];

void ClearRivalStats() { std::memset(g_rivalStats, 0, sizeof g_rivalStats); }

namespace {

constexpr int kUsedRecords = 11;

// A running sum that leaves 0..2147483647 stays at the cap: once saturated it never wraps back.
i64 AddCapped(i64 sum, i64 value) {
  const i64 next = sum + value;
  return sum == kCounterMax || next < 0 || next > 2147483647 ? kCounterMax : next;
}

}  // namespace

void SumRivalStats(i32* wins, i32* losses) {
  i64 w = 0;
  i64 l = 0;
  for (int r = 0; r < kUsedRecords; ++r) {
    const RivalStats& s = g_rivalStats[r];
    w = AddCapped(w, s.wins);
    // The difference is taken in the records' own unsigned width, as the counters are kept.
    l = AddCapped(l, static_cast<u32>(s.fights - s.wins));
  }
  *wins = static_cast<i32>(w);
  *losses = static_cast<i32>(l);
}
